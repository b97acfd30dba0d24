// Free spots and sides.
#include "game/world/VectorTool.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/Constant.h"
#include "game/world/GameManager.h"

namespace Quindle
{

// Probes a sphere of radius 1 three units away on each side, along the building root's axes when
// there is one. Returns the first free direction in those axes, not a position, or zero when all
// four are blocked.
engine::Vector3 VectorTool::GetEmptyPlaceNearBy(const engine::Transform& node, float radius)
{
    (void)radius;
    GameManager* gm = GameManager::Instance();
    const engine::Transform* root = gm ? gm->buildingRoot.Get() : nullptr;
    const int layer = Constant::Layer::BuildingLayerId();
    // A negative layer id cannot be shifted, so every layer is tested instead.
    const int mask = layer >= 0 ? (1 << layer) : engine::PhysicsWorld::AllLayers;
    for (const engine::Vector3 d : {engine::Vector3::left(), engine::Vector3::right(),
                                    engine::Vector3::forward(), engine::Vector3::back()})
    {
        const engine::Vector3 probe = node.GetPosition() + (root ? root->TransformDirection(d) : d) * 3;
        if (!engine::Physics::CheckSphere(probe, 1, mask)) return d;
    }
    return {};
}

// The sign of the triple product: fwd (0,0,1), targetDir (1,0,0) and up (0,1,0) give 1; parallel
// directions give 0.
float VectorTool::AngleDir(engine::Vector3 fwd, engine::Vector3 targetDir, engine::Vector3 up)
{
    const float dir = engine::Vector3::Dot(engine::Vector3::Cross(fwd, targetDir), up);
    return dir > 0 ? 1.0f : dir < 0 ? -1.0f : 0.0f;
}

} // namespace Quindle
