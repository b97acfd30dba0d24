// Free spots and sides.
#include "game/world/pads/VectorTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/Constant.h"
#include "game/world/kernel/LevelConfig.h"
#include "game/world/kernel/World.h"
#include "game/world/pads/PriceFloor.h"

namespace Quindle
{

namespace
{
// Whether a spot, in the building root's space, is free ground for a pickup: on the floor's slab, and clear
// of the other unlock pads (a pickup there could only be reached by standing on a pad, which takes the cash).
bool FreeGround(const World& gm, const engine::Transform& node, engine::Vector3 local)
{
    constexpr float Margin = 1, PadClearance = 2;
    if (const LevelConfig* config = gm.currentLevelConfig())
        if (local.x < Margin || local.z < Margin || local.x > config->GroundSize.x - Margin ||
            local.z > config->GroundSize.y - Margin)
            return false;
    for (const auto& ref : gm.PricesFloorList())
    {
        const PriceFloor* pad = ref.Get();
        if (!pad || &pad->GetTransform() == &node || !pad->GetGameObject().ActiveInHierarchy()) continue;
        const engine::Vector3 p = gm.buildingRoot->InverseTransformPoint(pad->GetTransform().GetPosition());
        const float dx = p.x - local.x, dz = p.z - local.z;
        if (dx * dx + dz * dz < PadClearance * PadClearance) return false;
    }
    return true;
}
} // namespace

engine::Vector3 VectorTool::GetEmptyPlaceNearBy(const World* gm, const engine::Transform& node, float radius)
{
    (void)radius;
    const engine::Transform* root = gm ? gm->buildingRoot.Get() : nullptr;
    const int layer = Constant::Layer::BuildingLayerId();
    const int mask = layer >= 0 ? (1 << layer) : engine::PhysicsWorld::AllLayers;
    for (const engine::Vector3 d : {engine::Vector3::left(), engine::Vector3::right(),
                                    engine::Vector3::forward(), engine::Vector3::back()})
    {
        const engine::Vector3 probe = node.GetPosition() + (root ? root->TransformDirection(d) : d) * 3;
        if (engine::Physics::CheckSphere(probe, 1, mask)) continue;
        if (root && !FreeGround(*gm, node, root->InverseTransformPoint(probe))) continue;
        return d;
    }
    return {};
}

float VectorTool::AngleDir(engine::Vector3 fwd, engine::Vector3 targetDir, engine::Vector3 up)
{
    const float dir = engine::Vector3::Dot(engine::Vector3::Cross(fwd, targetDir), up);
    return dir > 0 ? 1.0f : dir < 0 ? -1.0f : 0.0f;
}

} // namespace Quindle
