// A free spot next to a world object (for dropping a box of cash), and the side a direction lies on.
#pragma once

#include "engine/math/Vector.h"

namespace engine
{
class Transform;
}

namespace Quindle
{

class World;

class VectorTool
{
public:
    // Left, right, forward, back along the building root's axes, 3 units out: the first direction whose
    // probe sphere (radius 1) touches nothing of the building layer and that lies on the floor's slab, clear
    // of the other unlock pads (2 units); zero when all four are taken. The radius argument is not used (the
    // callers pass 3, the built-in distance).
    // Beside `node` on the ground of `world` (none: no ground to keep to).
    static engine::Vector3 GetEmptyPlaceNearBy(const World* world, const engine::Transform& node,
                                               float radius);
    // 1 or -1 for the two sides of fwd around up, 0 when collinear.
    static float AngleDir(engine::Vector3 fwd, engine::Vector3 targetDir, engine::Vector3 up);
};

} // namespace Quindle
