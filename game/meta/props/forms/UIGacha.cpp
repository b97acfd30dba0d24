// The draw form and the props reward form: the reveal of their cards.
#include "game/meta/props/forms/UIGacha.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/UIFactory.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/datatables/DRProps.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/meta/props/PropsProxy.h"
#include "game/meta/props/PropsTexts.h"
#include "game/meta/props/forms/PropsCard.h"
#include "game/meta/props/forms/UIProps.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/widgets/TrailEffectUI.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
// Runs the reveal of a set of cards: a chest drops, taps bring the cards out one by one, then they
// are laid out together and a last tap closes the form. OnOpen calls the virtual BeginCards, which
// takes the cards from a draw or from a ready list and passes them to StartReveal. From there
// m_state goes from TreasureDrop to StartClick and ClickShow, back and forth for the cards, then
// to AllCardsShow and Finsh. Coroutines move it on after their waits, and OnClickTreasure chooses
// by it what a tap does. m_all keeps the whole list for the layout while m_rest shrinks.
void Place(PropsCard& card, Vector2 at)
{
    engine::ui::RectOf(card.GetGameObject()).SetAnchoredPosition(at);
}

// Called before a card's pose is set by hand, as a tween still running would write over it.
void StopTweens(PropsCard& card)
{
    engine::DOKill(card.GetTransform());
}

// Shared by both forms, which differ here just in their title. It fills the references that the
// reveal works with, so it must run before a form is opened.
void BuildReveal(GameObject& root, UIGacha& form, TextId titleText)
{
    form.maskBg = &B::DimMask(root);
    GameObject& panel = B::Child(root, "Panel");
    B::Fill(panel);
    form.panel = &panel.GetTransform();
    form.title = &B::Title(panel, "Title", titleText, 76, B::Centre, {0, 640}, {960, 110});
    B::FitOneLine(*form.title);
    form.treasure = &B::Picture(panel, "Treasure", "chest", B::Centre, form.showCardInitPos, {380, 380});
    GameObject& rest = B::Child(panel, "TxtCardObj");
    B::Place(rest, B::Centre, {170, -140}, {150, 90});
    B::Box(rest, "Disc", B::Centre, {0, 0}, {130, 80}, Color::FromBytes(255, 120, 90),
           Color::FromBytes(220, 50, 50), 40)
        .gradient = true;
    form.cardRestNum = &B::Title(rest, "TxtCardRestNum", LabelText::None(), 48, B::Centre, {0, 2}, {130, 80});
    form.cardRestObj = &rest;
    GameObject& tip = B::Child(panel, "TapTip");
    B::Place(tip, B::Centre, {0, -560}, {900, 90});
    B::Title(tip, "Text", PropsTexts::TapToOpen, 54, B::Centre, {0, 0}, {900, 90});
    form.tapTip = &tip;
    GameObject& close = B::Child(panel, "MaskCloseObj");
    B::Place(close, B::Centre, {0, -700}, {900, 90});
    B::Title(close, "Text", PropsTexts::TapToClose, 50, B::Centre, {0, 0}, {900, 90});
    form.maskCloseObj = &close;
    // Six cards match the six places of UIGacha::LayoutPoints; ShowCardItems lays out no more
    // cards than there are items here.
    for (int i = 0; i < 6; ++i)
    {
        // The tap area over them takes the taps (a card that could not be pressed would show greyed).
        PropsCard& card = PropsCard::Build(panel, "CardItem" + std::to_string(i), B::Centre, {0, 0});
        form.cardItems.emplace_back(&card);
    }
    PropsCard& big = PropsCard::Build(panel, "ShowCard", B::Centre, form.showCardFlyToPos, 1.6f);
    form.showCard = &big;
    // Over everything, the whole screen takes the taps: the reveal, and the close once every card is out.
    GameObject& area = B::Child(root, "ClickableMask");
    B::Fill(area);
    RoundedBox& hit = area.AddComponent<RoundedBox>();
    // Fully transparent, yet still a graphic, which gives the button its area to press.
    hit.color = Color(0, 0, 0, 0);
    auto& tap = area.AddComponent<engine::ui::Button>();
    tap.targetGraphic = &hit;
    Bind(tap, form, &UIGacha::OnClickTreasure);
}
} // namespace

