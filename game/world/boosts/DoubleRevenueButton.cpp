// The double-revenue button: its states, its payment, its timers and its guide hand.
#include "game/world/boosts/DoubleRevenueButton.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/setting/SettingManager.h"
#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/services/ABTestManager.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/world/boosts/DoubleRevenueSlot.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/kernel/WorldMember.h"

namespace Quindle
{

namespace
{
// Runs the offer as a cycle of states driven by ChangeState: Start waits for a request, Using
// shows the toast and then counts the boost down, End counts the rest down and leads back to
// Start. UseDoubleRevenue settles the payment and reaches Using through Begin. The countdowns are
// registered with RewardedPropsManager, whose callbacks write the time and make the next change of
// state. Timer, advert and countdown callbacks hold a checked reference to the button, so they do
// nothing once it is gone.
constexpr float FrameSeconds = 0.08f;

WorldMainForm* MainForm(const engine::Component& part)
{
    World* gm = WorldOf(part);
    return gm ? gm->mainform : nullptr;
}
void SetActive(const engine::Ref<engine::GameObject>& obj, bool active)
{
    if (engine::GameObject* o = obj.Get()) o->SetActive(active);
}
void SetActive(const engine::Ref<engine::ui::Graphic>& g, bool active)
{
    if (engine::ui::Graphic* o = g.Get()) o->GetGameObject().SetActive(active);
}
} // namespace

bool DoubleRevenueButton::isFirstDoubleRevenue()
{
    return ProxyManager::Settings().GetBool(Constant::Config::Guide_IsFirstDoubleRevenue, true);
}

void DoubleRevenueButton::SetFirstDoubleRevenue(bool value)
{
    ProxyManager::Settings().SetBool(Constant::Config::Guide_IsFirstDoubleRevenue, value);
}

// StartCounting registers this event, not the entry into Using, so the three seconds of toast come
// before the boost's own time.
bool DoubleRevenueButton::InUse()
{
    const RewardedPropsManager* props =
        RewardedPropsManager::HasInstance() ? RewardedPropsManager::Instance() : nullptr;
    return props && props->IsRewardedPropsEventActive(RewardedPropsEventType::DoubleRevenue);
}

void DoubleRevenueButton::Awake()
{
    m_ticketChange = EventManager::EventDelegate::Bind<&DoubleRevenueButton::RefreshAdImg>(this);
}

void DoubleRevenueButton::Start()
{
    SetActive(m_DoubleToestAni, false);
    if (engine::ui::Button* b = button.Get())
    {
        const engine::Ref<DoubleRevenueButton> self(this);
        b->onClick.AddListener(
            [self]
            {
                if (DoubleRevenueButton* d = self.Get()) d->OnClick();
            });
    }
    // The state begins as None, so ChangeState's equality check doesn't drop this first change and
    // the widget gets its Start look.
    ChangeState(DoubleRevenueButtonState::Start);
    TryShowGuide();
}

void DoubleRevenueButton::OnEnable()
{
    if (!m_listening)
    {
        EventManager::Instance().AddEventListener(Constant::Event::VideoTicketChange, m_ticketChange);
        m_listening = true;
    }
    // A ticket change while the button was disabled raised no call here, so the marks are brought
    // up to date.
    RefreshAdImg();
}

void DoubleRevenueButton::OnDisable()
{
    if (m_listening)
        EventManager::Instance().RemoveEventListener(Constant::Event::VideoTicketChange, m_ticketChange);
    m_listening = false;
}

void DoubleRevenueButton::OnDestroy()
{
    OnDisable();
    if (showGuideTimer) showGuideTimer->Cancel();
    if (toastTimer) toastTimer->Cancel();
}

void DoubleRevenueButton::OnClick()
{
    UseDoubleRevenue("icon", [world = engine::Ref<World>(WorldOf(*this))]
                     { DoubleRevenueSlot::ShowDoubleGoldFloors(world.Get(), false); });
}

void DoubleRevenueButton::UseDoubleRevenue(const std::string& from, std::function<void()> action)
{
    doubleFrom = from;
    if (doubleRevenueButtonState != DoubleRevenueButtonState::Start) return;
    UserProxy* user = ProxyManager::Get<UserProxy>();
    // A held ticket is spent before the free first use is considered, the same order RefreshAdImg
    // follows for the marks: ticket, then free, then advert. With 0 tickets and the first-use flag
    // set, nothing is charged.
    if (!user || user->VideoTicket() < 1)
    {
        if (isFirstDoubleRevenue())
        {
            Begin(std::move(action), "free");
            return;
        }
        CPAdManager* ads = CPAdManager::Instance();
        if (!ads) return;
        const engine::Ref<DoubleRevenueButton> self(this);
        // The boost starts with the advert's reward; an advert that ends without it leaves the offer as it
        // was.
        ads->ShowRewardedAD(AdPlacement, {}, {}, {},
                            [self, action](const std::string&, const sdk::ads::Reward&)
                            {
                                DoubleRevenueButton* d = self.Get();
                                // Checked again because the boost may have started another way
                                // while the advert played, for instance through the pickup's
                                // StartDoubleRevenue.
                                if (!d || d->doubleRevenueButtonState != DoubleRevenueButtonState::Start)
                                    return;
                                d->Begin(action, "video");
                            },
                            {});
        return;
    }
    // A source other than "icon" is booked as the floor. The spend below captures the action by
    // reference, which relies on the callback running before TrySpend returns; the advert branch
    // copies it because its reward comes later.
    const VideoTicketTransferType source = from == "icon" ? VideoTicketTransferType::DoubleRevenueUI
                                                          : VideoTicketTransferType::DoubleRevenueFloor;
    // The boost starts inside the ticket's spend, and is saved with it.
    Rewards::TrySpend(Currency::VideoTickets, 1, source,
                      [this, &action] { Begin(std::move(action), "ad-ticket"); });
}

void DoubleRevenueButton::Begin(std::function<void()> action, const char* status)
{
    // Changing state clears the first-use flag, so by the time the click is recorded the flag can
    // no longer tell a free start; `status` carries that instead.
    ChangeState(DoubleRevenueButtonState::Using);
    if (action) action();
    AnalyticsEvents::RecordMultiplicityEarningClick(doubleFrom, status);
}

void DoubleRevenueButton::ChangeState(DoubleRevenueButtonState state)
{
    // Entering the current state again does nothing, so a second request for Using can't restart
    // the toast or the countdown.
    if (state == doubleRevenueButtonState) return;
    doubleRevenueButtonState = state;
    switch (state)
    {
    case DoubleRevenueButtonState::Start:
        SetActive(startItem, true);
        if (engine::ui::Text* t = countText.Get()) t->GetGameObject().SetActive(false);
        SetSprite(bgImage.Get(), "sbDb@2x");
        SetSprite(coinImage.Get(), "db_img@3x");
        if (engine::ui::RectTransform* r = goldRect.Get())
            r->SetAnchoredPosition({r->GetAnchoredPosition().x, 0});
        SetActive(goldenFrame, false);
        SetActive(barImage, false);
        SetActive(tagImg, true);
        RefreshAdImg();
        m_frameAnimating = true;
        break;
    case DoubleRevenueButtonState::Using:
        // The toast comes first: it reports the first-use flag to analytics, and the next call
        // clears that flag. Swapped, a first use would be recorded as a later one.
        PlayStartToast();
        SetGuideAnimaActiveFalse();
        // The shine draws on frameImage, which Build makes the same graphic as bgImage; left
        // running, it would overwrite the background that StartCounting sets.
        m_frameAnimating = false;
        break;
    case DoubleRevenueButtonState::End:
    {
        SetActive(startItem, false);
        if (engine::ui::Text* t = countText.Get()) t->GetGameObject().SetActive(true);
        SetSprite(bgImage.Get(), "sbDb@2x");
        SetSprite(coinImage.Get(), "lqdb_img@3x");
        if (engine::ui::RectTransform* r = goldRect.Get())
            r->SetAnchoredPosition({r->GetAnchoredPosition().x, 4});
        SetActive(goldenFrame, false);
        SetActive(barImage, true);
        SetSprite(barImage.Get(), "djs@3x");
        SetActive(tagImg, false);
        const engine::Ref<DoubleRevenueButton> self(this);
        if (RewardedPropsManager* props = RewardedPropsManager::Instance())
        {
            props->UnregistRewardedPropsEvent(RewardedPropsEventType::DoubleRevenueInterval);
            props->RegistRewardedPropsEvent(
                RewardedPropsEventType::DoubleRevenueInterval,
                [self](float left, float)
                {
                    if (DoubleRevenueButton* d = self.Get()) d->WriteTime(left);
                },
                [self]
                {
                    DoubleRevenueButton* d = self.Get();
                    if (!d) return;
                    // Back in Start the offer is possible again, but this doesn't slide it in;
                    // that waits for the next DoubleRevenueSlot::Show.
                    d->ChangeState(DoubleRevenueButtonState::Start);
                    d->TryShowGuide();
                });
        }
        // Slides the widget out for the rest. The slot may be asked to show meanwhile, but its
        // Show refuses until the state is Start again.
        if (DoubleRevenueSlot* slot = DoubleRevenueSlot::Of(MainForm(*this))) slot->HideAndReset();
        m_frameAnimating = false;
        break;
    }
    case DoubleRevenueButtonState::None:
        break;
    }
}

void DoubleRevenueButton::PlayStartToast()
{
    if (engine::GameObject* toast = m_DoubleToestAni.Get())
    {
        toast->SetActive(true);
        engine::Transform& t = toast->GetTransform();
        engine::Tweens::Kill(t);
        t.SetLocalScale({0.2f, 0.2f, 0.2f});
        engine::DOScale(t, 1, 0.4f).SetEase(engine::Ease::OutBack).SetTarget(t);
    }
    AnalyticsEvents::RecordMultiplicityEarningToastShow(doubleFrom, isFirstDoubleRevenue());
    if (toastTimer) toastTimer->Cancel();
    const engine::Ref<DoubleRevenueButton> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    toastTimer = engine::Engine::Current()->Timers().Register(
        ToastSeconds,
        [self]
        {
            if (DoubleRevenueButton* d = self.Get()) d->StartCounting();
        },
        options);
}

// Runs when the toast's timer ends. The state stays Using from the toast through the countdown, so
// the running look is set here and not in ChangeState; the registered event's end then moves the
// state to End.
void DoubleRevenueButton::StartCounting()
{
    SetActive(m_DoubleToestAni, false);
    SetActive(startItem, false);
    if (engine::ui::Text* t = countText.Get()) t->GetGameObject().SetActive(true);
    SetSprite(bgImage.Get(), "sbDr@2x");
    SetSprite(coinImage.Get(), "lqdb_img@3x");
    if (engine::ui::RectTransform* r = goldRect.Get())
        r->SetAnchoredPosition({r->GetAnchoredPosition().x, 4});
    SetActive(goldenFrame, true);
    SetActive(barImage, true);
    SetSprite(barImage.Get(), "djs@3x");
    SetActive(tagImg, false);
    RewardedPropsManager* props = RewardedPropsManager::Instance();
    if (!props) return;
    const engine::Ref<DoubleRevenueButton> self(this);
    props->UnregistRewardedPropsEvent(RewardedPropsEventType::DoubleRevenue);
    props->RegistRewardedPropsEvent(
        RewardedPropsEventType::DoubleRevenue,
        [self](float left, float)
        {
            if (DoubleRevenueButton* d = self.Get()) d->WriteTime(left);
        },
        [self]
        {
            if (DoubleRevenueButton* d = self.Get()) d->ChangeState(DoubleRevenueButtonState::End);
        });
    // Fills the label at once, so it doesn't show old text until the first tick.
    WriteTime(props->GetTimeForType(RewardedPropsEventType::DoubleRevenue));
}

void DoubleRevenueButton::WriteTime(float secondsLeft) const
{
    engine::ui::Text* t = countText.Get();
    if (!t) return;
    // Fractions are cut off and negatives become zero: 119.6 gives 119 and "01:59", -0.2 gives
    // "00:00".
    const int whole = secondsLeft > 0 ? static_cast<int>(secondsLeft) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    t->SetText(text);
}

void DoubleRevenueButton::RefreshAdImg(const EventArgList&)
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const bool tickets = user && user->VideoTicket() >= 1;
    SetActive(ticketImg, tickets);
    // With no ticket and the first use still free, neither mark shows; with a ticket, the advert
    // mark gives way to it.
    SetActive(adImg, !tickets && !isFirstDoubleRevenue());
}

