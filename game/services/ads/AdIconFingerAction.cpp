// The wagging finger.
#include "game/services/ads/AdIconFingerAction.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"

namespace Quindle
{

// Shows a finger that wags in rounds for as long as the component is enabled. OnEnable() hides the
// finger and starts Wag(), which waits, shows it, plays the tween and hides it again once the
// tween's OnKill has cleared m_wagging.
void AdIconFingerAction::OnEnable()
{
    StopAllRoutines();
    if (engine::Transform* f = finger.Get())
    {
        engine::DOKill(*f);
        f->GetGameObject().SetActive(false);
    }
    StartRoutine(Wag());
}

void AdIconFingerAction::OnDisable()
{
    if (engine::Transform* f = finger.Get()) engine::DOKill(*f);
}

engine::Routine AdIconFingerAction::Wag()
{
    const engine::Ref<AdIconFingerAction> self(this);
    for (;;)
    {
        co_await engine::WaitForSeconds(WaitSeconds);
        engine::Transform* f = finger.Get();
        if (!f) continue;
        f->SetLocalEulerAngles({0, 0, 0});
        f->GetGameObject().SetActive(true);
        // Set before the tween starts, because the wait below ends as soon as it is false. Ten
        // loops of 0.4 seconds last 4, so a round takes about 14 seconds.
        m_wagging = true;
        // The tween may end after this component (the icon hidden mid-wag): it reaches it only while it
        // lives.
        engine::DOLocalRotate(*f, {0, 0, -13}, 0.4f)
            .SetLoops(10, engine::LoopType::Yoyo)
            .OnKill(
                [self]
                {
                    if (self) self->m_wagging = false;
                });
        co_await engine::WaitUntil([this] { return !m_wagging; });
        if (engine::Transform* shown = finger.Get()) shown->GetGameObject().SetActive(false);
    }
}

} // namespace Quindle