void UIGacha::BuildLayout(GameObject& root)
{
    root.SetName("Gacha");
    BuildReveal(root, root.AddComponent<UIGacha>(), PropsTexts::TreasureBox);
}

void UIPropsReward::BuildLayout(GameObject& root)
{
    root.SetName("UIPropsReward");
    BuildReveal(root, root.AddComponent<UIPropsReward>(), PropsTexts::NewProps);
}

// False when there is no UI manager or the form did not open.
bool UIGacha::Show(Data data)
{
    framework::UIManager* ui = GameEntry::UI();
    return ui &&
           UIComponentExtend::OpenUIForm(*ui, UIFormType::Gacha, framework::UserData(std::move(data)), true)
               .has_value();
}

// Adds and saves the props before the form opens, so the reveal is just a show and the player
// keeps them even if it never appears. Once they are added, false means that the form did not
// open, not that nothing was given.
bool UIPropsReward::Give(std::vector<int> propsIds)
{
    PropsProxy* props = PropsProxy::Get();
    if (!props || propsIds.empty()) return false;
    for (const int id : propsIds)
        props->AddProps(id);
    PropsProxy::CommitAll();
    framework::UIManager* ui = GameEntry::UI();
    return ui && UIComponentExtend::OpenUIForm(*ui, UIFormType::UIPropsReward,
                                               framework::UserData(Data{std::move(propsIds)}), true)
                     .has_value();
}

void UIGacha::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    // Cleared for each opening, so that neither the closing mark nor the data of an earlier one
    // carries over.
    m_closing = false;
    m_data = {};
    if (!BeginCards(userData))
    {
        // Nothing to reveal: a form opened without its cards closes again.
        m_state = GachaState::Finsh;
        Close();
    }
}

// Returns false when there is nothing to reveal, on which OnOpen closes the form. The reward form
// overrides it to show its own list.
bool UIGacha::BeginCards(const framework::UserData& userData)
{
    const auto* data = framework::UserDataAs<Data>(userData);
    if (!data) return false;
    m_data = *data;
    if (engine::ui::Image* chest = treasure.Get())
        chest->color = m_data.type == GachaType::Normal ? Color::white() : Color::FromBytes(255, 220, 120);
    // A draw already made by the caller is shown as it is; otherwise it is made here, and a draw
    // that can't be made ends the opening.
    if (!m_data.draw) m_data.draw = PropsDraw::Begin(m_data.type);
    if (!m_data.draw) return false;
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    if ((user ? user->MaxLevel() : 1) <= PropsDraw::TutorialMaxLevel)
    {
        // The first two draws lead to the props: the first to wearing its skin and vehicle, the second to
        // upgrading the vehicle.
        if (m_data.draw->number == 1)
        {
            // The props screen is closed now and opened again by the close action, so that it
            // starts with the two guide steps, skin first and vehicle second. The action set here
            // replaces one that came with the data.
            UIComponentExtend::CloseIfOpen(static_cast<int>(UIFormType::UIProps));
            m_data.closeAction = []
            {
                UIComponentExtend::CloseIfOpen(static_cast<int>(UIFormType::IAPStoreUI));
                UIProps::Show({{PropsDraw::TutorialSkin, PropsGuideType::equip},
                               {PropsDraw::TutorialVehicle, PropsGuideType::equip}});
            };
        }
        else if (m_data.draw->number == 2)
            m_data.closeAction = []
            {
                // Unlike after the first draw, the props screen is left closed here and the guide
                // is only requested.
                UIComponentExtend::CloseIfOpen(static_cast<int>(UIFormType::UIProps));
                UIComponentExtend::CloseIfOpen(static_cast<int>(UIFormType::IAPStoreUI));
                UIProps::RequestGuide(PropsDraw::TutorialVehicle, PropsGuideType::levelup);
            };
    }
    StartReveal(m_data.draw->cards);
    return true;
}

