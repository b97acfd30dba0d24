// Every character that carries goods: the player's character, the porters and the store characters. Goods
// sit in a carry stack: a front stack in the hands and a back stack in a basket.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "game/world/kernel/TUnit.h"

namespace engine
{
class Transform;
}

namespace Quindle
{

class CarryItemHelper;
class DRItem;
class ReceiveItem;
class ResourceItem;
enum class ItemCollectType;

class Porter : public TUnit
{
public:
    // Where cash pickups start and end their flights.
    engine::Ref<engine::Transform> collectPoint;
    std::function<void(Porter&)> OnRecycleAction;
    engine::Ref<CarryItemHelper> carryItemHelper;

    CarryItemHelper* Carry() const { return carryItemHelper.Get(); }
    std::vector<engine::Ref<ResourceItem>>* resourceItems() const;

    void OnSpawn(PrefabPoolManager& ppm) override;
    void DoRecycle() override;
    virtual bool AddItem(ResourceItem& item);
    virtual ReceiveItem* ReduceReceiveItem(const DRItem& row);
    virtual ResourceItem* ReduceStackItem(ItemCollectType collectType);
    virtual void ClearItems();
};

} // namespace Quindle
