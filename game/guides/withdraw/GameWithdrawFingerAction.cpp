// The withdraw button's finger.
#include "game/guides/withdraw/GameWithdrawFingerAction.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"

namespace Quindle
{

// Shows a wiggling finger at intervals until the button is pressed once. OnEnable starts HintLoop,
// which calls Wiggle after each wait, and the wiggle's end hides the finger. PressIt stores the
// done mark, which OnEnable checks first, and stops the loop. The click listener stays from its
// first adding until OnDestroy.
void GameWithdrawFingerAction::OnEnable()
{
    if (engine::Preferences::GetInt(DoneKey, 0) == 1)
    {
        HideFinger();
        return;
    }
    // Enabling again would otherwise leave two loops running, or an old wiggle to hide the finger.
    StopAllRoutines();
    if (engine::GameObject* f = finger.Get()) engine::Tweens::Kill(f->GetTransform());
    HideFinger();
    m_loop = StartRoutine(HintLoop());
    // A negative m_listener means none is added yet, so repeated enabling does not stack
    // listeners.
    if (auto* button = GetComponent<engine::ui::Button>(); button && m_listener < 0)
    {
        const engine::Ref<GameWithdrawFingerAction> self(this);
        m_listener = button->onClick.AddListener(
            [self]
            {
                if (GameWithdrawFingerAction* action = self.Get()) action->PressIt();
            });
    }
}

void GameWithdrawFingerAction::OnDestroy()
{
    if (auto* button = GetComponent<engine::ui::Button>(); button && m_listener >= 0)
        button->onClick.RemoveListener(m_listener);
    m_listener = -1;
}

void GameWithdrawFingerAction::PressIt()
{
    engine::Preferences::SetInt(DoneKey, 1);
    engine::Preferences::Save();
    StopRoutine(m_loop);
    HideFinger();
}

engine::Routine GameWithdrawFingerAction::HintLoop()
{
    for (;;)
    {
        // The wait comes first, so the finger stays hidden for the first 10 s.
        co_await engine::WaitForSeconds(WaitSeconds);
        Wiggle();
    }
}

void GameWithdrawFingerAction::Wiggle()
{
    engine::GameObject* f = finger.Get();
    if (!f) return;
    engine::Transform& t = f->GetTransform();
    engine::Tweens::Kill(t);
    t.SetLocalEulerAngles({0, 0, 0});
    f->SetActive(true);
    const engine::Ref<GameWithdrawFingerAction> self(this);
    // Ten legs of 0.4 s take 4 s, and the even count ends back at angle 0; the finger then rests
    // about 6 s.
    engine::DOLocalRotate(t, {0, 0, WiggleDegrees}, WiggleSeconds)
        .SetLoops(WiggleTimes, engine::LoopType::Yoyo)
        .OnComplete(
            [self]
            {
                if (GameWithdrawFingerAction* action = self.Get()) action->HideFinger();
            })
        .SetTarget(t);
}

void GameWithdrawFingerAction::HideFinger()
{
    if (engine::GameObject* f = finger.Get()) f->SetActive(false);
}

bool GameWithdrawFingerAction::FingerShown() const
{
    const engine::GameObject* f = finger.Get();
    return f && f->ActiveSelf();
}

} // namespace Quindle