// Makes no draw and leaves m_data as OnOpen cleared it, so no close action runs after a reward.
bool UIPropsReward::BeginCards(const framework::UserData& userData)
{
    const auto* data = framework::UserDataAs<Data>(userData);
    if (!data || data->RewardCards.empty()) return false;
    StartReveal(data->RewardCards);
    PlayUISound(RewardSound);
    return true;
}

// Up to two cards share one row; more use two rows of three, filled from the left and from the
// top. Four cards fill the upper row and the first place of the lower one.
std::vector<Vector2> UIGacha::LayoutPoints(std::size_t count) const
{
    if (count <= 2) return {{-150, 180}, {150, 180}};
    return {{-290, 420}, {0, 420}, {290, 420}, {-290, 40}, {0, 40}, {290, 40}};
}

std::vector<Vector2> UIPropsReward::LayoutPoints(std::size_t count) const
{
    // A single reward stands in the middle; from two on the draw's places serve.
    if (count < 2) return {{0, 180}};
    return UIGacha::LayoutPoints(count);
}

// Puts the parts into their starting state, whatever an earlier reveal left, and lets the chest
// fall. m_rest starts as a copy of the whole list, so the counter first shows all the cards.
void UIGacha::StartReveal(std::vector<int> cards)
{
    m_all = std::move(cards);
    m_rest = m_all;
    RefreshCounter();
    if (PropsCard* c = showCard.Get()) c->GetGameObject().SetActive(false);
    if (GameObject* m = maskCloseObj.Get()) m->SetActive(false);
    CardItemsShow(false);
    if (GameObject* t = tapTip.Get()) t->SetActive(false);
    if (engine::ui::Image* chest = treasure.Get())
    {
        chest->GetGameObject().SetActive(true);
        // The chest starts 500 above its place and bounces down onto it in 0.6 seconds.
        engine::ui::RectOf(chest->GetGameObject()).SetAnchoredPosition(showCardInitPos + Vector2{0, 500});
        engine::DOKill(chest->GetTransform());
        engine::DOAnchorPos(engine::ui::RectOf(chest->GetGameObject()), showCardInitPos, 0.6f)
            .SetEase(engine::Ease::OutBounce);
    }
    m_state = GachaState::TreasureDrop;
    // Routines of an earlier reveal must end here, or they would go on changing the state and the
    // cards of this one.
    m_reveal.Stop();
    m_layout.Stop();
    StartRoutine(Drop());
}

engine::Routine UIGacha::Drop()
{
    co_await engine::WaitForSeconds(DropSeconds);
    // Checked again after the wait, so that a form that has moved on is not put back to waiting
    // for a tap.
    if (m_state == GachaState::TreasureDrop)
    {
        if (GameObject* t = tapTip.Get()) t->SetActive(true);
        m_state = GachaState::StartClick;
    }
    PlayUISound(ChestReadySound);
}

