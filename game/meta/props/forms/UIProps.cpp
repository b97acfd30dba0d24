// The props screen and a props' detail.
#include "game/meta/props/forms/UIProps.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "game/core/GameEntry.h"
#include "game/core/GuideProgress.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/datatables/DRProps.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/meta/props/PropsDraw.h"
#include "game/meta/props/PropsTexts.h"
#include "game/meta/props/forms/PropsCard.h"
#include "game/meta/props/forms/PropsIcon.h"
#include "game/meta/props/forms/PropsPreview.h"
#include "game/meta/rank/RankTexts.h"
#include "game/services/ServiceText.h"
#include "game/services/ServiceTextIds.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/forms/IAPStoreUI.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/kernel/WorldSeat.h"
#include "game/world/player/Boss.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
constexpr int Columns = 3;
// Distances between card centres, not card sizes: three columns stand at x -300, 0 and 300, and
// each row lies 350 below the one before. Scale is handed to each card as it is built.
constexpr float CellX = 300, CellY = 350, Scale = 0.95f;
constexpr int RankForm = 10040, StoreForm = 10015;
// Task guides of the second floor: a treasure box opened, a skin upgraded.
constexpr int UseTreasureBoxTask = 218, UpgradeSkinTask = 219;

// May be null; the callers here test it before use.
PropsProxy* Props()
{
    return PropsProxy::Get();
}

// Asks the main screen to redraw its Props slot, and does nothing while no world or main form
// stands. Callers that change the red dot setting write it first and call this after.
void RefreshRedDot()
{
    if (World* gm = WorldSeat::Standing())
        if (WorldMainForm* form = gm->mainform) form->RefreshSlot("Props");
}

std::string Percent(TextId name, int v)
{
    return GameText::Get(name) + " +" + std::to_string(v) + "%";
}
std::string Count(TextId name, int v)
{
    return GameText::Get(name) + " +" + std::to_string(v);
}

// A text an upgrade changed: green and larger for a moment, twice, then back to its own colour.
void Pulse(engine::ui::Text* text, Color rest, float grow)
{
    if (!text) return;
    engine::Transform& t = text->GetTransform();
    // A pulse still running from the last upgrade is stopped and the text put back at rest, so a
    // quick second upgrade does not start from a half-green, half-grown text. Two Yoyo loops of
    // half a second are one way out and one way back, which ends the text at its rest colour and
    // scale after one second.
    engine::DOKill(*text);
    engine::DOKill(t);
    text->color = rest;
    t.SetLocalScale({1, 1, 1});
    engine::DOColor(*text, Color::FromBytes(70, 200, 80), 0.5f)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetTarget(*text);
    engine::DOScale(t, grow, 0.5f).SetLoops(2, engine::LoopType::Yoyo).SetTarget(t);
}

// A guide hand over what it asks the player to tap: it rides on it (so that it stands there however the
// screen pops in or lays its cards out) and bobs there until the guide moves on. (The main screen's hand
// routine puts its hand at the corner of its own button and lets it go after a while, which would leave the
// hand away from a card, and then no hand at all.)
void StandHandOn(engine::ui::RectTransform& hand, engine::Transform& target)
{
    // The old bob is stopped before the hand moves, since that endless tween would go on setting
    // its position. The position is set after the new parent because it is measured from that
    // parent.
    engine::Tweens::Kill(hand);
    hand.GetTransform().SetParent(&target, false);
    hand.GetGameObject().SetActive(true);
    hand.SetAnchoredPosition({12, -24});
    engine::DOAnchorPos(hand, {8.2f, -13.5f}, 0.6f)
        .SetEase(engine::Ease::InSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(hand);
}

// The hand waits hidden at home (its form).
void HideHand(engine::ui::RectTransform& hand, engine::Transform& home)
{
    // The bob loops without end, so hiding the object is not enough; it has to be killed. Going
    // back to the form also frees the hand from a card that may be hidden or laid out elsewhere
    // later.
    engine::Tweens::Kill(hand);
    hand.GetGameObject().SetActive(false);
    if (hand.GetTransform().GetParent() != &home) hand.GetTransform().SetParent(&home, false);
}

engine::ui::RectTransform& Hand(GameObject& parent)
{
    GameObject& hand = B::Child(parent, "GuideHand");
    engine::ui::RectTransform& rect = B::Place(hand, B::Centre, {0, 0}, {120, 120});
    B::Picture(hand, "Hand", "hand", B::Centre, {0, 0}, {120, 120});
    hand.SetActive(false);
    return rect;
}
} // namespace

// ---- Buff lines

void PropsBuffTexts::Build(GameObject& parent, Vector2 at, float width)
{
    // One line of the list, placed from the centre given in at. A width of 0 means the width of
    // the whole block. The y values below step by 46, the height of a line, so five lines stack
    // evenly from 92 above the centre to 92 below it.
    const auto line = [&](const char* name, float y, float x = 0, float w = 0)
    {
        return engine::Ref<engine::ui::Text>(&B::Label(parent, name, LabelText::None(), 32, FormStyle::Ink,
                                                       TextAnchor::MiddleLeft, B::Centre,
                                                       {at.x + x, at.y + y}, {w > 0 ? w : width, 46}, true));
    };
    cash = line("MoneyBuffText", 92);
    carry = line("CapacityBuffText", 46);
    speed = line("SpeedBuffText", 0);
    porters = line("PorterBuffText", -46);
    waiters = line("WaitorBuffText", -92);
    for (const auto* t : {&cash, &carry, &speed, &porters, &waiters})
        if (engine::ui::Text* text = t->Get()) B::FitOneLine(*text);
}

