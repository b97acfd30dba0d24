// The treasure box button: its countdown, its ready look and its award.
#include "game/meta/treasurebox/TreasureBoxButton.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "game/localization/GameText.h"
#include "game/meta/rewards/FreeAward.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/MessageManager.h"
#include "game/world/kernel/RewardedPropsManager.h"

namespace Quindle
{

// Runs the free award's cycle of waiting and being ready. BeginCountDown registers an
// AwardBoxInterval event with RewardedPropsManager; its first callback updates the time left and
// its second makes the box ready. OnClick then spends the box and gives FreeAward a callback that
// begins the next countdown. OnEnable starts nothing until Arm has been called.
std::string TreasureBoxButton::CountDownText(float secondsLeft)
{
    // Rounded down and held at zero: 119.5 gives 119 and reads 01:59, while -0.3 gives 00:00.
    const int whole = std::max(0, static_cast<int>(std::floor(secondsLeft)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

void TreasureBoxButton::Arm(bool shown)
{
    // The slot calls this on each refresh; only the first call counts.
    if (m_armed) return;
    m_armed = true;
    // A button already showing had its OnEnable before it was armed, so the first showing is made
    // up for here.
    if (shown) Shown();
}

void TreasureBoxButton::OnEnable()
{
    if (m_armed) Shown();
}

void TreasureBoxButton::Shown()
{
    AnalyticsEvents::RecordFreeBoxEnterShow("true");
    BeginCountDown();
}

void TreasureBoxButton::OnDisable()
{
    // Removing the event is what lets the next showing start afresh, since BeginCountDown returns
    // early while one is active.
    if (RewardedPropsManager::HasInstance())
        RewardedPropsManager::Instance()->UnregistRewardedPropsEvent(
            RewardedPropsEventType::AwardBoxInterval);
}

void TreasureBoxButton::SetCountingLook(bool counting)
{
    if (engine::GameObject* g = m_CountDownBg.Get()) g->SetActive(counting);
    if (engine::GameObject* g = m_CountDownBar.Get()) g->SetActive(counting);
    if (engine::GameObject* g = m_UIFrame.Get()) g->SetActive(!counting);
}

void TreasureBoxButton::BeginCountDown()
{
    RewardedPropsManager* props = RewardedPropsManager::Instance();
    // A countdown already running is left as it is, neither restarted nor reset.
    if (!props || props->IsRewardedPropsEventActive(RewardedPropsEventType::AwardBoxInterval)) return;
    m_CanUseBox = false;
    SetCountingLook(true);
    const float full = props->GetTimeForType(RewardedPropsEventType::AwardBoxInterval);
    m_secondsLeft = full;
    if (engine::ui::Text* t = m_CountText.Get()) t->SetText(CountDownText(full));
    // The manager keeps these callbacks, so they go through a Ref and do nothing once the button
    // is gone.
    const engine::Ref<TreasureBoxButton> self(this);
    props->RegistRewardedPropsEvent(
        RewardedPropsEventType::AwardBoxInterval,
        [self](float secondsLeft, float)
        {
            TreasureBoxButton* b = self.Get();
            if (!b) return;
            b->m_secondsLeft = secondsLeft;
            if (engine::ui::Text* t = b->m_CountText.Get()) t->SetText(CountDownText(secondsLeft));
        },
        [self]
        {
            TreasureBoxButton* b = self.Get();
            if (!b) return;
            b->m_CanUseBox = true;
            b->m_secondsLeft = 0;
            b->SetCountingLook(false);
        });
}

void TreasureBoxButton::OnClick()
{
    AnalyticsEvents::RecordFreeBoxEnterClick(m_CanUseBox ? "false" : "true");
    if (!m_CanUseBox)
    {
        // Waiting: the player is told for how long (not while the last award's result is still showing).
        const RewardedPropsManager* props =
            RewardedPropsManager::HasInstance() ? RewardedPropsManager::Instance() : nullptr;
        if (props && props->IsRewardedPropsEventActive(RewardedPropsEventType::AwardBoxInterval))
            MessageManager::Instance().Toast(GameText::Format(WaitText, CountDownText(m_secondsLeft)));
        return;
    }
    // Spent: a second tap before the result dialog is done gives nothing more.
    m_CanUseBox = false;
    const engine::Ref<TreasureBoxButton> self(this);
    // Until the callback comes the box is neither ready nor counting, so a tap in between gives no
    // award and no toast.
    FreeAward::Give(
        [self]
        {
            if (TreasureBoxButton* b = self.Get()) b->BeginCountDown();
        });
}

} // namespace Quindle
