// The refill-lives dialog.
#include "game/match3/lives/forms/RefillLiveDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/core/Constant.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIServices.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/match3/levels/ThreeMatchUserModel.h"
#include "game/match3/levels/ThreeMatchUserProxy.h"
#include "game/match3/lives/LiveCDManager.h"
#include "game/services/ads/CPAdManager.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/widgets/TrailEffectUI.h"

namespace Pombrel::Game::Common
{

using Quindle::ProxyManager;

namespace
{
// Shows one of three states (unlimited lives, lives missing, lives full) and sells lives for
// diamonds or for a rewarded advert. UpdateContent picks the state from LiveCDManager and
// ThreeMatchUserProxy; it runs on open, on the two life events and when a flight lands. OnUpdate
// only refreshes the countdown and the diamond balance. ShowingAnimation ties the parts together:
// while it is set, the events and the countdown leave the dialog as it is, so each purchase path
// sets it before lives change and clears it once the flight ends or the spending fails.
constexpr float PanelUnits = 3.3f;
} // namespace

void RefillLiveDialog::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    const auto* d = framework::UserDataAs<Data>(userData);
    data = d ? std::optional(*d) : std::optional(Data{});
    // Both events lead to the same handler because the state shown depends on the life count and
    // on the countdown type. The tags "lives" and "countdown" are what OnClose removes the
    // listeners by, so they must match there.
    AddEventListener(Quindle::Constant::Event::UserDataLiveChangeNotify,
                     Quindle::EventManager::EventDelegate::Bind<&RefillLiveDialog::OnLivesChanged>(this),
                     "lives");
    AddEventListener(Quindle::Constant::Event::LiveCountDownTypeChangeNotify,
                     Quindle::EventManager::EventDelegate::Bind<&RefillLiveDialog::OnLivesChanged>(this),
                     "countdown");
    DiamondNeedAmount = RefillPrice;
    // Must be false at open: a flag left set would make OnLivesChanged skip its redraws and
    // OnRefillClick return at once.
    ShowingAnimation = false;
    UpdateContent();
}

void RefillLiveDialog::OnClose(bool isShutdown, const framework::UserData& userData)
{
    RemoveEventListener(Quindle::Constant::Event::UserDataLiveChangeNotify, "lives");
    RemoveEventListener(Quindle::Constant::Event::LiveCountDownTypeChangeNotify, "countdown");
    BaseDialog::OnClose(isShutdown, userData);
}

