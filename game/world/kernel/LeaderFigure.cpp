// A leader figure's greeting and its screen.
#include "game/world/kernel/LeaderFigure.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/UIServices.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

// Plays a greeting while the player stands near the figure and opens an upgrade form once the wait
// is over. The timing lives in LoadingTrigger: each override calls its base first, which starts,
// cancels or counts the wait, and then adds the animation or the form. Subclasses supply the form,
// its data and the arrival animation.
void LeaderFigure::OnSpawn(PrefabPoolManager& ppm)
{
    LoadingTrigger::OnSpawn(ppm);
    // Stops tweens left on the transform from an earlier use of the pooled object.
    engine::DOKill(GetTransform());
}

void LeaderFigure::TriggerEnter(engine::Collider& other)
{
    LoadingTrigger::TriggerEnter(other);
    // The base filters by tag only for itself, so the check is repeated here; otherwise a passing
    // worker would start the animation.
    if (other.GetGameObject().CompareTag("Player"))
        if (engine::Animator* a = animator.Get()) a->CrossFade(ArriveState(), 0.5f, 0);
}

void LeaderFigure::TriggerExit(engine::Collider& other)
{
    LoadingTrigger::TriggerExit(other);
    if (other.GetGameObject().CompareTag("Player"))
        if (engine::Animator* a = animator.Get()) a->CrossFade("Idle", 0.5f, 0);
}

void LeaderFigure::TriggerComplete()
{
    LoadingTrigger::TriggerComplete();
    if (framework::UIManager* ui = UIServices::UI())
        UIComponentExtend::OpenUIForm(*ui, UpgradeForm(), UpgradeData(), true);
}

} // namespace Quindle
