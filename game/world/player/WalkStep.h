// One fixed step of walking by the joystick's velocity, shared by the character and its vehicles: a short
// ray ahead stops it at walls, and it turns to face where it goes.
#pragma once

#include "engine/math/Vector.h"

namespace engine
{
class Transform;
}

namespace Quindle
{

class Boss;

// The factor the velocity is scaled by: slower in fields, faster with the speed buff.
float WalkFactor(const Boss& boss, float speedRate);
// Moves `t` by factor x (velocity / 200) in the ground plane unless a solid collider is within a unit ahead.
void WalkStep(engine::Transform& t, engine::Vector2 velocity, float factor);

} // namespace Quindle
