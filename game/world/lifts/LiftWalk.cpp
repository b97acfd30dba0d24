// The scripted walks into and out of lift cabins.
#include "game/world/lifts/UpDownLift.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/GuideProgress.h"
#include "game/core/GuideTargets.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/services/ABTestManager.h"
#include "game/world/kernel/World.h"
#include "game/world/player/Boss.h"

namespace Quindle
{

// Moves the character into and out of cabins by tween, for the rising lift and the lift between
// floors. WalkTo builds a timed sequence and returns it, so that the calling lift can keep it and
// kill it. LeaveFloorResets runs as a walk in starts, and SettleInCabin as it ends, so the
// character is attached to the cabin before the ride.
engine::Sequence LiftWalk::WalkTo(World* world, engine::Transform& to, bool turn,
                                  std::function<void()> atStart, std::function<void()> atEnd)
{
    engine::Sequence seq = engine::Tweens::Sequence();
    World* gm = world;
    Boss* boss = gm ? gm->boss() : nullptr;
    engine::Transform* walker = gm ? gm->GetBossTransform() : nullptr;
    engine::Ref<Boss> bossRef(boss);
    // The walk begins at 1.3 seconds; the turn ends at 1.6 and the move at 2.3, where the appended
    // end callback follows. With no character to move, the end callback comes straight after this
    // one.
    seq.InsertCallback(1.3f,
                       [bossRef, atStart]
                       {
                           if (Boss* b = bossRef.Get()) b->SetVelocity({50, 0});
                           if (atStart) atStart();
                       });
    if (walker)
    {
        // Both points are read now, not when the walk begins, so a target that moves in between
        // does not change the path.
        const engine::Vector3 from = walker->GetPosition();
        const engine::Vector3 target = to.GetPosition();
        if (turn)
        {
            engine::Vector3 dir = target - from;
            dir.y = 0;
            // Height is ignored, and a horizontal distance of 0.001 or less gives no usable
            // direction, so the turn is left out.
            if (dir.SqrMagnitude() > 1e-6f)
                seq.Insert(1.3f,
                           engine::DORotateQuaternion(*walker, engine::Quaternion::LookRotation(dir), 0.3f)
                               .SetEase(engine::Ease::Linear));
        }
        seq.Insert(1.3f, engine::DOMove(*walker, target, 1).SetEase(engine::Ease::Linear));
    }
    if (atEnd) seq.AppendCallback(std::move(atEnd));
    return seq;
}

void LiftWalk::SettleInCabin(World* world, engine::Animator* doors, engine::Transform& cabinFloor)
{
    World* g = world;
    if (!g) return;
    if (doors) doors->Play("DoorClose");
    if (engine::Transform* walker = g->GetBossTransform())
    {
        // As a child of the cabin floor, the character is carried along when the cabin moves.
        walker->SetParent(&cabinFloor, true);
        if (Boss* b = g->boss()) b->SetVelocity({});
        engine::DORotateQuaternion(*walker, engine::Quaternion::LookRotation({0, 0, -1}), 0.3f);
    }
    GuideProgress::Instance().CancelGuideToLift();
}

void LiftWalk::LeaveFloorResets()
{
    UserProxy* user = ProxyManager::Get<UserProxy>();
    if (user)
    {
        user->setIsShowStarPop(false);
        user->setBoxOfCashCount(0);
        // With the home land the next floor's star dialog turns the cash this floor earned into diamonds.
        if (!ABTestManager::IsV320Homeland()) user->setCurrentEarnCoin(0);
    }
    GuideTargets::RemoveAllPoints();
}

} // namespace Quindle