// The values come through a function so that the same lines serve two uses: the props screen
// passes the totals of all that is worn, the detail passes what one props gives at its level. The
// function is called only while this runs and is not kept.
void PropsBuffTexts::Show(const std::function<int(PropsBuffType)>& value)
{
    if (auto* t = cash.Get()) t->SetText(Percent(PropsTexts::Cash, value(PropsBuffType::Money)));
    if (auto* t = carry.Get()) t->SetText(Count(PropsTexts::Carry, value(PropsBuffType::BossCapacity)));
    if (auto* t = speed.Get()) t->SetText(Percent(PropsTexts::Speed, value(PropsBuffType::BossSpeed)));
    const int ps = value(PropsBuffType::PorterSpeed), pc = value(PropsBuffType::PorterCapacity);
    const int ws = value(PropsBuffType::WaitorSpeed), wc = value(PropsBuffType::WaitorCapacity);
    if (auto* t = porters.Get())
    {
        // A helper line joins a speed in percent and a capacity in one text, and is hidden only
        // when both are 0: speed 10 with capacity 0 still reads +10% +0. The three lines above
        // stay visible even at +0.
        t->GetGameObject().SetActive(ps != 0 || pc != 0);
        t->SetText(GameText::Get(PropsTexts::Porters) + " +" + std::to_string(ps) + "% +" +
                   std::to_string(pc));
    }
    if (auto* t = waiters.Get())
    {
        t->GetGameObject().SetActive(ws != 0 || wc != 0);
        t->SetText(GameText::Get(PropsTexts::Waiters) + " +" + std::to_string(ws) + "% +" +
                   std::to_string(wc));
    }
}

// ---- Guides

std::vector<PropsGuide>& UIProps::PendingGuides()
{
    // Made at the first call and kept until the program ends, so a request outlives any one
    // opening of the screen. Callers get the list itself, not a copy.
    static std::vector<PropsGuide> pending;
    return pending;
}

bool UIProps::GuideApplies(const PropsGuide& guide)
{
    // Tells whether the player can still do what the guide asks. A props not held, or no proxy,
    // leaves only the gacha and none guides. For a held one, equip falls away once it is worn, and
    // levelup at the top level or with too few copies: where the merge count is 3, a Count of 2 is
    // refused and 3 passes.
    const PropsProxy* props = Props();
    const std::optional<PropsInfo> info = props ? props->FindProps(guide.first) : std::nullopt;
    if (!info) return guide.second == PropsGuideType::gacha || guide.second == PropsGuideType::none;
    if (guide.second == PropsGuideType::equip && info->props.Equipped) return false;
    if (guide.second == PropsGuideType::levelup &&
        (info->props.Level >= PropsProxy::MaxLevel ||
         info->props.Count < PropsProxy::GetMergeCount(info->props.Level)))
        return false;
    return true;
}

void UIProps::RequestGuide(int propsId, PropsGuideType type)
{
    // A request that cannot be followed now is dropped, not kept for later. OnOpen runs the same
    // test on the guides it is given, because a props may have been worn or upgraded in between.
    if (!GuideApplies({propsId, type})) return;
    PendingGuides().emplace_back(propsId, type);
    RefreshRedDot();
}

// ---- The screen

bool UIProps::Show(std::vector<PropsGuide> guides)
{
    framework::UIManager* ui = GameEntry::UI();
    // False when there is no UI manager or the form did not open. The manager is tested first, so
    // the data is built only when there is something to open it with.
    return ui && UIComponentExtend::OpenUIForm(*ui, UIFormType::UIProps,
                                               framework::UserData(Data{std::move(guides)}), true)
                     .has_value();
}

