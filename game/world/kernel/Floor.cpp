// Floors, area blocks and random areas.
#include "game/world/kernel/Floor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/ProxyManager.h"
#include "game/economy/BuildingProxy.h"

namespace Quindle
{

// Controls when parts of a level are open to walk on and picks random spots within an area. A
// floor's wall is hidden once its related buildings stand and shown again on despawn, so the same
// pooled object starts its next life closed. An area block first tells BuildingProxy to drop its
// record, then recycles itself.
void Floor::OnRelativeBuildingsEnough()
{
    // With no related buildings listed there is nothing to wait for, and the wall stays as it is.
    if (relativeBuildings.empty()) return;
    if (engine::Transform* wall = airWall.Get()) wall->GetGameObject().SetActive(false);
}

void Floor::OnDeSpawn(PrefabPoolManager& ppm)
{
    Building::OnDeSpawn(ppm);
    if (engine::Transform* wall = airWall.Get()) wall->GetGameObject().SetActive(true);
}

void AreaBlock::HideAreaBlock()
{
    // The proxy is told while buildingId still belongs to this block; recycling comes last.
    if (BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>()) proxy->UnblockAreaBlock(buildingId);
    DoRecycle();
}

engine::Vector3 RandomArea::GetPosition() const
{
    const engine::Transform& t = GetTransform();
    const engine::Vector3 s = t.GetLocalScale();
    // The scale is a half-extent: a scale x of 4 gives offsets from -4 to 4, a strip 8 wide.
    const float dx = engine::Random::Range(-s.x, s.x);
    const float dz = engine::Random::Range(-s.z, s.z);
    return t.GetPosition() + t.GetRotation() * engine::Vector3{dx, 0, dz};
}

} // namespace Quindle
