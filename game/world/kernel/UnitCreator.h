// The one factory of world units: spawns by asset id from the pools, hands each unit the world it lives in,
// places, grows in, and registers it with that world.
#pragma once

#include <functional>
#include <map>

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

// The units a part of the world asks for without knowing them: the folder that owns each kind gives the
// creator its maker, so a belt gets its overseer and a settlement clerk its overseers' pad while the lines
// include no agent.
enum class MadeUnit
{
    BeltOverseer,     // watches a belt, made under the world's building root at the place the belt chooses
    BeltPorter,       // serves a belt from its place, made the same way
    OverseerPlatform, // a settlement clerk's overseers' pad, at a point of the clerk
    OverseerLeader,   // the overseers' leader beside it
};

// A unit made to serve a building: the building hands itself over once the unit is made (the overseer
// watches this belt, the porter serves it from where it stands).
class ServesBuilding
{
public:
    virtual ~ServesBuilding() = default;
    virtual void Serve(Building& building, engine::Vector3 position) = 0;
};

class UnitCreator : public Singleton<UnitCreator>
{
public:
    // Makes a unit of its kind under `parent` (null: where the kind belongs) at `position`, in the world the
    // creator serves now (null outside a level); null when it cannot.
    using Maker = std::function<TUnit*(UnitCreator& creator, World* world, engine::Transform* parent,
                                       engine::Vector3 position)>;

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

    // The owning folder hands its maker over as its kinds register; a later maker replaces the earlier.
    void SetMaker(MadeUnit kind, Maker maker);
    // Whether some folder makes the kind (a feature that is not there makes nothing, and is not offered).
    bool CanMake(MadeUnit kind) const;
    // Null without a maker or when the maker made nothing.
    TUnit* Make(MadeUnit kind, engine::Transform* parent, engine::Vector3 position);

    // The pools (the framework object's pool manager).
    static PrefabPoolManager* Pools();

private:
    // Spawns from the pools with the world handed over before the unit hears of its spawn.
    PoolPrefabBase* Spawn(int assetId) const;
    static void GrowIn(engine::Transform& t, engine::Vector3 scale);

    std::map<MadeUnit, Maker> m_makers;
};

} // namespace Quindle