void UIProps::BuildLayout(GameObject& root)
{
    root.SetName("UIProps");
    auto& form = root.AddComponent<UIProps>();
    GameObject& panel = B::DialogBase(root, form, {1010, 1640}, PropsTexts::Title);
    engine::ui::Button& close = B::CloseButton(panel, "CloseButton");
    Bind(close, form, &UIProps::ClickClose);
    form.closeButton = &close;

    // The character as the world shows it, in what it wears.
    RoundedBox& stage = B::Box(panel, "Preview", B::Top, {-290, -130}, {380, 420},
                               Color::FromBytes(196, 232, 255), Color::FromBytes(255, 244, 214), 30);
    stage.gradient = true;
    stage.borderWidth = 5;
    stage.borderColor = Color::FromBytes(150, 110, 70);
    stage.raycastTarget = false;
    GameObject& previewObj = B::Child(stage.GetGameObject(), "Character");
    B::Fill(previewObj, {6, 6, 6, 6});
    form.preview = &previewObj.AddComponent<PropsPreview>();

    // What is worn, and what it gives.
    const auto worn = [&](const char* name, float x, void (UIProps::*click)(), engine::Ref<RoundedBox>& bg,
                          engine::Ref<PropsIcon>& icon)
    {
        // The box is button, background and rank colour in one. It starts in the colours of rank
        // 0, and RefreshEquippedProps repaints it for what is worn.
        RoundedBox& box = B::Box(panel, name, B::Top, {x, -130}, {170, 170}, PropsIcon::RankTop(0),
                                 PropsIcon::RankBottom(0), 26);
        box.gradient = true;
        box.borderWidth = 5;
        box.borderColor = Color::FromBytes(150, 110, 70);
        bg = &box;
        icon = &PropsIcon::Build(box.GetGameObject(), "Icon", B::Centre, {0, 0}, 148);
        auto& button = box.GetGameObject().AddComponent<engine::ui::Button>();
        button.targetGraphic = &box;
        B::AnswerPress(button);
        Bind(button, form, click);
    };
    worn("SkinButton", 0, &UIProps::ClickSkinButton, form.equippedSkinBg, form.equippedSkinIcon);
    worn("TransportButton", 200, &UIProps::ClickTransportButton, form.equippedTransportBg,
         form.equippedTransportIcon);
    // Built inside the transport box, so it has to follow the worn call that sets
    // equippedTransportBg. It takes no taps, which leaves them to the box under it.
    engine::ui::Image& noVehicle =
        B::Picture(form.equippedTransportBg->GetGameObject(), "DefaultTransportIcon", "vehicle_empty",
                   B::Centre, {0, 0}, {140, 140});
    noVehicle.raycastTarget = false;
    form.defaultTransportIcon = &noVehicle.GetGameObject();
    engine::ui::Button& rank =
        B::Button(panel, "RankButton", RankTexts::Title, B::Top, {395, -130}, {170, 110}, FormStyle::Blue);
    Bind(rank, form, &UIProps::ClickRankBtn);
    form.rankButton = &rank;
    GameObject& buffs = B::Child(panel, "Buffs");
    B::Place(buffs, B::Top, {200, -310}, {520, 220});
    form.buffs.Build(buffs, {0, 0}, 500);

    // The tabs.
    const auto tab = [&](const char* name, float x, TextId text, void (UIProps::*click)(),
                         engine::Ref<GameObject>& selected)
    {
        engine::ui::Button& button =
            B::Button(panel, name, text, B::Top, {x, -560}, {400, 100}, FormStyle::Blue);
        Bind(button, form, click);
        // Only this mark is stored, not the tab button. NextGuide finds the button as the mark's
        // parent, so the mark has to stay a direct child of it.
        RoundedBox& mark = B::Box(button.GetGameObject(), "SelectedTab", B::Bottom, {0, -14}, {300, 12},
                                  Color::FromBytes(255, 200, 60), Color::FromBytes(255, 160, 30), 6);
        mark.raycastTarget = false;
        selected = &mark.GetGameObject();
    };
    tab("SkinTab", -210, PropsTexts::Skins, &UIProps::ClickSkinTab, form.tabSkin);
    tab("TransportTab", 210, PropsTexts::Vehicles, &UIProps::ClickTransportTab, form.tabTransport);

    // The grids, in a scroll view.
    GameObject& viewport = B::Child(panel, "ScrollView");
    engine::ui::RectTransform& viewRect = B::Fill(viewport, {30, 350, 30, 640});
    viewport.AddComponent<engine::ui::RectMask2D>();
    GameObject& contentObj = B::Child(viewport, "Content");
    engine::ui::RectTransform& contentRect = engine::ui::RectOf(contentObj);
    // Stretched across the viewport's width and hung from its top edge, with the pivot at the top
    // too, so a greater height grows downwards and the cards can be placed by negative y. The
    // height of 1000 is only a start; RefreshGrids sets the real one.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetAnchoredPosition({0, 0});
    contentRect.SetSizeDelta({0, 1000});
    form.content = &contentRect;
    auto& scroll = viewport.AddComponent<engine::ui::ScrollRect>();
    scroll.viewport = &viewRect;
    scroll.content = &contentRect;
    scroll.horizontal = false;
    scroll.movementType = engine::ui::ScrollRect::MovementType::Clamped;
    form.scrollView = &scroll;
    form.grid = &contentObj;
    form.availableTitle = &B::Label(contentObj, "AvailableTitle", PropsTexts::Collected, 40, FormStyle::Ink,
                                    TextAnchor::MiddleCenter, B::Top, {0, -40}, {900, 60}, true)
                               .GetGameObject();
    form.unavailableTitle =
        &B::Label(contentObj, "UnavailableTitle", PropsTexts::NotCollected, 40, FormStyle::Ink,
                  TextAnchor::MiddleCenter, B::Top, {0, -40}, {900, 60}, true)
             .GetGameObject();

    // The draws: the name over the upper part of the button, the price in diamonds on a line of its own
    // below it.
    const auto draw = [&](const char* name, TextId text, float x, const FormStyle::ButtonColors& colors,
                          int price, void (UIProps::*click)()) -> engine::ui::Button&
    {
        constexpr Vector2 Size{400, 140};
        engine::ui::Text* caption = nullptr;
        engine::ui::Button& button =
            B::Button(panel, name, text, B::Bottom, {x, 120}, Size, colors, &caption);
        B::Place(caption->GetGameObject(), B::Top, {0, -8}, {Size.x - 40, 80});
        caption->fontSize = 50;
        B::FitOneLine(*caption);
        GameObject& row = B::Child(button.GetGameObject(), "PriceRow");
        B::Place(row, B::Bottom, {0, 14}, {200, 44});
        const std::string digits = std::to_string(price);
        // Icon and digits are centred as one group, with 22 reckoned for each digit. For three
        // digits the text is 66 and the group 40 + 6 + 66 = 112 wide, so left is -56 and the
        // icon's centre -36. The label is 140 wide and placed by its centre, hence the 70: its
        // left edge falls at -10, right after the gap.
        const float textWidth = 22.0f * static_cast<float>(digits.size()), icon = 40, gap = 6;
        const float left = -(icon + gap + textWidth) / 2;
        B::Picture(row, "Diamond", "diamond", {0.5f, 0.5f}, {left + icon / 2, 0}, {icon, icon});
        engine::ui::Text& cost =
            B::Label(row, "Price", LabelText::Mark(digits), 34, Color::white(), TextAnchor::MiddleLeft,
                     {0.5f, 0.5f}, {left + icon + gap + 70, 0}, {140, 44}, true);
        cost.raycastTarget = false;
        Bind(button, form, click);
        return button;
    };
    // The price shown is the number of the GachaType value itself, so a change to those values
    // changes this label as well.
    form.gachaButton1 = &draw("GachaButton1", PropsTexts::Draw, -220, FormStyle::Green,
                              static_cast<int>(GachaType::Normal), &UIProps::ClickGacha1);
    form.gachaButton2 = &draw("GachaButton2", PropsTexts::GrandDraw, 220, FormStyle::Red,
                              static_cast<int>(GachaType::Advanced), &UIProps::ClickGacha2);

    // The player's diamonds and video tickets; a tap opens the store on them.
    const auto pill = [&](const char* name, float x, const char* icon, void (UIProps::*click)(),
                          engine::Ref<engine::ui::Button>& button, engine::Ref<engine::ui::Text>& count)
    {
        // The whole box answers the tap; the plus on it is only a picture and lets taps through.
        // The count stays empty until RefreshCurrencies fills it.
        RoundedBox& box = B::Box(panel, name, B::Bottom, {x, 272}, {330, 66}, Color::FromBytes(70, 58, 80),
                                 Color::FromBytes(50, 40, 60), 35);
        box.gradient = true;
        auto& b = box.GetGameObject().AddComponent<engine::ui::Button>();
        b.targetGraphic = &box;
        B::AnswerPress(b);
        Bind(b, form, click);
        button = &b;
        B::Picture(box.GetGameObject(), "Icon", icon, B::Centre, {-125, 0}, {70, 70});
        count = &B::Label(box.GetGameObject(), "Count", LabelText::None(), 36, Color::white(),
                          TextAnchor::MiddleCenter, B::Centre, {0, 0}, {180, 60}, true);
        RoundedBox& plus = B::Box(box.GetGameObject(), "Plus", B::Centre, {128, 0}, {56, 56},
                                  Color::FromBytes(124, 226, 92), Color::FromBytes(46, 170, 64), 28);
        plus.gradient = true;
        plus.raycastTarget = false;
        B::Label(plus.GetGameObject(), "Mark", LabelText::Mark("+"), 44, Color::white(),
                 TextAnchor::MiddleCenter, B::Centre, {0, 2}, {56, 56}, true);
    };
    pill("Diamonds", -220, "diamond", &UIProps::ClickDiamondButton, form.diamondButton, form.diamondText);
    pill("Tickets", 220, "ticket", &UIProps::ClickTicketButton, form.ticketButton, form.ticketText);
    form.guideHand = &Hand(panel);
}