// Takes every tap on the form. A tap closes it at the end, brings the next card while one stands,
// or cuts short the card that is turning in; with no cards left it starts the layout instead.
void UIGacha::OnClickTreasure()
{
    if (m_state == GachaState::Finsh)
    {
        // The close area: every card is out.
        if (GameObject* m = maskCloseObj.Get(); m && m->ActiveSelf() && !m_closing)
        {
            // Set before closing, so that further taps while the form is still up don't send the
            // cards flying again.
            m_closing = true;
            // Must come before Close, as it skips cards that are no longer active.
            FlyCardsHome();
            Close();
        }
        return;
    }
    // Drop and ShowCardItems leave these two states by themselves, so taps have to wait for them.
    if (m_state == GachaState::TreasureDrop || m_state == GachaState::AllCardsShow) return;
    if (GameObject* t = tapTip.Get()) t->SetActive(false);
    if (m_state == GachaState::StartClick)
    {
        // Stays until Reveal ends, about 1.1 seconds later; a tap before that takes the branch for
        // a turning card below.
        m_state = GachaState::ClickShow;
        if (!m_rest.empty())
        {
            // One big card shows the cards in turn, so it is hidden before it takes on the next
            // props.
            if (PropsCard* c = showCard.Get()) c->GetGameObject().SetActive(false);
            RevealNext();
        }
        else
            LayOutAll();
        return;
    }
    // A tap while a card turns in: it stands at once, and the next one comes.
    m_reveal.Stop();
    PropsCard* card = showCard.Get();
    if (card) StopTweens(*card);
    if (!m_rest.empty())
    {
        if (card)
        {
            // The pose in which Reveal's tweens would have ended: full size, upright and at its
            // final place.
            card->GetTransform().SetLocalScale({1.6f, 1.6f, 1});
            card->GetTransform().SetLocalEulerAngles({0, 0, 0});
            Place(*card, showCardFlyToPos);
            card->GetGameObject().SetActive(true);
        }
        PlayUISound(CardSound);
        RevealNext();
    }
    else
        LayOutAll();
}

// Takes the next id off the list and starts its card. The counter is refreshed after the removal,
// so the first of six cards leaves 5 on it, and the last one hides it.
void UIGacha::RevealNext()
{
    if (m_rest.empty()) return;
    if (engine::ui::Image* chest = treasure.Get())
    {
        // A punch stopped halfway leaves the chest out of shape, so its scale is put back before
        // the next one.
        engine::DOKill(chest->GetTransform());
        chest->GetTransform().SetLocalScale({1, 1, 1});
        engine::DOPunchScale(chest->GetTransform(), {0.15f, -0.1f, 0}, 0.3f);
    }
    const int id = m_rest.front();
    m_rest.erase(m_rest.begin());
    m_reveal = StartRoutine(Reveal(id));
    RefreshCounter();
    if (GameObject* m = maskCloseObj.Get()) m->SetActive(false);
}

engine::Routine UIGacha::Reveal(int id)
{
    PropsCard* card = showCard.Get();
    if (!card) co_return;
    card->ReFresh(id);
    co_await engine::WaitForSeconds(0.3);
    // Fetched again because the card may be gone after the wait, which a pointer kept from before
    // would not show.
    card = showCard.Get();
    if (!card) co_return;
    PlayUISound(CardSound);
    engine::Transform& t = card->GetTransform();
    StopTweens(*card);
    Place(*card, showCardInitPos);
    t.SetLocalScale({0, 0, 1});
    t.SetLocalEulerAngles({0, 0, 180});
    card->GetGameObject().SetActive(true);
    // Beyond360 keeps the full turn from 180 to -360, one and a half rounds, instead of the short
    // way; it ends upright. The turn, the growth and the flight all end within the 0.8 seconds
    // waited below.
    engine::DOLocalRotate(t, {0, 0, -360}, 0.56f, engine::RotateMode::FastBeyond360);
    engine::DOScale(t, 1.6f, 0.64f);
    engine::DOAnchorPos(engine::ui::RectOf(card->GetGameObject()), showCardFlyToPos, 0.8f);
    co_await engine::WaitForSeconds(0.8);
    // Frees the next tap for a new card, or for the layout when none is left.
    if (m_state == GachaState::ClickShow) m_state = GachaState::StartClick;
}

// AllCardsShow blocks the taps until ShowCardItems has placed the last card and sets Finsh.
void UIGacha::LayOutAll()
{
    m_state = GachaState::AllCardsShow;
    if (PropsCard* c = showCard.Get()) c->GetGameObject().SetActive(false);
    if (engine::ui::Image* chest = treasure.Get()) chest->GetGameObject().SetActive(false);
    if (GameObject* r = cardRestObj.Get()) r->SetActive(false);
    CardItemsShow(true);
}

