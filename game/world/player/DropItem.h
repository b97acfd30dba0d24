// Loose pickups that workers drop: touching one gives its value (cash or diamonds) after a short flight, or
// hands its goods item to the character.
#pragma once

#include "engine/core/Object.h"
#include "game/world/kernel/TUnit.h"

namespace Quindle
{

class Building;
class ResourceItem;

class DropItem : public TUnit
{
public:
    static constexpr int PickSoundId = 2023;
    engine::Ref<engine::Collider> collider;
    engine::Ref<Building> workerOwner;
    int ItemValue = 0;

    void OnInit(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void InitItem(int value);
    void SuccesShowItem();
    void SetWorkerOwner(Building* worker);
    Building* WorkerOwner() const;
    void TriggerEnter(engine::Collider& other) override;
    virtual void OnTriggerPlayerEnter();

protected:
    // The unit that flies to the character, and what is credited a second after the touch.
    void OnRewarded(int flyAssetId, bool diamonds);
    void CreatAssetFlyToBoss(int assetId);
};

class DropCoin : public DropItem
{
public:
    void OnTriggerPlayerEnter() override;
};

class DropGold : public DropItem
{
public:
    void OnTriggerPlayerEnter() override;
};

class DropDiamond : public DropItem
{
public:
    void OnTriggerPlayerEnter() override;
};

class DropGood : public DropItem
{
public:
    engine::Ref<ResourceItem> DropGoodItem;
    void SetDropGood(ResourceItem& good);
    void OnTriggerPlayerEnter() override;
};

} // namespace Quindle