bool DoubleRevenueButton::GuideShowing() const
{
    const engine::ui::RectTransform* hand = guideHand.Get();
    return hand && hand->GetGameObject().ActiveSelf();
}

void DoubleRevenueButton::TryShowGuide()
{
    engine::ui::RectTransform* hand = guideHand.Get();
    // With the guide switched off by the test, the hand is hidden and no new timer is set, so this
    // path doesn't repeat itself.
    if (!ABTestManager::IsDoubleRevenueGuiding())
    {
        if (hand) hand->GetGameObject().SetActive(false);
        return;
    }
    const framework::SettingManager& settings = ProxyManager::Settings();
    const RewardedPropsManager* props =
        RewardedPropsManager::HasInstance() ? RewardedPropsManager::Instance() : nullptr;
    // The hand needs a bought transportation, no unlocked skin still waiting for a first purchase,
    // and no doubleRevenueProps set. With HasUnlockedSkin true and HasBoughtSkinBefore false it
    // isn't shown; once a skin is bought that bar is lifted.
    const bool show = settings.GetBool(Constant::Setting::HasBoughtTransportationBefore) &&
                      !(!settings.GetBool(Constant::Setting::HasBoughtSkinBefore) &&
                        settings.GetBool(Constant::Setting::HasUnlockedSkin)) &&
                      !(props && props->doubleRevenueProps);
    if (show && hand)
    {
        hand->GetGameObject().SetActive(true);
        engine::Tweens::Kill(*hand);
        hand->SetAnchoredPosition({-36, -36});
        const engine::Ref<engine::ui::RectTransform> handRef(hand);
        // Twenty passes of half a second make ten seconds; the even count brings the yoyo back to
        // -36, -36 before the hand hides.
        engine::DOAnchorPos(*hand, engine::Vector2{-24, -24}, 0.5f)
            .SetEase(engine::Ease::InSine)
            .SetLoops(20, engine::LoopType::Yoyo)
            .SetTarget(*hand)
            .OnComplete(
                [handRef]
                {
                    if (engine::ui::RectTransform* h = handRef.Get()) h->GetGameObject().SetActive(false);
                });
    }
    // The next try is booked whether or not the hand was shown, so a condition met later is picked
    // up by a later try. Cancelling first keeps a single chain of timers when several callers come
    // in.
    if (showGuideTimer) showGuideTimer->Cancel();
    const engine::Ref<DoubleRevenueButton> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    showGuideTimer = engine::Engine::Current()->Timers().Register(
        GuideSeconds,
        [self]
        {
            if (DoubleRevenueButton* d = self.Get()) d->TryShowGuide();
        },
        options);
}

