// The timed interstitial's warning.
#include "game/services/forms/UIAdExpV512.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/Constant.h"
#include "game/services/ads/AdHooks.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/forms/NoAdsOfferMotion.h"
#include "game/services/forms/TableTexts.h"
#include "game/services/purchases/IAPManager.h"

namespace Quindle
{

// Shows the warning in one of two forms and runs the caller's action when it closes. Exp1 counts
// down and closes itself; Exp2 stops game time and waits for a close button, which works only
// after a delay. In both, the no-ads offer slides in and then repeats its motion through a timer
// that ShowOffer renews. OnClose undoes all of this, so the timers, tweens and time scale must not
// outlive the form.
std::vector<engine::ui::Button*> UIAdExpV512::CloseButtons() const
{
    std::vector<engine::ui::Button*> out;
    for (const auto& b : {BtnClose, BtnClose1, BtnClose2})
        if (engine::ui::Button* button = b.Get()) out.push_back(button);
    return out;
}

void UIAdExpV512::OnOpen(const framework::UserData& userData)
{
    UGuiForm::OnOpen(userData);
    if (const TableTexts* texts = GetComponent<TableTexts>()) texts->Apply();
    const auto* data = framework::UserDataAs<UIAdExpV512Data>(userData);
    m_data = data ? std::optional<UIAdExpV512Data>(*data) : std::nullopt;
    // Opening without data falls back to the countdown form, and OnClose then has no action to
    // run.
    const AdExpV512Type type = m_data ? m_data->type : AdExpV512Type::Exp1;
    if (ExpObj1) ExpObj1->SetActive(type == AdExpV512Type::Exp1);
    if (ExpObj2) ExpObj2->SetActive(type == AdExpV512Type::Exp2);
    if (type == AdExpV512Type::Exp2)
    {
        // The hook may be unset, so it is tested first; the second pair of parentheses calls the
        // function it holds.
        if (AdHooks::StopBossMoving()) AdHooks::StopBossMoving()();
        // The close buttons take taps only after a moment, so that a tap meant for the game does not close
        // the warning unseen.
        for (engine::ui::Button* button : CloseButtons())
            button->onClick.RemoveAllListeners();
        if (engine::Engine* e = engine::Engine::Current())
        {
            engine::TimerService::Options options;
            // Real time is needed because the time scale drops to 0 below; a timer on game time
            // would never fire and the buttons would stay dead.
            options.realTime = true;
            options.owner = this;
            const engine::Ref<UIAdExpV512> self(this);
            m_armTimer = e->Timers().Register(
                CloseButtonsDelay,
                [self]
                {
                    if (self) self->ArmCloseButtons();
                },
                options);
        }
        AnalyticsEvents::RecordNonBreakPopShow();
        engine::Time::SetTimeScale(0);
    }
    else
    {
        StartRoutine(CountDown());
    }
    AddEventListener(
        Constant::Event::BecomeVip,
        [self = engine::Ref<UIAdExpV512>(this)](const EventArgList&)
        {
            // The purchase button does not close the form itself; this event does, once the player
            // becomes a VIP.
            if (self) self->Close();
        },
        "UIAdExpV512.BecomeVip");
    if (engine::ui::RectTransform* offer = rectTransf.Get())
    {
        const engine::Ref<UIAdExpV512> self(this);
        NoAdsOfferMotion::SlideIn(*offer, shakeIcon.Get(), hideVect2, showVect2, true,
                                  [self]
                                  {
                                      if (self) self->ShowOffer();
                                  });
    }
}

void UIAdExpV512::ArmCloseButtons()
{
    const engine::Ref<UIAdExpV512> self(this);
    for (engine::ui::Button* button : CloseButtons())
        button->onClick.AddListener(
            [self]
            {
                if (self) self->Close();
            });
}

// Each run registers the next one, so a single pending timer exists at a time and cancelling
// DelayShowTimer ends the chain. The chain also ends by itself when the offer or the engine is
// gone.
void UIAdExpV512::ShowOffer()
{
    engine::ui::RectTransform* offer = rectTransf.Get();
    if (!offer) return;
    NoAdsOfferMotion::Show(*offer, shakeIcon.Get(), showVect2, true);
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    engine::TimerService::Options options;
    options.realTime = true;
    options.owner = this;
    const engine::Ref<UIAdExpV512> self(this);
    DelayShowTimer = e->Timers().Register(
        OfferRepeatSeconds,
        [self]
        {
            if (self) self->ShowOffer();
        },
        options);
}

// Shows 5S down to 1S, each for one second, so the form closes five seconds after the countdown
// starts. It waits in game time, which this form type leaves running.
engine::Routine UIAdExpV512::CountDown()
{
    for (int left = 5; left >= 1; --left)
    {
        if (TxtCD) TxtCD->text = std::to_string(left) + "S";
        co_await engine::WaitForSeconds(1);
    }
    Close();
}

void UIAdExpV512::OnIAPGuideBtnClick()
{
    if (IAPManager* iap = IAPManager::Instance()) iap->BuyNoAds(true);
    AnalyticsEvents::RecordNonBreakNoAdClick();
}

void UIAdExpV512::OnClose(bool isShutdown, const framework::UserData& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    const std::optional<UIAdExpV512Data> data = std::move(m_data);
    // A moved-from optional still counts as holding a value, so it is cleared explicitly.
    m_data.reset();
    if (m_armTimer) m_armTimer->Cancel();
    m_armTimer.reset();
    if (DelayShowTimer) DelayShowTimer->Cancel();
    DelayShowTimer.reset();
    if (engine::ui::RectTransform* offer = rectTransf.Get()) NoAdsOfferMotion::Stop(*offer, shakeIcon.Get());
    engine::Time::SetTimeScale(1);
    // Runs last, from the local copy, when time flows again and the timers are gone, so the action
    // may open this form anew without its fresh state being wiped here.
    if (data && data->OnCloseAction) data->OnCloseAction();
}

} // namespace Quindle
