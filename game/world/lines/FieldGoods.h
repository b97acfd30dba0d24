// The goods a farm or hunt field throws out: they jump out beside the plant or animal and land on the
// player's stack, or lie on the ground as a pickup while the stack is full.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/world/kernel/ResourceItem.h"

namespace engine
{
class GameObject;
}

namespace Quindle
{

class Boss;

class PlantResourceItem : public ResourceItem
{
public:
    // The field goods of an item row: a unit of its own, so that lying goods can be picked up.
    static constexpr int AssetBase = 26000;
    static int AssetIdOf(int itemId) { return AssetBase + itemId % 1000; }

    // Lying on the ground, waiting for the player to walk over it.
    bool onGround = false;
    // The goods lying on the ground now.
    static std::vector<PlantResourceItem*> Lying();

    // Throws one piece of `row` out of `from`: it jumps half a metre, then another half, in a random
    // direction on the ground, and lands on the player's stack, or on the ground when the stack is full.
    static PlantResourceItem* Throw(const DRItem& row, engine::Vector3 from);
    // The player takes it when the stack has room (or in infinite-stack mode).
    static bool CanTake(const Boss& boss);

    void TriggerEnter(engine::Collider& other) override;
    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;

private:
    void Land();
    void Take(Boss& boss);
    void SetOnGround(bool lying);
    static std::vector<engine::Ref<PlantResourceItem>>& LyingList();
};

// Caught game: one of a few looks, chosen when it is thrown.
class Meat : public PlantResourceItem
{
public:
    std::vector<engine::Ref<engine::GameObject>> meats;
    engine::Ref<engine::GameObject> currentMeat;

    void OnSpawn(PrefabPoolManager& ppm) override;
};

} // namespace Quindle