// Redraws everything from the current state and keeps none of its own, so it can be called at any
// time. Every branch sets the same set of objects, since whatever a branch left out would stay as
// the previous state had it.
void RefillLiveDialog::UpdateContent()
{
    if (DiamondText) DiamondText->SetText(std::to_string(DiamondNeedAmount));
    const LiveCDManager* lives = LiveCDManager::Instance();
    const ThreeMatchUserProxy* user = ProxyManager::Get<Pombrel::Game::Common::ThreeMatchUserProxy>();
    // Without a user proxy the lives count as full, so the dialog offers play and no refill.
    const int count = user ? user->LiveCount() : ThreeMatchUserModel::MAX_LIVE_POINT;
    // Changes the height only and keeps the width: 344 gives 344 * 3.3 = 1135.2, and 324 gives
    // 1069.2.
    const auto setPanel = [this](float height)
    {
        if (auto* r =
                panelRect ? panelRect->GetGameObject().GetComponent<engine::ui::RectTransform>() : nullptr)
            r->SetSizeDelta({r->GetSizeDelta().x, height * PanelUnits});
    };
    // Size and offset use different scales: {124, 124} becomes 272.8 by 272.8, while y = -70
    // becomes -231. If the sprite is not found, the image keeps the one it had.
    const auto setLife = [this](const char* sprite, engine::Vector2 size, float y)
    {
        if (!liveImg) return;
        if (engine::SpritePtr s = Quindle::UIAtlasSprites::Get(sprite)) liveImg->sprite = s;
        auto& r = engine::ui::RectOf(&liveImg->GetGameObject());
        r.SetSizeDelta(size * 2.2f);
        r.SetAnchoredPosition({0, y * 3.3f});
    };
    const auto show = [](const engine::Ref<engine::GameObject>& go, bool on)
    {
        if (go) go->SetActive(on);
    };
    // Tested before the count, because unlimited lives can run while lives are missing, and play
    // must then be offered instead of a refill.
    if (lives && lives->IsInNoConsumeStatus())
    {
        setPanel(344);
        setLife("life_infinite", {124, 124}, -70);
        show(cdObj, true);
        if (descText) descText->SetText(Quindle::GameText::Get(Quindle::TextId{30090}));
        if (liveText) liveText->GetGameObject().SetActive(false);
        show(refillButton, false);
        show(adButton, false);
        show(playButton, true);
    }
    else if (count < ThreeMatchUserModel::MAX_LIVE_POINT)
    {
        setPanel(344);
        setLife("heart", {124, 124}, -70);
        show(cdObj, true);
        if (descText) descText->SetText(Quindle::GameText::Get(Quindle::TextId{30034}));
        if (liveText)
        {
            liveText->GetGameObject().SetActive(true);
            liveText->SetText(std::to_string(count));
        }
        show(refillButton, true);
        show(adButton, true);
        show(playButton, false);
    }
    else
    {
        // Full lives hide the countdown, and the panel is 20 units (66 after scaling) shorter than
        // in the other two states.
        setPanel(324);
        setLife("heart", {180, 124}, -75);
        show(cdObj, false);
        if (descText) descText->SetText(Quindle::GameText::Get(Quindle::TextId{30033}));
        if (liveText)
        {
            liveText->GetGameObject().SetActive(true);
            liveText->SetText(std::to_string(count));
        }
        show(refillButton, false);
        show(adButton, false);
        show(playButton, true);
    }
    updateCDTime = CountdownRefreshSeconds; // the countdown shows on the next frame
}

void RefillLiveDialog::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    BaseDialog::OnUpdate(elapseSeconds, realElapseSeconds);
    // Time adds up until 0.3 s is reached, then restarts from 0 even if no text was written, so a
    // countdown held back by a flight is tried again 0.3 s later.
    updateCDTime += elapseSeconds;
    if (updateCDTime >= CountdownRefreshSeconds)
    {
        // Still while a flight shows a change: the countdown of lives just refilled would read "full".
        if (cdObj && cdObj->ActiveSelf() && cdText && !ShowingAnimation)
            if (const LiveCDManager* lives = LiveCDManager::Instance()) cdText->SetText(lives->CountDown());
        updateCDTime = 0;
    }
    // Compared every frame but set only when the number differs. ShowingAnimation does not hold
    // this back, so the balance drops as soon as diamonds are spent, while they still fly.
    if (const Quindle::UserProxy* user = ProxyManager::Get<Quindle::UserProxy>(); user && DiamondBalance)
        if (std::string shown = std::to_string(user->Diamond()); DiamondBalance->text != shown)
            DiamondBalance->SetText(std::move(shown));
}

void RefillLiveDialog::OnCloseClick()
{
    // The action is copied before Close, so calling it afterwards does not depend on what closing
    // does to the dialog or its data.
    const std::function<void()> action = data ? data->CloseAction : nullptr;
    Close(true);
    if (action) action();
}

// Also the end of the advert path when playAfterWatchAd is set. As in OnCloseClick, the dialog
// closes first and the action runs after it.
void RefillLiveDialog::OnPlayClick()
{
    const std::function<void()> action = data ? data->PlayAction : nullptr;
    Close(true);
    if (action) action();
}