void UIProps::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    // Guides of an earlier opening are dropped, and of the new ones only those that still apply
    // are taken, in the order given: the front one is the guide being shown, the others wait
    // behind it.
    m_guides.clear();
    if (const auto* data = framework::UserDataAs<Data>(userData))
        for (const PropsGuide& g : data->guides)
            if (GuideApplies(g)) m_guides.push_back(g);
    // The screen opens on the skins, unless the first guide is about a vehicle; then it opens on
    // the vehicles, so the hand can go straight to the card. A guide whose id has no row leaves
    // the skins.
    m_slot = PropsSlot::skin;
    if (!m_guides.empty())
        if (const DRProps* row = PropsProxy::GetPropsConfig(m_guides.front().first))
            m_slot = row->Slot() == static_cast<int>(PropsSlot::transpoter) ? PropsSlot::transpoter
                                                                            : PropsSlot::skin;
    // The world's preview stage shows the character while the screen is open.
    World* gm = WorldOf(*this);
    // Paired with the close in OnClose. It comes before RefreshAll, which dresses the character on
    // that stage. Without a world the preview gets a null stage and the rest of the screen still
    // fills.
    if (gm) gm->OpenPlayerSkinRendererCamera();
    if (PropsPreview* p = preview.Get()) p->stage = gm ? gm->chooseSkinRenderPoint.Get() : nullptr;
    RefreshAll();
    // The setting is cleared before the main screen is asked to redraw its slot, so that the
    // redraw comes after the change.
    ProxyManager::Settings().SetBool(PropsProxy::RedDotKey, false);
    RefreshRedDot();
    if (Boss* boss = gm ? gm->boss() : nullptr) boss->StopWorkerSleepSound();
    AnalyticsEvents::RecordEquipPopShow();
}

void UIProps::OnClose(bool isShutdown, const framework::UserData& userData)
{
    BaseDialog::OnClose(isShutdown, userData);
    // Unlocks the buttons and the scrolling, so that a guide cut short by closing does not leave
    // the form locked. What follows undoes the world side of OnOpen: the preview camera, the shown
    // character and the silenced sleep sound.
    SetGuideMode(false);
    if (World* gm = WorldOf(*this))
    {
        gm->ClosePlayerSkinRendererCamera();
        gm->CleanPrelayer();
        if (Boss* boss = gm->boss()) boss->ResumeWorkerSleepSound();
    }
}

void UIProps::OnCompleteScale()
{
    BaseDialog::OnCompleteScale();
    // Set once more after the base has finished the pop-in, from the guide state and not simply to
    // true, so the list stays still while a guide holds it.
    if (engine::ui::ScrollRect* s = scrollView.Get()) s->vertical = !m_guideMode;
}

void UIProps::ClickRankBtn()
{
    // The screen closes whether or not the rank form can be opened; when that form has no layout
    // built, the player gets a toast instead.
    Close();
    if (UIComponentExtend::IsBuilt(RankForm))
    {
        if (framework::UIManager* ui = GameEntry::UI())
            UIComponentExtend::OpenUIForm(*ui, RankForm, {}, true);
    }
    else
        ServiceText::Toast(ServiceTextIds::ComingSoon);
}

