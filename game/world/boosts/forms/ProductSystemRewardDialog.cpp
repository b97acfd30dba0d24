// The reward box's offer: its look by kind, the advert button and the decline.
#include "game/world/boosts/forms/ProductSystemRewardDialog.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Constant.h"
#include "game/localization/GameText.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/media/WorldTexts.h"

namespace Quindle
{

// Offers a reward against an advert and reports what became of it. Opening copies the caller's
// data, whose Type picks the look, the title and the advert placement, and whose two callbacks
// answer the reward and the decline. Whether an advert is ready is held in m_adReady, refreshed on
// opening and by the advert-loaded event, and it also drives the button's pulse. m_done lets one
// of the two outcomes through and blocks the other.
const char* ProductSystemRewardDialog::PlacementOf(RewardType type)
{
    return type == RewardType::Overseer ? "success_treasure_get_overseer_R" : "success_treasure_get_porter_R";
}

// Pulses the button between its normal size and 1.1, 0.35 seconds each way. A hidden or missing
// button gets no tween, but the old one is stopped in any case.
void ProductSystemRewardDialog::ShowBtnAnimation(engine::ui::Button* button, engine::Tween& sequence)
{
    sequence.Kill();
    if (!button || !button->GetGameObject().ActiveInHierarchy()) return;
    engine::Transform& t = button->GetTransform();
    // The tween starts from the present scale, so a button stopped at 1.06 would otherwise pulse
    // between 1.06 and 1.1.
    t.SetLocalScale({1, 1, 1});
    sequence = engine::DOScale(t, 1.1f, 0.35f).SetLoops(-1, engine::LoopType::Yoyo).SetTarget(t);
}

void ProductSystemRewardDialog::OnInit(const framework::UserData& userData)
{
    BaseDialog::OnInit(userData);
    const engine::Ref<ProductSystemRewardDialog> self(this);
    if (engine::ui::Button* b = btnAd.Get())
        b->onClick.AddListener(
            [self]
            {
                if (ProductSystemRewardDialog* d = self.Get()) d->OnAdClick();
            });
    if (engine::ui::Button* b = btnStartProduction.Get())
        b->onClick.AddListener(
            [self]
            {
                if (ProductSystemRewardDialog* d = self.Get()) d->OnDecline();
            });
}

void ProductSystemRewardDialog::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    m_done = false;
    // Cleared first, so an opening without data does not reuse old callbacks.
    UserData = {};
    if (const auto* data = framework::UserDataAs<Data>(userData)) UserData = *data;
    AddEventListener(Constant::Event::OnAdLoadedEvent,
                     EventManager::EventDelegate::Bind<&ProductSystemRewardDialog::FreshAdBtn>(this),
                     "ProductSystemRewardDialog");
    FreshAdBtn();
    RefreshUI();
    AnalyticsEvents::RecordSuccessTreasureGetPopShow(static_cast<int>(UserData.Type));
}

void ProductSystemRewardDialog::OnClose(bool isShutdown, const framework::UserData& userData)
{
    AdBtnSeque.Kill();
    BaseDialog::OnClose(isShutdown, userData);
    AnalyticsEvents::RecordSuccessTreasureGetPopClose(static_cast<int>(UserData.Type));
}

// A kind other than AIPorter gets the blue look and the other title; the bubble is moved to suit
// the look.
void ProductSystemRewardDialog::RefreshUI()
{
    const bool porter = UserData.Type == RewardType::AIPorter;
    if (engine::GameObject* g = GreenLook.Get()) g->SetActive(porter);
    if (engine::GameObject* b = BlueLook.Get()) b->SetActive(!porter);
    if (engine::ui::Graphic* bubble = Bubble.Get())
        if (auto* rect = bubble->GetGameObject().GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition(porter ? engine::Vector2{57, 102} : engine::Vector2{92, 107});
    if (engine::ui::Text* t = txtTitle.Get()) t->SetText(GameText::Get(porter ? TextId{221} : TextId{220}));
    if (engine::ui::Text* t = txtNum.Get()) t->SetText("3 " + GameText::Get(TextId{266}));
}

void ProductSystemRewardDialog::FreshAdBtn(const EventArgList& args)
{
    // Events whose first argument is not 1 are passed over; the call from OnOpen has no arguments
    // and goes on.
    if (!args.empty() && args[0].AsInt() != 1) return;
    const CPAdManager* ads = CPAdManager::HasInstance() ? CPAdManager::Instance() : nullptr;
    m_adReady = ads && ads->hasCachedAds(ADType::Reward);
    AdBtnSeque.Kill();
    if (m_adReady) ShowBtnAnimation(btnAd.Get(), AdBtnSeque);
}

void ProductSystemRewardDialog::OnAdClick()
{
    if (m_done) return;
    CPAdManager* ads = CPAdManager::Instance();
    // Goes by the answer FreshAdBtn stored, not by a new question to the advert manager.
    if (!m_adReady || !ads)
    {
        WorldTexts::Toast(TextId{142});
        return;
    }
    const engine::Ref<ProductSystemRewardDialog> self(this);
    // No closing callback is given: an advert left without its reward keeps the offer open, and
    // m_done stays false for another try.
    ads->ShowRewardedAD(PlacementOf(UserData.Type), {}, {}, {},
                        [self](const std::string&, const sdk::ads::Reward&)
                        {
                            ProductSystemRewardDialog* d = self.Get();
                            if (!d || d->m_done) return;
                            // Set before the action runs, so a decline or a second reward callback
                            // arriving during it does nothing.
                            d->m_done = true;
                            const std::function<void()> action = d->UserData.ADAction;
                            if (action) action();
                            AnalyticsEvents::RecordSuccessTreasureDisappear(
                                static_cast<int>(d->UserData.Type), 1, 1);
                            d->Close();
                        },
                        {});
    // Recorded once an advert has been asked for; a press that ended in the toast is not counted.
    AnalyticsEvents::RecordSuccessTreasureGetPopClick(static_cast<int>(UserData.Type));
}

void ProductSystemRewardDialog::OnDecline()
{
    if (m_done) return;
    // Set first, so a reward that arrives afterwards is ignored.
    m_done = true;
    const std::function<void()> action = UserData.CloseAction;
    if (action) action();
    Close();
    AnalyticsEvents::RecordSuccessTreasureDisappear(static_cast<int>(UserData.Type), 0, 1);
}

} // namespace Quindle