// ChangeState calls this on entering Using. The first-use flag is used up here however the boost
// was started, so a first boost from a ticket or the pickup also ends the free offer.
void DoubleRevenueButton::SetGuideAnimaActiveFalse()
{
    if (engine::ui::RectTransform* hand = guideHand.Get())
    {
        engine::Tweens::Kill(*hand);
        hand->GetGameObject().SetActive(false);
    }
    if (showGuideTimer) showGuideTimer->Cancel();
    if (isFirstDoubleRevenue()) SetFirstDoubleRevenue(false);
}

void DoubleRevenueButton::SetSprite(engine::ui::Graphic* graphic, const char* sprite) const
{
    // A null graphic, or one that isn't an Image, is left alone, and a sprite that isn't found
    // keeps the picture as it was.
    auto* image = dynamic_cast<engine::ui::Image*>(graphic);
    if (!image) return;
    if (engine::SpritePtr s = UIAtlasSprites::Get(sprite)) image->sprite = s;
}

void DoubleRevenueButton::Update()
{
    if (!m_frameAnimating || aniSprites.empty()) return;
    m_frameTime += engine::Time::DeltaTime();
    // Leftover time is dropped below, so one update moves at most one frame: a 0.25 s hitch
    // advances one frame, not three.
    if (m_frameTime < FrameSeconds) return;
    m_frameTime = 0;
    m_frame = (m_frame + 1) % aniSprites.size();
    SetSprite(frameImage.Get(), aniSprites[m_frame].c_str());
}

} // namespace Quindle