void UIProps::OpenStore(bool diamonds)
{
    Close();
    if (framework::UIManager* ui = GameEntry::UI())
        UIComponentExtend::OpenUIForm(
            *ui, StoreForm, framework::UserData(IAPStoreUIData::Create(diamonds, StoreSourceType::None)),
            true);
}

void UIProps::RefreshCurrencies()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    // Without a user proxy both counts read 0 instead of keeping an old number.
    if (engine::ui::Text* t = diamondText.Get()) t->SetText(std::to_string(user ? user->Diamond() : 0));
    if (engine::ui::Text* t = ticketText.Get()) t->SetText(std::to_string(user ? user->VideoTicket() : 0));
}

void UIProps::SetGuideMode(bool guide)
{
    // Locking takes in every button below the form, the close button and inactive ones too;
    // PointHand then frees the one the hand stands on. So this has to run before PointHand, and
    // after any step that sets buttons itself, as RefreshGrids does. Unlocking frees them all,
    // which is why the cards still to find are switched off again below.
    m_guideMode = guide;
    if (engine::ui::ScrollRect* s = scrollView.Get()) s->vertical = !guide;
    for (engine::ui::Button* b : GetGameObject().GetComponentsInChildren<engine::ui::Button>(true))
        b->SetInteractable(!guide);
    // The cards still to find never answer.
    for (const engine::Ref<PropsCard>& ref : unavailableCards)
        if (PropsCard* c = ref.Get())
            if (engine::ui::Button* b = c->Button()) b->SetInteractable(false);
}

void UIProps::ClickClose()
{
    Close();
    // Cleared on opening already; doing it again here also puts out a dot raised while the screen
    // was open.
    ProxyManager::Settings().SetBool(PropsProxy::RedDotKey, false);
    RefreshRedDot();
}

void UIProps::SelectSlot(PropsSlot slot)
{
    // What is worn does not change with the tab, so only the tabs and grids are redrawn. NextGuide
    // comes last because it looks for its card among those RefreshGrids has just laid out.
    m_slot = slot;
    RefreshTabs();
    RefreshGrids();
    NextGuide();
}

void UIProps::RefreshAll()
{
    // NextGuide has to stay last: RefreshGrids makes the held cards clickable, which would undo
    // the lock of a guide, and the hand needs the cards in their final places.
    RefreshCurrencies();
    RefreshEquippedProps();
    RefreshTabs();
    RefreshGrids();
    NextGuide();
}

void UIProps::RefreshEquippedProps()
{
    const PropsProxy* props = Props();
    if (!props) return;
    const auto show = [](const std::optional<PropsInfo>& info, RoundedBox* bg, PropsIcon* icon)
    {
        // An empty slot, an info without a row and the default skin all count as rank 0, so the
        // default skin does not show a rank colour of its own.
        const int rank =
            info && info->row && info->props.PropsId != PropsProxy::DefaultSkinId ? info->row->Rank() : 0;
        if (bg)
        {
            bg->color = PropsIcon::RankTop(rank);
            bg->bottomColor = PropsIcon::RankBottom(rank);
        }
        if (icon) icon->Show(info ? info->row : nullptr);
    };
    const std::optional<PropsInfo> skin = props->GetEquippedProps(PropsSlot::skin);
    const std::optional<PropsInfo> vehicle = props->GetEquippedProps(PropsSlot::transpoter);
    show(skin, equippedSkinBg.Get(), equippedSkinIcon.Get());
    show(vehicle, equippedTransportBg.Get(), equippedTransportIcon.Get());
    if (engine::GameObject* none = defaultTransportIcon.Get()) none->SetActive(!vehicle || !vehicle->row);
    if (World* gm = WorldOf(*this))
    {
        // With no skin row the character keeps what it shows. The vehicle call is made either way,
        // with null when nothing is ridden.
        if (skin && skin->row) gm->ShowPlayerSkin(*skin->row);
        gm->ShowTransport(vehicle ? vehicle->row : nullptr);
    }
    buffs.Show([props](PropsBuffType t) { return props->GetBuffValue(t); });
}

void UIProps::RefreshTabs()
{
    if (GameObject* t = tabSkin.Get()) t->SetActive(m_slot == PropsSlot::skin);
    if (GameObject* t = tabTransport.Get()) t->SetActive(m_slot == PropsSlot::transpoter);
}

PropsCard& UIProps::CardAt(std::vector<engine::Ref<PropsCard>>& pool, std::size_t i)
{
    // Gives card i of the pool and builds it when it is not there: one pass appends a card past
    // the end or refills a place whose card is gone. Asked for in rising order, as RefreshGrids
    // does, the pool grows by one card at a time. The grid must exist; RefreshGrids tests it
    // before laying anything.
    while (pool.size() <= i || !pool[i].Get())
    {
        GameObject* parent = grid.Get();
        PropsCard& card = PropsCard::Build(
            *parent, "Card" + std::to_string(availableCards.size() + unavailableCards.size()), B::Top, {0, 0},
            Scale);
        if (pool.size() <= i)
            pool.emplace_back(&card);
        else
            pool[i] = &card;
    }
    return *pool[i].Get();
}

