// The walking rule.
#include "game/world/player/WalkStep.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/world/player/Boss.h"
#include "game/world/player/BossContorl.h"
#include "game/world/player/PlayerBuffHelper.h"

namespace Quindle
{

float WalkFactor(const Boss& boss, float speedRate)
{
    const BossContorl* c = boss.bossContorl.Get();
    // Harvesting or hunting takes a flat 0.4 of the rate and leaves the speed buff out.
    if (c && (c->GetSpState(BossSpState::HarvestState) || c->GetSpState(BossSpState::HuntState)))
        return speedRate * 0.4f;
    return speedRate *
           (speedRate + PlayerBuffHelper::GetBuffValueType(boss.world(), PlayerBuffType::BossSpeed));
}

void WalkStep(engine::Transform& t, engine::Vector2 velocity, float factor)
{
    // The joystick's y becomes the world's z. A velocity of (200, 0) gives one unit along x per
    // call, before the factor.
    const engine::Vector3 dir{velocity.x / 200, 0, velocity.y / 200};
    // The ray leaves from knee height: the ground itself is no wall.
    const engine::Vector3 from = t.GetPosition() + engine::Vector3{0, 0.5f, 0};
    // The ray is one unit long whatever the step length. A blocked character stays put but still
    // turns below.
    if (dir.SqrMagnitude() > 1e-12f && !engine::Physics::Raycast(from, dir, 1))
        t.SetPosition(t.GetPosition() + dir * factor);
    // x comes first in atan2, so heading 0 faces +z and (100, 0) gives 90 degrees. A released
    // stick keeps the last facing.
    if (velocity.SqrMagnitude() > 1e-8f)
        t.SetLocalEulerAngles({0, std::atan2(velocity.x, velocity.y) * engine::Mathf::Rad2Deg, 0});
}

} // namespace Quindle
