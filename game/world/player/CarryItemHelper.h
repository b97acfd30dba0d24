// A carrier's goods: the front stack (bottom first) standing in the hands and the back stack in the basket.
// It decides what fits, flies new items into place in order, bends the stack while the carrier runs, hands
// items out by kind or by order, and mirrors the player's goods in the inventory.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"

namespace engine
{
class Animator;
class Transform;
} // namespace engine

namespace Quindle
{

class DRItem;
class ReceiveItem;
class ResourceItem;
enum class ItemCollectType;

class CarryItemHelper : public engine::Component
{
public:
    static constexpr int BossCapacity = 10;
    static constexpr int StackCDms = 100;
    static constexpr int ReceiveCDms = 10;
    static constexpr int backCarryMaxHeight = 10;
    static constexpr float itemGapDistance = 0.03f;
    static constexpr int LandEffectAssetId = 12004;

    std::vector<engine::Ref<ResourceItem>> resourceItems;
    std::vector<engine::Ref<ResourceItem>> backResourceItems;
    engine::Ref<engine::Transform> liftPoint;
    engine::Ref<engine::Transform> backCarryPoint;
    engine::Ref<engine::Animator> liftPointAnimator;
    std::int64_t startTimeStamp = 0;
    bool moving = false;
    bool leaning = false;

    int capacity() const { return m_capacity; }
    void SetCapacity(int n) { m_capacity = n; }
    int resourceCount() const { return static_cast<int>(resourceItems.size() + backResourceItems.size()); }
    bool full() const { return resourceCount() >= m_capacity; }

    void Init();
    void InitItems();
    bool AddItem(ResourceItem& item, bool ignoreCapcity);
    ResourceItem* ReduceStackItem(ItemCollectType collectType);
    ReceiveItem* ReduceReceiveItem(const DRItem& row);
    ResourceItem* RemoveOrderItemById(const std::vector<const DRItem*>& orderItems);
    bool HasOrderItem(const std::vector<const DRItem*>& orderItems) const;
    void ClearItems(bool clearData);
    void Move();
    void Stop();
    engine::Vector3 GetBackResourceItemPosition(int index) const;

    virtual bool IsCanAddItem(ResourceItem& item)
    {
        (void)item;
        return true;
    }
    virtual void AddItemInProxy(ResourceItem& item);
    virtual void TakeItemFromProxy(ResourceItem& item);
    virtual void MoveItemToPosition(ResourceItem& item);
    virtual engine::Vector3 GetResourceItemPosition(int index) const;
    // Whether this helper keeps its goods in the player's inventory (the player's own stack).
    virtual bool KeepsInventory() const { return true; }

    // The lean of front item 1 (degrees, -180..180).
    float LeanAngle() const;

protected:
    void Detach(ResourceItem& item);
    void LayOut();
    engine::Routine MoveItem(engine::Ref<ResourceItem> item);
    engine::Routine LeanFromAngleToAngle(float to);
    engine::Routine LeanToAngle(float angle);
    void MoveBackItem(ResourceItem& item, int index);

    int m_capacity = BossCapacity;
    engine::RoutineHandle m_lean;
};

// The automatic porters' stack: on a cart in two columns when they push one, one kind of goods at a time,
// nothing in the inventory.
class AICarryItemHelper : public CarryItemHelper
{
public:
    enum class CarryType
    {
        None = 0,
        CarItem = 1,
        OtherItem = 2,
    };
    CarryType carryType = CarryType::None;
    // Whether the porter pushes a cart (asked of the porter).
    std::function<bool()> isPushCart;

    CarryType _CarryType() const { return carryType; }
    void ReFreshAllResPos();
    void ClearCarryType() { carryType = CarryType::None; }
    static bool IsResCarItem(const ResourceItem& item);

    bool IsCanAddItem(ResourceItem& item) override;
    void AddItemInProxy(ResourceItem&) override {}
    void TakeItemFromProxy(ResourceItem&) override {}
    void MoveItemToPosition(ResourceItem& item) override;
    engine::Vector3 GetResourceItemPosition(int index) const override;
    bool KeepsInventory() const override { return false; }
};

} // namespace Quindle