void UIProps::RefreshGrids()
{
    const PropsProxy* props = Props();
    if (!props || !grid.Get()) return;
    const int guided = m_guides.empty() ? -1 : m_guides.front().first;
    std::vector<PropsInfo> held = props->GetAllProps(m_slot);
    std::stable_sort(held.begin(), held.end(),
                     [guided](const PropsInfo& a, const PropsInfo& b)
                     {
                         // Compared from left to right, smallest first: the guided props, then
                         // what is worn, then the higher rank, then the lower id. Rank is negated
                         // to turn its order round: rank 3 with id 20 gives -3 and goes before
                         // rank 2 with id 5. Each info needs a row here, as the rank is read
                         // without a test.
                         const auto key = [guided](const PropsInfo& p)
                         {
                             return std::tuple(p.props.PropsId == guided ? 0 : 1, p.props.Equipped ? 0 : 1,
                                               -p.row->Rank(), p.props.PropsId);
                         };
                         return key(a) < key(b);
                     });
    std::vector<PropsInfo> missing = props->GetAllUnavailableProps(m_slot);
    std::stable_sort(missing.begin(), missing.end(),
                     [](const PropsInfo& a, const PropsInfo& b) {
                         return std::tuple(-a.row->Rank(), a.props.PropsId) <
                                std::tuple(-b.row->Rank(), b.props.PropsId);
                     });

    // The running height, negative because the content hangs from its top. Both calls of lay share
    // it, so the cards not collected start where the collected ones end.
    float y = -20;
    const auto lay = [&](std::vector<engine::Ref<PropsCard>>& pool, const std::vector<PropsInfo>& list,
                         GameObject* title, bool clickable)
    {
        if (title) title->SetActive(!list.empty());
        if (!list.empty())
        {
            // A title and the space under it are used only for a list with cards. The first list
            // has its title at -50 and its first row at -100.
            if (title) engine::ui::RectOf(*title).SetAnchoredPosition({0, y - 30});
            y -= 80;
        }
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            PropsCard& card = CardAt(pool, i);
            card.GetGameObject().SetActive(true);
            // The index is split into column and row: card 4 has column 1 and row 1, which puts it
            // at x 0, one CellY below the first row.
            const float x = (static_cast<float>(i % Columns) - 1) * CellX;
            engine::ui::RectOf(card.GetGameObject())
                .SetAnchoredPosition({x, y - static_cast<float>(i / Columns) * CellY});
            card.Init(list[i]);
            if (engine::ui::Button* b = card.Button()) b->SetInteractable(clickable);
            // Cards are used again for other props, so the old action is taken off first; a card
            // that is not clickable then stays without one.
            card.ClickAction = {};
            if (!clickable) continue;
            const engine::Ref<UIProps> self(this);
            const PropsInfo info = list[i];
            // The action outlives this call, so it holds its own copy of the info and a Ref to the
            // form, which is tested when the tap comes.
            card.ClickAction = [self, info]
            {
                UIProps* form = self.Get();
                if (!form) return;
                PropsGuideType type = PropsGuideType::none;
                // The guide is compared at the tap, not when the card was laid out, since the list
                // may have moved on by then. A match is taken off the list before the detail
                // opens; the detail carries its type on, and NextGuide turns to the one behind it.
                if (!form->m_guides.empty() && form->m_guides.front().first == info.props.PropsId)
                {
                    type = form->m_guides.front().second;
                    form->m_guides.erase(form->m_guides.begin());
                }
                form->OpenDetail(info, type);
                form->NextGuide();
            };
        }
        // Cards left over from a longer list are hidden and kept for the next refresh. They still
        // hold their old props id, which is why NextGuide looks only at active cards.
        for (std::size_t i = list.size(); i < pool.size(); ++i)
            if (PropsCard* c = pool[i].Get()) c->GetGameObject().SetActive(false);
        // Rows are rounded up: 4 cards give (4 + 2) / 3 = 2 rows, so y goes from -100 to -100 -
        // 700 - 20 = -820. An empty list has 0 rows and takes only the 20.
        y -= static_cast<float>((list.size() + Columns - 1) / Columns) * CellY + 20;
    };
    lay(availableCards, held, availableTitle.Get(), true);
    lay(unavailableCards, missing, unavailableTitle.Get(), false);
    // The height is the distance run down plus a margin of 20. With 4 cards held and none missing,
    // y ends at -840 and the content is 860 high. The width of 0 means no more than the stretched
    // anchors give.
    if (engine::ui::RectTransform* c = content.Get()) c->SetSizeDelta({0, -y + 20});
}

void UIProps::NextGuide()
{
    engine::ui::RectTransform* hand = guideHand.Get();
    // The hand is put away and the lock set anew at each call, so calling this again is harmless
    // to the state. It only shows the front guide and does not take it off the list; that happens
    // where the player taps the card or the draw.
    if (hand) HideHand(*hand, GetTransform());
    SetGuideMode(!m_guides.empty());
    if (m_guides.empty()) return;
    const PropsGuide& g = m_guides.front();
    if (g.second == PropsGuideType::gacha)
    {
        if (engine::ui::Button* b = gachaButton1.Get()) PointHand(&engine::ui::RectOf(b->GetGameObject()));
        return;
    }
    const DRProps* row = PropsProxy::GetPropsConfig(g.first);
    const PropsSlot slot = row && row->Slot() == static_cast<int>(PropsSlot::transpoter)
                               ? PropsSlot::transpoter
                               : PropsSlot::skin;
    if (slot != m_slot)
    {
        // The guided props is on the other tab, so the hand asks for that tab first. The tap on it
        // goes through SelectSlot, which calls NextGuide again, and this time the slot matches and
        // the hand goes to the card.
        if (GameObject* mark = (slot == PropsSlot::skin ? tabSkin : tabTransport).Get())
            if (engine::Transform* button = mark->GetTransform().GetParent())
                PointHand(&engine::ui::RectOf(button->GetGameObject()));
        return;
    }
    for (const engine::Ref<PropsCard>& ref : availableCards)
        if (PropsCard* c = ref.Get(); c && c->GetGameObject().ActiveSelf() && c->PropsId() == g.first)
        {
            PointHand(&engine::ui::RectOf(c->GetGameObject()));
            return;
        }
}

