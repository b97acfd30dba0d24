// Making world units: spawn, place, grow in, register.
#include "game/world/kernel/UnitCreator.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/CUtilityMono.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/resources/EffectBase.h"
#include "game/resources/PrefabPoolManager.h"
#include "game/world/kernel/Building.h"
#include "game/world/kernel/Floor.h"
#include "game/world/kernel/World.h"

namespace Quindle
{

// Turns asset ids into placed units of the current world. Units and buildings share one path:
// spawn with the world handed over, set the parent, place, scale, then register with the world.
// Effects skip the handover and the registration, and kinds that other folders own go through a
// map of makers. The world member has to be set first, as buildings take their placement from it.
PrefabPoolManager* UnitCreator::Pools()
{
    return PrefabPoolManager::Instance();
}

PoolPrefabBase* UnitCreator::Spawn(int assetId) const
{
    PrefabPoolManager* pools = Pools();
    if (!pools) return nullptr;
    // The callback captures this pointer's value, so it needs nothing from the creator itself.
    World* home = world;
    return pools->Spawn(assetId,
                        [home](PoolPrefabBase& made)
                        {
                            if (home) HandWorld(made.GetGameObject(), *home);
                        });
}

void UnitCreator::GrowIn(engine::Transform& t, engine::Vector3 scale)
{
    // Starts from nothing at once, so the unit does not appear at full size first; OutBack then
    // overshoots the target scale a little before settling.
    t.SetLocalScale({0, 0, 0});
    engine::DOScale(t, scale, GrowSeconds).SetEase(engine::Ease::OutBack);
}

TUnit* UnitCreator::CreateUnit(int assetId, engine::Transform* parent, engine::Vector3 position,
                               engine::Vector3 eular, engine::Vector3 scale, bool local, bool anim)
{
    auto* unit = dynamic_cast<TUnit*>(Spawn(assetId));
    // A cast of null is null, so this also covers a spawn that failed.
    if (!unit) return nullptr;
    engine::Transform& t = unit->GetTransform();
    // The parent comes before the position, because local coordinates are measured from it.
    t.SetParent(parent, false);
    if (local)
    {
        t.SetLocalPosition(position);
        t.SetLocalEulerAngles(eular);
    }
    else
    {
        t.SetPosition(position);
        t.SetEulerAngles(eular);
    }
    if (anim)
        GrowIn(t, scale);
    else
        t.SetLocalScale(scale);
    // Registered only once placed, so whatever reacts to the arrival finds the unit at its
    // position, though a growing one is not yet at full scale.
    if (world) world->OnElementCreate(*unit);
    return unit;
}

Building* UnitCreator::CreateBuilding(const BuildingData& data, engine::Transform* parent, bool local,
                                      bool anim)
{
    // Without a world there is no layout, so this ends in the error below. That message carries
    // the building id, while the later one with the same text carries the asset id.
    const BuildingPoolTransform* placement = world ? world->GetBuildingPoolTransform(data.id) : nullptr;
    if (!placement)
    {
        // The caller decides what a missing placement means (the world controller drops the record).
        engine::Log::Error(" Create Building error,assetid= " + std::to_string(data.id));
        return nullptr;
    }
    auto* building = dynamic_cast<Building*>(Spawn(placement->AssetId));
    if (!building)
    {
        engine::Log::Error(" Create Building error,assetid= " + std::to_string(placement->AssetId));
        return nullptr;
    }
    if (dynamic_cast<Floor*>(building))
        engine::Preferences::SetInt(Constant::Setting::FloorID, placement->AssetId);
    engine::Transform& t = building->GetTransform();
    t.SetParent(parent, false);
    if (local)
    {
        t.SetLocalPosition(placement->LocalPos);
        t.SetLocalRotation(placement->LocalRotation);
    }
    else
    {
        // With local false, the layout's local values are used as world coordinates.
        t.SetPosition(placement->LocalPos);
        t.SetRotation(placement->LocalRotation);
    }
    if (anim)
    {
        GrowIn(t, placement->LocalScale);
        // The effect gets no parent, so it does not inherit the building's scale, which starts at
        // zero. Its position is set afterwards because CreateEffect leaves it at the origin.
        if (EffectBase* fx = CreateEffect(UnlockEffectAssetId, nullptr))
        {
            fx->GetTransform().SetPosition(t.GetPosition());
            fx->GetTransform().SetLocalScale({2, 2, 2});
        }
    }
    else
        t.SetLocalScale(placement->LocalScale);
    // The order counts: the building is initialised and linked before the world registers it, and
    // listeners of the event get it last, fully set up.
    building->Init(data, *placement);
    building->SetRelativeBuildings();
    if (world) world->OnElementCreate(*building);
    EventManager::Instance().NotifyEvent(Constant::Event::OnBuildingCreated, {EventArg(building)});
    return building;
}

void UnitCreator::SetMaker(MadeUnit kind, Maker maker)
{
    // An empty maker removes the kind, so the map holds only callable ones: CanMake can simply
    // count, and Make never calls an empty function.
    if (maker)
        m_makers[kind] = std::move(maker);
    else
        m_makers.erase(kind);
}

bool UnitCreator::CanMake(MadeUnit kind) const
{
    return m_makers.count(kind) != 0;
}

TUnit* UnitCreator::Make(MadeUnit kind, engine::Transform* parent, engine::Vector3 position)
{
    auto it = m_makers.find(kind);
    if (it == m_makers.end()) return nullptr;
    // A copy, so that a maker that hands over another maker as it runs does not pull itself away.
    const Maker maker = it->second;
    return maker(*this, world, parent, position);
}

EffectBase* UnitCreator::CreateEffect(int assetId, engine::Transform* parent)
{
    PrefabPoolManager* pools = Pools();
    // Spawned straight from the pools, without the world handover that Spawn adds; missing pools
    // and an asset that is not an effect both give null.
    auto* fx = pools ? dynamic_cast<EffectBase*>(pools->Spawn(assetId)) : nullptr;
    if (!fx) return nullptr;
    engine::Transform& t = fx->GetTransform();
    t.SetParent(parent, false);
    CUtility::Mono::SetIdentity(t);
    fx->Play();
    return fx;
}

} // namespace Quindle
