// The ad break.
#include "game/services/forms/ADBreakUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"
#include "game/services/PlayerAccount.h"
#include "game/services/ServiceText.h"
#include "game/services/ServiceTextIds.h"
#include "game/services/ads/AdHooks.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/forms/TableTexts.h"
#include "game/services/purchases/IAPManager.h"

namespace Quindle
{

namespace
{
// Pauses the game behind a fading form, runs one advert and resumes. OnOpen fades in; a plain
// break then opens the advert when the fade ends, while a diamond break waits for a tap or for its
// countdown. OpenAd runs once per opening, and the advert's end comes back through the
// AdHooks::OnCloseAd hook to CloseAd. The ways out meet in FadeOut, which grants any diamonds,
// fades and restores the time scale before closing the form.
int g_tweenIds = 0x0AD00000;

engine::TimerHandle RealTimeTimer(engine::Component& owner, float seconds, std::function<void()> action)
{
    engine::Engine* e = engine::Engine::Current();
    // Without an engine the handle is empty, which is why callers test it before cancelling.
    if (!e) return {};
    engine::TimerService::Options options;
    // The break sets the time scale to 0, so a timer running on game time would never fire.
    options.realTime = true;
    options.owner = &owner;
    return e->Timers().Register(seconds, std::move(action), options);
}
} // namespace

void ADBreakUI::OnOpen(const framework::UserData& userData)
{
    UGuiForm::OnOpen(userData);
    if (const TableTexts* texts = GetComponent<TableTexts>()) texts->Apply();
    if (diamondText) diamondText->text = ServiceText::Format(ServiceTextIds::WatchAndGet, Diamonds);
    const engine::Ref<ADBreakUI> self(this);
    AddEventListener(
        Constant::Event::BecomeVip,
        [self](const EventArgList&)
        {
            if (!self) return;
            engine::Tweens::Kill(self->openAdTween);
            self->FadeOut(false);
        },
        "ADBreakUI.BecomeVip");
    const auto* data = framework::UserDataAs<ADBreakUIData>(userData);
    // Kept as a copy, since the form needs it long after this call; opening without data means a
    // plain break without diamonds.
    adBreakUIData = data ? std::optional<ADBreakUIData>(*data) : std::nullopt;
    const bool diamonds = adBreakUIData && adBreakUIData->ShowDiamond;
    m_fadingOut = false;
    m_adOpened = false;
    if (btnsConObj) btnsConObj->SetActive(diamonds);
    engine::Time::SetTimeScale(0);
    engine::ui::CanvasGroup* group = canvasGroup.Get();
    if (group) group->alpha = 0;
    ArmCloseAd(false);
    // A fresh id for each opening, so killing this form's tween can't hit one from an earlier
    // opening.
    openAdTween = ++g_tweenIds;
    engine::Tweens::To<float>([self] { return self && self->canvasGroup ? self->canvasGroup->alpha : 1.0f; },
                              [self](float a)
                              {
                                  if (self && self->canvasGroup) self->canvasGroup->alpha = a;
                              },
                              1.0f, 1.0f)
        .SetEase(engine::Ease::OutCubic)
        .SetUpdate(true)
        .SetId(openAdTween)
        .OnComplete(
            [self, diamonds]
            {
                // With diamonds on offer the end of the fade starts nothing; the tap or the
                // countdown does.
                if (!self || diamonds) return;
                self->OpenAd(false);
            });
    if (diamonds)
    {
        ArmCloseAd(true);
        timerDelayDiamondChose = RealTimeTimer(*this, ChoiceSeconds,
                                               [self]
                                               {
                                                   if (self) self->OpenAd(true);
                                               });
    }
}

void ADBreakUI::ArmCloseAd(bool withDiamonds)
{
    const engine::Ref<ADBreakUI> self(this);
    AdHooks::OnCloseAd() = [self, withDiamonds](const std::string&, bool success)
    {
        if (self) self->CloseAd(withDiamonds, success);
    };
}

void ADBreakUI::OpenAd(bool withDiamonds)
{
    // A tap and the countdown can both lead here, and a break that is already leaving must not
    // start an advert.
    if (m_adOpened || m_fadingOut) return;
    m_adOpened = true;
    // A local copy, because the callback may close the form, and OnClose resets the member while
    // the callback would still be running from it.
    const std::optional<ADBreakUIData> data = adBreakUIData;
    if (data && data->OnOpenAd) data->OnOpenAd();
    // The ads manager forgets the end-of-advert action when the advert starts: the break hears the end
    // through its own, set again now.
    ArmCloseAd(withDiamonds);
    // An advert that never comes on screen (none loaded, not allowed) must not leave the game paused.
    const engine::Ref<ADBreakUI> self(this);
    m_advertWatch = RealTimeTimer(*this, AdvertStartSeconds,
                                  [self]
                                  {
                                      if (!self || self->m_fadingOut) return;
                                      const bool showing =
                                          CPAdManager::HasInstance() && CPAdManager::Instance()->isShowingAds;
                                      if (!showing) self->FadeOut(false);
                                  });
}

void ADBreakUI::CloseAd(bool withDiamonds, bool success)
{
    // Diamonds need both the offer and a successful advert; a failed one still ends the break,
    // without a reward.
    FadeOut(withDiamonds && success);
}

void ADBreakUI::CancelChoice()
{
    if (timerDelayDiamondChose) timerDelayDiamondChose->Cancel();
    timerDelayDiamondChose.reset();
}

void ADBreakUI::OnClickDiamond()
{
    // Stops the countdown first, so it can't ask for the advert a second time.
    CancelChoice();
    OpenAd(true);
}

void ADBreakUI::OnClickAds()
{
    // Without the countdown no advert cuts into the purchase; a BecomeVip event then fades the
    // break out.
    CancelChoice();
    if (IAPManager* iap = IAPManager::Instance()) iap->BuyNoAds(true);
    AnalyticsEvents::RecordIapNoAdPopupClick();
}

void ADBreakUI::FadeOut(bool grantDiamonds)
{
    // The advert's end, the start watch and BecomeVip can each arrive, so only the first may grant
    // and fade.
    if (m_fadingOut) return;
    m_fadingOut = true;
    CancelChoice();
    if (m_advertWatch) m_advertWatch->Cancel();
    m_advertWatch.reset();
    if (grantDiamonds && adBreakUIData && adBreakUIData->ShowDiamond)
    {
        // Credited and saved before the diamonds are thrown at the boss: they only show it, and a game killed
        // while they fly keeps them.
        PlayerAccount::Get().Grant("reward.ad_break", Diamonds);
        if (AdHooks::ThrowDiamondsAtBoss()) AdHooks::ThrowDiamondsAtBoss()();
    }
    if (btnsConObj) btnsConObj->SetActive(false);
    const engine::Ref<ADBreakUI> self(this);
    // Ends a fade-in still running, which would pull alpha up while this one pulls it down. The
    // new fade starts from the current alpha, so leaving at 0.4 shows no jump.
    engine::Tweens::Kill(openAdTween);
    engine::Tweens::To<float>([self] { return self && self->canvasGroup ? self->canvasGroup->alpha : 0.0f; },
                              [self](float a)
                              {
                                  if (self && self->canvasGroup) self->canvasGroup->alpha = a;
                              },
                              0.0f, 0.5f)
        .SetEase(engine::Ease::InCubic)
        .SetUpdate(true)
        .SetId(openAdTween)
        .OnComplete(
            [self]
            {
                // Stands before the test of self, so the game resumes even if the form is already
                // gone.
                engine::Time::SetTimeScale(1);
                if (self) self->Close();
            });
}

void ADBreakUI::OnClose(bool isShutdown, const framework::UserData& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    engine::Tweens::Kill(openAdTween);
    CancelChoice();
    if (m_advertWatch) m_advertWatch->Cancel();
    m_advertWatch.reset();
    // The hook is shared, so it is emptied here to keep a later advert's end from reaching this
    // closed form.
    AdHooks::OnCloseAd() = nullptr;
    adBreakUIData.reset();
}

} // namespace Quindle
