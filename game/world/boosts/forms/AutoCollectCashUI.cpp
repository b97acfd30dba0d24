// The automatic cash collecting offer: its drift, its panel and the way it is paid; the running countdown.
#include "game/world/boosts/forms/AutoCollectCashUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/ProxyManager.h"
#include "game/core/StringTool.h"
#include "game/core/TextId.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/services/ServiceTextIds.h"
#include "game/services/ads/ButtonAd.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/boosts/AutoCollectSlot.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/kernel/WorldScreens.h"

namespace Quindle
{

namespace
{
// Carries one offer from its drift down the screen to a single ending. Init starts the drift, and
// a tap stops it and opens the panel, whose button leads to SuccessAction or AdFailAction.
// Success, closing and a completed fall all end in Remove, where m_done lets only the first
// through. Remove destroys the object, so the return of the offer is registered with a callback
// that does not depend on it. The countdown is a separate component that counts frame time and
// tells the slot to hide it at zero.
void ShowOfferAgain(World* gm)
{
    if (AutoCollectSlot* slot = AutoCollectSlot::Of(gm ? gm->mainform : nullptr)) slot->ShowOffer();
}
} // namespace

bool AutoCollectCashUI::isFirstAutoCollectCash()
{
    // Reads as true until SuccessAction stores false, so a player with no saved setting gets the
    // free use.
    return ProxyManager::Settings().GetBool(FirstKey, true);
}

void AutoCollectCashUI::SetFirstAutoCollectCash(bool value)
{
    ProxyManager::Settings().SetBool(FirstKey, value);
}

// The button's parent is what drifts and is hidden, so the badge and its caption move together.
// Gives null when the button is missing or its parent is not a RectTransform.
engine::ui::RectTransform* AutoCollectCashUI::Holder() const
{
    engine::ui::Button* b = m_OpenAutoCollectUIBtn.Get();
    engine::Transform* parent = b ? b->GetTransform().GetParent() : nullptr;
    return parent ? dynamic_cast<engine::ui::RectTransform*>(parent) : nullptr;
}

void AutoCollectCashUI::Init(int openTime)
{
    opentime = openTime;
    m_done = false;
    if (engine::GameObject* panel = m_AutoCollectCashPanel.Get()) panel->SetActive(false);
    if (engine::ui::RectTransform* holder = Holder()) holder->GetGameObject().SetActive(true);
    if (engine::ui::Text* tip = m_TipText.Get())
        tip->SetText(StringTool::Prefixed("2 ", GameText::Get(TextId{266})));
    // The button and tween callbacks hold a Ref and test it when they run, because Remove can
    // destroy this component before they are called.
    const engine::Ref<AutoCollectCashUI> self(this);
    if (engine::ui::Button* b = m_OpenAutoCollectUIBtn.Get())
        b->onClick.AddListener(
            [self]
            {
                if (AutoCollectCashUI* ui = self.Get()) ui->OpenAutoCollectUIBtn_Onclick();
            });
    if (engine::ui::Button* b = m_CloseBtn.Get())
        b->onClick.AddListener(
            [self]
            {
                if (AutoCollectCashUI* ui = self.Get()) ui->CloseBtn_Onclick();
            });
    FallingDown();
}

// Moves the holder with two independent animations: one steady tween for the height over the whole
// fall, and one sequence for the sway and tilt. Only the first and last points give heights; those
// between lend just their x. Without a holder or points nothing drifts, and so nothing times the
// offer out.
void AutoCollectCashUI::FallingDown()
{
    engine::ui::RectTransform* holder = Holder();
    if (!holder || m_Paths.empty()) return;
    holder->SetAnchoredPosition(m_Paths.front());
    holder->SetLocalEulerAngles({0, 0, 0});
    m_falling = true;
    const engine::Ref<AutoCollectCashUI> self(this);
    // Missing the drifting button lets the offer go; it comes back after its interval.
    m_FallingTween = engine::DOAnchorPosY(*holder, m_Paths.back().y, FallSeconds)
                         .OnComplete(
                             [self]
                             {
                                 if (AutoCollectCashUI* ui = self.Get())
                                 {
                                     ui->m_falling = false;
                                     ui->Remove(true);
                                 }
                             });
    m_FallingSequence = engine::Tweens::Sequence();
    float turn = 10;
    // Starts at 1 because the holder already stands on point 0. The layout's six points make five
    // legs, tilting to 10, -10, 10, -10 and 10 degrees.
    for (std::size_t i = 1; i < m_Paths.size(); ++i)
    {
        m_FallingSequence.Append(
            engine::DOAnchorPosX(*holder, m_Paths[i].x, SwaySeconds).SetEase(engine::Ease::OutSine));
        m_FallingSequence.Join(engine::DOLocalRotate(*holder, {0, 0, turn}, TurnSeconds));
        turn = -turn;
    }
}

void AutoCollectCashUI::StopFalling()
{
    m_FallingSequence.Kill();
    m_FallingTween.Kill();
    m_falling = false;
}

void AutoCollectCashUI::OpenAutoCollectUIBtn_Onclick()
{
    // Has to come before the panel opens: if the fall ran on to its end, its completion would
    // remove the whole offer while the player is still choosing.
    StopFalling();
    if (engine::ui::RectTransform* holder = Holder()) holder->GetGameObject().SetActive(false);
    if (engine::GameObject* panel = m_AutoCollectCashPanel.Get())
    {
        panel->SetActive(true);
        engine::Transform& t = panel->GetTransform();
        // Set to zero first so that the panel grows from nothing to full size in half a second.
        t.SetLocalScale({0, 0, 0});
        engine::DOScale(t, 1, 0.5f).SetEase(engine::Ease::OutBack).SetTarget(t);
    }
    RefreshButtonAd();
    AnalyticsEvents::RecordAutoCollectClick(opentime);
    AnalyticsEvents::RecordAutoCollectPopShow(opentime);
}

// Picks the way to pay in a fixed order: a video ticket if the user has at least one, then the
// free first use, then an advert. A first-time player who holds a ticket therefore gets the ticket
// button. All three lead to the same success callback.
void AutoCollectCashUI::RefreshButtonAd()
{
    ButtonAd* button = m_UseBtn.Get();
    if (!button) return;
    const engine::Ref<AutoCollectCashUI> self(this);
    const auto success = [self]
    {
        if (AutoCollectCashUI* ui = self.Get()) ui->SuccessAction();
    };
    const auto click = [self]
    {
        if (AutoCollectCashUI* ui = self.Get()) ui->ClickAction();
    };
    const auto fail = [self]
    {
        if (AutoCollectCashUI* ui = self.Get()) ui->AdFailAction();
    };
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    if (user && user->VideoTicket() >= 1)
        button->SetTicket(VideoTicketTransferType::AutoCollectCash, success, fail, ServiceTextIds::UseTicket,
                          click);
    else if (isFirstAutoCollectCash())
        button->SetFree(success, 153, click);
    else
        button->SetAd(AdPlacement, success, {}, fail, 153, click);
}

void AutoCollectCashUI::ClickAction()
{
    AnalyticsEvents::RecordAutoCollectPopClick(opentime, "use", isFirstAutoCollectCash());
}

void AutoCollectCashUI::SuccessAction()
{
    // Guards against a success that arrives after the offer has already ended, which would start
    // auto collect a second time.
    if (m_done) return;
    // The free use is gone after any success, including one paid by ticket or advert.
    SetFirstAutoCollectCash(false);
    if (World* gm = WorldOf(*this)) gm->StartAutoCollect();
    AnalyticsEvents::RecordAutoCollectResult(opentime, true, true);
    Remove(false);
}

// Only reports; the panel stays open and m_done stays false, so the player can try again or close
// it.
void AutoCollectCashUI::AdFailAction()
{
    AnalyticsEvents::RecordAutoCollectResult(opentime, false, false);
}

void AutoCollectCashUI::CloseBtn_Onclick()
{
    if (m_done) return;
    AnalyticsEvents::RecordAutoCollectPopClick(opentime, "close", isFirstAutoCollectCash());
    // Registers the offer's return before the interstitial is asked for, so coming back does not
    // depend on that advert.
    Remove(true);
    if (CPAdManager* ads = CPAdManager::Instance()) ads->showInterstitialAD(ClosePlacement, {});
}

void AutoCollectCashUI::Remove(bool comeBack)
{
    if (m_done) return;
    // Set before anything else so that a further call, such as a close after a success, returns at
    // once and cannot register a second return.
    m_done = true;
    StopFalling();
    // The offer comes back over the world the screens show then (a later level's, maybe), not this panel's.
    if (comeBack)
        if (RewardedPropsManager* props = RewardedPropsManager::Instance())
            props->RegistRewardedPropsEvent(RewardedPropsEventType::AutoCollectMoneyShowInterval, {},
                                            [screens = engine::Ref<WorldScreens>(ScreensOf(*this))]
                                            {
                                                WorldScreens* s = screens.Get();
                                                ShowOfferAgain(s ? s->world() : nullptr);
                                            });
    // Left to the end because the screens are looked up through this component just above.
    engine::Destroy(GetGameObject());
}

void AutoCollectCashUI::OnDestroy()
{
    // Covers an object destroyed by other means than Remove, whose tweens would otherwise go on
    // driving the holder.
    StopFalling();
}

// ---- The countdown

std::string AutoCollectCountDown::Text(float secondsLeft)
{
    // Fractions are cut off and negative times become 0: 125.9 s gives 125, shown as 02:05.
    // Minutes are not wrapped into hours, so 6000 s reads 100:00.
    const int whole = secondsLeft > 0 ? static_cast<int>(secondsLeft) : 0;
    const int minutes = whole / 60;
    const int seconds = whole % 60;
    std::string out;
    if (minutes < 10) out += '0';
    out += std::to_string(minutes);
    out += ':';
    if (seconds < 10) out += '0';
    out += std::to_string(seconds);
    return out;
}

void AutoCollectCountDown::Init(float time)
{
    m_Time = time;
    m_iscountdown = true;
}

// Stops the count without telling the slot to hide it, unlike the countdown running out in Update.
void AutoCollectCountDown::Reset()
{
    m_iscountdown = false;
    m_Time = 0;
}

void AutoCollectCountDown::Update()
{
    if (!m_iscountdown) return;
    m_Time -= engine::Time::DeltaTime();
    // Written before the end is tested, so the last text shown is 00:00.
    if (engine::ui::Text* t = m_CountText.Get()) t->SetText(Text(m_Time));
    if (m_Time > 0) return;
    // Cleared before the slot is called, so the hiding is asked for once per countdown.
    m_iscountdown = false;
    m_Time = 0;
    World* gm = WorldOf(*this);
    if (AutoCollectSlot* slot = AutoCollectSlot::Of(gm ? gm->mainform : nullptr)) slot->HideCountDown();
}

} // namespace Quindle
