// The end of a production line: goods falling off the belts pile up in a neat grid, layer on layer, up to a
// capacity; carriers standing in it are loaded one goods a physics step; while it is full its belts stop
// and a full sign floats over it. The pile is saved with the building's record.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/world/kernel/Building.h"

namespace Quindle
{

class ConveyorBelt;
class Porter;
class ResourceItem;

class Producer : public Building
{
public:
    static constexpr float itemGapDistance = 0.05f;

    int baseCapacity = 40;
    std::vector<engine::Ref<ResourceItem>> resourceItems;
    engine::Ref<engine::Transform> storageStartPoint;
    engine::Vector2 restoreArea{4, 5};
    engine::Vector3 ItemSize{1, 0, 0.8f};

    virtual int capacity() const { return baseCapacity; }
    virtual bool CheckFull();
    bool AddItem(ResourceItem& item);
    void OnItemLeave(int index);
    engine::Vector3 GetResourceItemPosition(int index) const;
    int Count() const { return static_cast<int>(resourceItems.size()); }

    void Init(const BuildingData& data, const BuildingPoolTransform& placement) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;

protected:
    void Attach(ResourceItem& item, int index);
    void CountInRecord(int itemId, int delta);
};

// The full sign over a full storage.
class ProducerFullIcon : public TUnit
{
public:
    static constexpr int AssetId = 10501;
    void OnInit(PrefabPoolManager& ppm) override;
};

class GoodsStorage : public Producer
{
public:
    // The storage-capacity upgrade of the feeding line adds this many places per level.
    static constexpr std::array<int, 4> CapacityUpgradeBonus = {0, 20, 40, 80};
    static constexpr float InfiniteStackOfferDistance = 3;

    const std::vector<engine::Ref<ConveyorBelt>>& ConveyorBelts() const { return conveyorBelts; }
    bool IsAiPorterLocked() const { return isAiPorterLocked; }
    void SetAiPorterLocked(bool locked) { isAiPorterLocked = locked; }
    bool IsFullIconShown() const { return static_cast<bool>(fullIcon); }
    const std::vector<engine::Ref<Porter>>& PortersInside() const { return portersInside; }

    int capacity() const override;
    bool CheckFull() override;
    void CheckFullPublic() { CheckFull(); }
    bool DeliverToStore(Porter& porter, const std::vector<int>& wanted);
    int GetResourceItemsCount();

    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void OnRelativeBuildingAdd(Building& b) override;
    void TriggerEnter(engine::Collider& other) override;
    void TriggerStay(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;

private:
    void OnPorterRecycle(Porter& porter);
    static Porter* CarrierOf(engine::Collider& other);

    std::vector<engine::Ref<ConveyorBelt>> conveyorBelts;
    engine::Ref<TUnit> fullIcon;
    bool isAiPorterLocked = false;
    std::vector<engine::Ref<Porter>> portersInside;
};

} // namespace Quindle
