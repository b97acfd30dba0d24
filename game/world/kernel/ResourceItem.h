// One piece of goods in the world: made by lines, moved by belts, carried in stacks, shown on shelves and
// taken by customers. It knows its item row and price, can sit on one belt and in one producer slot, and
// resets itself when it goes back to its pool.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/text/Decimal.h"
#include "game/world/kernel/TUnit.h"

namespace engine
{
class Collider;
class Renderer2D;
} // namespace engine

namespace Quindle
{

class DRItem;
class Building;
class ResourceItem;

// How goods are told apart by collect kind (the item row's type).
enum class ItemCollectType
{
    Receive = 1,   // cash and similar pickups
    Stack = 2,     // goods carried on the front stack, sold in stores
    Gear = 3,      // car parts
    BackStack = 4, // goods carried in the back basket
};

// What a belt offers the goods on it; production belts implement it.
class GoodsBelt
{
public:
    virtual ~GoodsBelt() = default;
    virtual int BeltBuildingId() const = 0;
    // The price of the belt's product at the belt's level now; -1 when no price row matches (the goods then
    // take their item row's price).
    virtual double ProductPrice() const = 0;
    // The belt forgets a unit that left it.
    virtual void OnUnitLeave(ResourceItem& unit) = 0;
};

// The belt side of goods units (plain belt units implement it too).
class GoodsOnBeltIt
{
public:
    virtual ~GoodsOnBeltIt() = default;
    virtual void SetConveyorBelt(Building* belt) = 0;
    virtual void LeaveConveyorBelt() = 0;
};

class ResourceItem : public TUnit, public GoodsOnBeltIt
{
public:
    // The look shown for golden goods (the world's golden material).
    static inline engine::MaterialPtr GoldenMaterial;

    bool inPlace = false;
    std::function<void(int)> OnLeaveProducer;
    int indexInProducer = -1;
    bool canSeeThrough = true;
    bool IsGoldenMat = false;

    void Init(const DRItem* row, Building* belt = nullptr);
    void SetInitPrice(Building* belt);
    engine::Decimal itemPrice() const;
    const DRItem* drItem() const { return m_drItem; }
    int itemId() const;
    int transformItem1Id() const;
    int transformItem2Id() const;
    int transformItem3Id() const;
    int transformItem4Id() const;
    int gearCreateProductID() const;
    ItemCollectType itemCollectType() const;
    virtual float GetItemHeight() const;

    void InitInBuilding();
    void OnCollected();
    bool IsInsideProducer() const { return indexInProducer != -1; }
    Building* conveyorBelt() const { return m_belt.Get(); }
    void SetConveyorBelt(Building* belt) override;
    void LeaveConveyorBelt() override;
    void SetGoldenMat(bool isGold);
    const engine::Decimal& InitPrice() const { return m_InitPrice; }

    void OnInit(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;

protected:
    engine::Ref<engine::Collider> m_collider;
    engine::Ref<engine::Renderer2D> m_renderer;

private:
    const DRItem* m_drItem = nullptr;
    engine::Decimal m_InitPrice;
    engine::Ref<Building> m_belt;
    std::vector<engine::MaterialPtr> norMats;
    std::vector<engine::MaterialPtr> goldMats;
};

// A goods variant that takes one of five colours at random when it is spawned.
class MBean : public ResourceItem
{
public:
    static constexpr int ColourCount = 5;
    static const engine::Color lipsticksColor[ColourCount];
    void OnSpawn(PrefabPoolManager& ppm) override;
};

} // namespace Quindle
