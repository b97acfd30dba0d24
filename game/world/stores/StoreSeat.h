// The restaurant's furniture: a seat holds one diner and lets the player's character serve that diner by
// standing at it; a table only changes its look with the store level.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/world/kernel/Building.h"
#include "game/world/kernel/UnitRole.h"

namespace Quindle
{

class Diner;

// The look of a seat or a table at a store level: one of its models, the store level row's.
void ShowStoreModel(const std::vector<engine::Ref<engine::GameObject>>& models, int storeLevel);

class StoreSeat : public Building
{
public:
    engine::Ref<engine::Transform> ServePosition;
    engine::Ref<engine::Transform> SitPosition;
    engine::Ref<engine::Transform> EffectPosition;
    std::vector<engine::Ref<engine::GameObject>> Models;
    RoleRef<Diner> CustomerOnSeat;
    bool ServedByBoss = false;

    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void Upgrade(int storeLevel);

    void TriggerEnter(engine::Collider& other) override;
    void TriggerStay(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;
};

class StoreTable : public Building
{
public:
    std::vector<engine::Ref<engine::GameObject>> Models;
    engine::Ref<engine::Transform> EffectPosition;

    void OnSpawn(PrefabPoolManager& ppm) override;
    void Upgrade(int storeLevel);
};

} // namespace Quindle
