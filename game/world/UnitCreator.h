// The one factory of world units: spawns by asset id from the pools, hands each unit the world it lives in,
// places, grows in, and registers it with that world.
#pragma once

#include "engine/math/Vector.h"
#include "game/core/Singleton.h"
#include "game/economy/BuildingModel.h"

namespace engine
{
class Transform;
}

namespace Quindle
{

class Building;
class EffectBase;
class PoolPrefabBase;
class PrefabPoolManager;
class TUnit;
class World;

class UnitCreator : public Singleton<UnitCreator>
{
public:
    // The effect placed where a building grows in.
    static constexpr int UnlockEffectAssetId = 12005;
    static constexpr float GrowSeconds = 0.5f;

    // The world the units made now live in (none outside a level).
    World* world = nullptr;
    bool HasEffect = true;

    // Null when the asset has no pool (logged by the pools).
    TUnit* CreateUnit(int assetId, engine::Transform* parent, engine::Vector3 position, engine::Vector3 eular,
                      engine::Vector3 scale = {1, 1, 1}, bool local = false, bool anim = false);
    template <typename T>
    T* CreateUnit(int assetId, engine::Transform* parent, engine::Vector3 position, engine::Vector3 eular,
                  engine::Vector3 scale = {1, 1, 1}, bool local = false, bool anim = false)
    {
        return dynamic_cast<T*>(CreateUnit(assetId, parent, position, eular, scale, local, anim));
    }
    // Places the building as its level's layout says. A building id the layout lacks is logged and null.
    Building* CreateBuilding(const BuildingData& data, engine::Transform* parent, bool local, bool anim);
    // An effect at the parent's origin; effects are not registered and go back to their pool by themselves.
    EffectBase* CreateEffect(int assetId, engine::Transform* parent);

    // The pools (the framework object's pool manager).
    static PrefabPoolManager* Pools();

private:
    // Spawns from the pools with the world handed over before the unit hears of its spawn.
    PoolPrefabBase* Spawn(int assetId) const;
    static void GrowIn(engine::Transform& t, engine::Vector3 scale);
};

} // namespace Quindle
