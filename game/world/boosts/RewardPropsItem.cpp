// Reward pickups: the idle motion of their model and their exit.
#include "game/world/boosts/RewardPropsItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Quindle
{

// Keeps a pickup's model spinning and bobbing while it is spawned, and shrinks the pickup before
// it is really recycled. DoRecycle only starts the shrinking; the base recycling follows when the
// tween completes.
void RewardPropsItem::OnSpawn(PrefabPoolManager& ppm)
{
    TUnit::OnSpawn(ppm);
    m_shrinking = false;
    StartIdleMotion();
}

void RewardPropsItem::StartIdleMotion()
{
    engine::Transform* model = item.Get();
    if (!model) return;
    // Old tweens are removed first, so repeated starts don't stack endless loops.
    engine::Tweens::Kill(*model);
    engine::DORotate(*model, {0, 360, 0}, 9, engine::RotateMode::WorldAxisAdd)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetTarget(*model);
    engine::DOLocalMoveY(*model, 1, 1)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(*model);
}

void RewardPropsItem::OnDeSpawn(PrefabPoolManager& ppm)
{
    TUnit::OnDeSpawn(ppm);
    m_shrinking = false;
    if (engine::Transform* model = item.Get())
    {
        engine::Tweens::Kill(*model);
        // The bobbing can stop at any height, so the model returns to its resting height for the
        // next spawn.
        model->SetLocalPosition({0, 0.5f, 0});
    }
}

void RewardPropsItem::DoRecycle()
{
    if (recyled || m_shrinking) return;
    m_shrinking = true;
    engine::Ref<RewardPropsItem> self(this);
    engine::Transform& t = GetTransform();
    engine::Tweens::Kill(t);
    engine::DOScale(t, 0, ShrinkSeconds)
        .SetEase(engine::Ease::InBack)
        .SetTarget(t)
        .OnComplete(
            [self]
            {
                // The base version is called by name, because this override would return at once
                // while m_shrinking is set.
                if (RewardPropsItem* p = self.Get()) p->TUnit::DoRecycle();
            });
}

} // namespace Quindle