// Hides and resets the cards in both cases; when showing, the routine then turns them on one at a
// time.
void UIGacha::CardItemsShow(bool show)
{
    for (const engine::Ref<PropsCard>& ref : cardItems)
        if (PropsCard* c = ref.Get())
        {
            StopTweens(*c);
            c->GetTransform().SetLocalEulerAngles({0, 0, 0});
            c->GetGameObject().SetActive(false);
        }
    if (show) m_layout = StartRoutine(ShowCardItems());
}

engine::Routine UIGacha::ShowCardItems()
{
    // Asked with the full count, so the places suit the whole set and not the cards still to come.
    const std::vector<Vector2> points = LayoutPoints(m_all.size());
    for (std::size_t i = 0; i < cardItems.size() && i < m_all.size(); ++i)
    {
        PropsCard* c = cardItems[i].Get();
        if (!c) continue;
        Place(*c, points[std::min(i, points.size() - 1)]);
        c->GetTransform().SetLocalScale({0, 0, 1});
        c->GetGameObject().SetActive(true);
        c->ReFresh(m_all[i]);
        engine::DOScale(c->GetTransform(), 1.0f, CardStep);
        co_await engine::WaitForSeconds(CardStep);
    }
    // The closing tap needs both this hint active and the state Finsh.
    if (GameObject* m = maskCloseObj.Get()) m->SetActive(true);
    m_state = GachaState::Finsh;
}

void UIGacha::FlyCardsHome()
{
    // The props drawn are the player's already; each card's picture flies onto the props screen's tab of
    // its kind, when that screen is behind the draw.
    framework::UIManager* ui = GameEntry::UI();
    auto* props =
        ui ? dynamic_cast<UIProps*>(UIComponentExtend::GetUIForm(*ui, UIFormType::UIProps)) : nullptr;
    // Without the props screen there are no tabs to fly to, and the form simply closes.
    if (!props) return;
    TrailEffectUI* trails = TrailEffectUI::Instance();
    float seconds = CardFlightSeconds;
    for (const engine::Ref<PropsCard>& ref : cardItems)
    {
        PropsCard* card = ref.Get();
        // Items beyond the number of cards drawn were never switched on and are left out.
        if (!card || !card->GetGameObject().ActiveInHierarchy()) continue;
        const DRProps* row = PropsProxy::GetPropsConfig(card->PropsId());
        GameObject* picture = card->Picture();
        if (!row || !picture) continue;
        GameObject* tab = row->Slot() == static_cast<int>(PropsSlot::transpoter) ? props->tabTransport.Get()
                                                                                 : props->tabSkin.Get();
        if (!tab) continue;
        trails->ShowSkinImage(&picture->GetTransform(), &tab->GetTransform(), picture, seconds, nullptr);
        // One after another, the nearest first to land.
        seconds += CardFlightStagger;
    }
}

// The number and its disc vanish together when the last card has been taken.
void UIGacha::RefreshCounter()
{
    if (engine::ui::Text* t = cardRestNum.Get()) t->SetText(std::to_string(m_rest.size()));
    if (GameObject* r = cardRestObj.Get()) r->SetActive(!m_rest.empty());
}

void UIGacha::OnClose(bool isShutdown, const framework::UserData& userData)
{
    m_reveal.Stop();
    m_layout.Stop();
    // Taken out before the base closes the form and run last, since it closes and opens other
    // forms. The member is then cleared, because a moved-from std::function has no defined
    // content.
    const std::function<void()> action = std::move(m_data.closeAction);
    m_data.closeAction = {};
    BaseDialog::OnClose(isShutdown, userData);
    // Skipped on shutdown, when no further form should open.
    if (action && !isShutdown) action();
}

} // namespace Quindle