void UIProps::PointHand(engine::ui::RectTransform* target)
{
    engine::ui::RectTransform* hand = guideHand.Get();
    if (!hand || !target) return;
    StandHandOn(*hand, target->GetTransform());
    // The one button that answers while the guide waits.
    if (auto* b = target->GetGameObject().GetComponent<engine::ui::Button>()) b->SetInteractable(true);
}

void UIProps::ClickEquippedProps(PropsSlot slot)
{
    const PropsProxy* props = Props();
    const std::optional<PropsInfo> info = props ? props->GetEquippedProps(slot) : std::nullopt;
    // An empty slot and the default skin have no detail to open, so the tap does nothing.
    if (!info || info->props.PropsId == PropsProxy::DefaultSkinId) return;
    OpenDetail(*info, PropsGuideType::none);
}

void UIProps::OpenDetail(const PropsInfo& info, PropsGuideType guide)
{
    const engine::Ref<UIProps> self(this);
    const PropsSlot slot = info.Slot();
    // The action given to the detail turns this screen to the slot of the props shown and redraws
    // it all. The detail runs it after a change; the Ref lets it do nothing when this screen is
    // gone by then.
    UIPropsDetail::UserData data{info,
                                 [self, slot]
                                 {
                                     if (UIProps* form = self.Get())
                                     {
                                         form->m_slot = slot;
                                         form->RefreshAll();
                                     }
                                 },
                                 guide};
    if (framework::UIManager* ui = GameEntry::UI())
        UIComponentExtend::OpenUIForm(*ui, UIFormType::UIPropsDetail, framework::UserData(std::move(data)),
                                      true);
}

void UIProps::ClickGachaButton(GachaType type)
{
    if (!m_guides.empty())
    {
        // Taken off before the draw is paid for, so the guide counts as followed whether or not
        // the purchase goes through. NextGuide below then moves or hides the hand and sets the
        // lock for what is left.
        m_guides.erase(m_guides.begin());
        AnalyticsEvents::RecordEquipGuide(type == GachaType::Normal ? 4 : 5);
    }
    NextGuide();
    const engine::Ref<UIProps> self(this);
    // The full refresh waits for the action passed here, which may come after the form has gone
    // and so tests its Ref. The diamonds are read again right after the call in either case, and
    // only a draw that was bought completes the task guide.
    const bool bought = PropsDraw::Buy(
        type,
        [self]
        {
            if (UIProps* form = self.Get()) form->RefreshAll();
        },
        false);
    if (bought) GuideProgress::TryDoneTaskGuide(UseTreasureBoxTask);
    RefreshCurrencies();
}

// ---- The detail

void UIPropsDetail::BuildLayout(GameObject& root)
{
    root.SetName("UIPropsDetail");
    auto& form = root.AddComponent<UIPropsDetail>();
    GameObject& panel = B::DialogBase(root, form, {860, 1240}, PropsTexts::Title);
    Bind(B::CloseButton(panel, "CloseButton"), static_cast<BaseDialog&>(form), &BaseDialog::Close);
    // A card with no action of its own: a tap on it does nothing.
    form.card = &PropsCard::Build(panel, "Card", B::Top, {0, -370}, 1.3f);
    form.levelText = &B::Title(panel, "LevelText", LabelText::None(), 56, B::Centre, {0, -110}, {600, 80});
    GameObject& buffs = B::Child(panel, "Buffs");
    B::Place(buffs, B::Centre, {0, -260}, {560, 320});
    form.buffs.Build(buffs, {40, 20}, 560);
    // Wear and Remove stand in the same place; RefreshLevel shows one of them, by whether the
    // props is worn.
    engine::ui::Button& wear = B::Button(panel, "WearButton", PropsTexts::Wear, B::Bottom, {-190, 110},
                                         {340, 130}, FormStyle::Green);
    Bind(wear, form, &UIPropsDetail::ClickWear);
    form.wearButton = &wear;
    engine::ui::Button& remove = B::Button(panel, "RemoveButton", PropsTexts::TakeOff, B::Bottom, {-190, 110},
                                           {340, 130}, FormStyle::Red);
    Bind(remove, form, &UIPropsDetail::ClickRemove);
    form.removeButton = &remove;
    engine::ui::Button& upgrade = B::Button(panel, "UpgradeButton", PropsTexts::Upgrade, B::Bottom,
                                            {190, 110}, {340, 130}, FormStyle::Blue);
    Bind(upgrade, form, &UIPropsDetail::ClickUpgrade);
    form.upgradeButton = &upgrade;
    form.upgradeGuide = &Hand(panel);
    form.equipGuide = &Hand(panel);
}

void UIPropsDetail::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    // Cleared first, so that wrong or absent user data leaves no props of an earlier opening.
    // Without a row the form closes at once, as the buff lines below read the row without a test.
    m_data = {};
    if (const auto* data = framework::UserDataAs<UserData>(userData)) m_data = *data;
    if (!m_data.propsInfo.row)
    {
        Close();
        return;
    }
    RefreshLevel();
    // Both hands are put away before one is shown, because the guide of this opening may differ
    // from that of the last.
    if (engine::ui::RectTransform* h = upgradeGuide.Get()) HideHand(*h, GetTransform());
    if (engine::ui::RectTransform* h = equipGuide.Get()) HideHand(*h, GetTransform());
    const auto point = [](engine::ui::RectTransform* hand, engine::ui::Button* at)
    {
        if (hand && at) StandHandOn(*hand, at->GetTransform());
    };
    if (m_data.guideType == PropsGuideType::levelup) point(upgradeGuide.Get(), upgradeButton.Get());
    if (m_data.guideType == PropsGuideType::equip) point(equipGuide.Get(), wearButton.Get());
}