// Flies diamonds to the icon on the refill button. The flag is cleared before completion runs, so
// completion can redraw a dialog that is no longer held. Completion is called even if the dialog
// is gone by then, so it has to check its own references.
void RefillLiveDialog::showDiamondAnimation(std::function<void()> completion)
{
    ShowingAnimation = true;
    engine::Transform* from = nullptr;
    if (framework::UIManager* ui = Quindle::UIServices::Get().ui)
        if (Quindle::UGuiForm* main =
                Quindle::UIComponentExtend::GetUIForm(*ui, Quindle::UIFormType::UIMainForm))
            from = main->GetTransform().Find("ValueArea/DiamondCurrentCell/Diamond");
    // The flight starts at the main form's diamond icon; when that form or icon is not found, it
    // starts at the dialog's own counter.
    if (!from && DiamondCurrentCell) from = DiamondCurrentCell->Find("Diamond");
    const engine::Ref<RefillLiveDialog> self(this);
    Quindle::TrailEffectUI::Instance()->ShowDiamond(
        from, DiamondIcon.Get(), true,
        [self, completion]
        {
            if (self) self->ShowingAnimation = false;
            if (completion) completion();
        },
        true);
}

void RefillLiveDialog::OnRefillClick()
{
    Quindle::UserProxy* payer = ProxyManager::Get<Quindle::UserProxy>();
    ThreeMatchUserProxy* player = ProxyManager::Get<Pombrel::Game::Common::ThreeMatchUserProxy>();
    // With a price of 900, a balance of 899 stops here and 900 goes on. A second click during a
    // flight stops here too, so one flight cannot cover two purchases.
    if (!payer || !player || payer->Diamond() < DiamondNeedAmount || ShowingAnimation) return;
    // Both together and saved before the diamonds fly: the flight only shows the purchase, so a game killed
    // during it has the lives it paid for.
    // The dialog keeps what the diamonds fly to until they land (the lives' event would redraw it at once).
    ShowingAnimation = true;
    // The number of lives to add is worked out when the grant runs, so it tops up from the count
    // at that moment.
    if (!Quindle::Rewards::TrySpend(
            Quindle::Currency::Diamonds, DiamondNeedAmount, Quindle::DiamondTransferType::Undefine,
            [player] { player->AddLive(ThreeMatchUserModel::MAX_LIVE_POINT - player->LiveCount()); }))
    {
        // Nothing flies after a failed spend, so no landing would clear the flag.
        ShowingAnimation = false;
        return;
    }
    const engine::Ref<RefillLiveDialog> self(this);
    showDiamondAnimation(
        [self]
        {
            if (self) self->UpdateContent();
        });
}

void RefillLiveDialog::OnAdClick()
{
    const engine::Ref<RefillLiveDialog> self(this);
    Quindle::CPAdManager::Instance()->ShowRewardedAD(
        "zest_refill_live_R", nullptr, nullptr, nullptr,
        [self](const std::string&, const sdk::ads::Reward&)
        {
            // Set before AddLive, whose change event would otherwise redraw the heart before the
            // life reaches it.
            if (RefillLiveDialog* d = self.Get()) d->ShowingAnimation = true;
            if (ThreeMatchUserProxy* player = ProxyManager::Get<Pombrel::Game::Common::ThreeMatchUserProxy>())
                player->AddLive(1);
            if (LiveCDManager* lives = LiveCDManager::Instance()) lives->ResetNoFullCountDown();
            if (Quindle::DataSavingHelper::HasInstance()) Quindle::DataSavingHelper::Instance()->FlushAll();
            RefillLiveDialog* dialog = self.Get();
            // The life is already granted and flushed at this point, so a dialog closed during the
            // advert loses only the flight.
            if (!dialog) return;
            // The life earned flies from the advert's button into the dialog's heart; then the dialog goes
            // on.
            dialog->ShowingAnimation = true;
            engine::Transform* from = dialog->adButton ? &dialog->adButton->GetTransform() : nullptr;
            engine::Transform* to = dialog->liveImg ? &dialog->liveImg->GetTransform() : nullptr;
            Quindle::TrailEffectUI::Instance()->ShowLife(from, to, LifeFlightSeconds,
                                                         [self]
                                                         {
                                                             RefillLiveDialog* d = self.Get();
                                                             if (!d) return;
                                                             // Cleared first, so that the dialog follows life
                                                             // events again whichever way it goes on.
                                                             d->ShowingAnimation = false;
                                                             if (d->data && d->data->playAfterWatchAd)
                                                                 d->OnPlayClick();
                                                             else
                                                                 d->UpdateContent();
                                                         });
        },
        nullptr);
}

} // namespace Pombrel::Game::Common