void UIPropsDetail::RefreshLevel()
{
    // Draws the copy held in m_data and does not ask the proxy again, so whoever changes the level
    // has to store the new props there before calling this.
    const PropsInfo& info = m_data.propsInfo;
    if (PropsCard* c = card.Get()) c->Init(info);
    if (engine::ui::Text* t = levelText.Get())
        t->SetText(GameText::Format(PropsTexts::Level, info.props.Level));
    buffs.Show([&info](PropsBuffType t) { return PropsProxy::RowBuff(*info.row, t, info.props.Level); });
    if (engine::ui::Button* b = wearButton.Get()) b->GetGameObject().SetActive(!info.props.Equipped);
    if (engine::ui::Button* b = removeButton.Get()) b->GetGameObject().SetActive(info.props.Equipped);
    // The same rule as the levelup guide in GuideApplies: below the top level and with enough
    // copies. The level is tested first, so the merge count is not asked for at the top level.
    if (engine::ui::Button* b = upgradeButton.Get())
        b->SetInteractable(info.props.Level < PropsProxy::MaxLevel &&
                           info.props.Count >= PropsProxy::GetMergeCount(info.props.Level));
}

void UIPropsDetail::ClickUpgrade()
{
    // While the hand is on the wear button a tap on upgrade is ignored; ClickWear does the same
    // the other way round.
    if (m_data.guideType == PropsGuideType::equip) return;
    const PropsInfo info = m_data.propsInfo;
    if (m_data.guideType == PropsGuideType::levelup)
        AnalyticsEvents::RecordEquipGuide(info.Slot() == PropsSlot::transpoter ? 6 : 7);
    // The guide ends with the tap, whether or not the merge below succeeds.
    m_data.guideType = PropsGuideType::none;
    if (engine::ui::RectTransform* h = upgradeGuide.Get()) HideHand(*h, GetTransform());
    PropsProxy* props = PropsProxy::Get();
    const std::optional<UpgradedProps> merged = props ? props->MergeProps(info.props.PropsId) : std::nullopt;
    if (merged)
    {
        PlayUISound(2037);
        // Only the player's part of the info is replaced; the row describes the props at every
        // level and stays. This has to come before RefreshLevel, which reads it.
        m_data.propsInfo.props = *merged;
        RefreshLevel();
        // The level, and each buff line whose value the new level changed.
        const DRProps& row = *info.row;
        const int level = merged->Level;
        const auto changed = [&](std::initializer_list<PropsBuffType> types)
        {
            // Compares the new level with the one just below it: after a merge to level 3, the
            // values of 3 and 2. A helper line shows two values, so it is asked about both and
            // pulses when either of them changed.
            for (const PropsBuffType t : types)
                if (PropsProxy::RowBuff(row, t, level) != PropsProxy::RowBuff(row, t, level - 1)) return true;
            return false;
        };
        // These come after RefreshLevel, so it is the new numbers that pulse. The colour passed is
        // the one the text returns to, and so has to be the one it was built with.
        Pulse(levelText.Get(), Color::white(), 1.5f);
        using T = PropsBuffType;
        if (changed({T::Money})) Pulse(buffs.cash.Get(), FormStyle::Ink, 1.2f);
        if (changed({T::BossCapacity})) Pulse(buffs.carry.Get(), FormStyle::Ink, 1.2f);
        if (changed({T::BossSpeed})) Pulse(buffs.speed.Get(), FormStyle::Ink, 1.2f);
        if (changed({T::PorterSpeed, T::PorterCapacity})) Pulse(buffs.porters.Get(), FormStyle::Ink, 1.2f);
        if (changed({T::WaitorSpeed, T::WaitorCapacity})) Pulse(buffs.waiters.Get(), FormStyle::Ink, 1.2f);
        // The detail stays open after an upgrade, so the screen behind it is brought up to date
        // here and not on closing.
        if (m_data.refreshAction) m_data.refreshAction();
        if (const UserProxy* user = ProxyManager::Get<UserProxy>(); user && user->Level() == 2)
            GuideProgress::TryDoneTaskGuide(UpgradeSkinTask);
    }
    // Recorded for a tap that passed the guide test, even when nothing was merged.
    AnalyticsEvents::RecordEquipPopShowForItem(static_cast<int>(info.Slot()), info.props.PropsId, 2);
}

void UIPropsDetail::ClickWear()
{
    if (m_data.guideType == PropsGuideType::levelup) return;
    const PropsInfo info = m_data.propsInfo;
    if (m_data.guideType == PropsGuideType::equip)
        AnalyticsEvents::RecordEquipGuide(info.Slot() == PropsSlot::transpoter ? 2 : 1);
    m_data.guideType = PropsGuideType::none;
    // Done before the refresh action, which redraws the screen from the proxy and would otherwise
    // still show the old props as worn.
    if (PropsProxy* props = PropsProxy::Get()) props->EquipProps(info.Slot(), info.props.PropsId);
    // Copied out before Close, so that running it does not depend on what closing does to this
    // form's data.
    const std::function<void()> refresh = m_data.refreshAction;
    Close();
    if (refresh) refresh();
    AnalyticsEvents::RecordEquipPopShowForItem(static_cast<int>(info.Slot()), info.props.PropsId, 1);
}

void UIPropsDetail::ClickRemove()
{
    // Empties the slot rather than naming a props. The order is that of ClickWear: change the
    // proxy, keep the action, close, then let the screen behind redraw.
    if (PropsProxy* props = PropsProxy::Get()) props->UnequipProps(m_data.propsInfo.Slot());
    const std::function<void()> refresh = m_data.refreshAction;
    Close();
    if (refresh) refresh();
}

} // namespace Quindle
