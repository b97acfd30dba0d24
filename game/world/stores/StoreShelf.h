// A shelf of the shop: up to six goods of one kind on the places of its current model. The player and the
// store's porters fill it, customers empty it; its contents are saved with its building record.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/core/EventArg.h"
#include "game/world/kernel/Building.h"

namespace engine
{
class BillboardRenderer;
class TextRenderer2D;
} // namespace engine

namespace Quindle
{

class Porter;
class RandomArea;
class ResourceItem;

// The goods places of one model of a shelf, in slot order.
struct GoodsPositionOnShelf
{
    std::vector<engine::Ref<engine::Transform>> GoodsPoints;
};

class StoreShelf : public Building
{
public:
    static constexpr int Capacity = 6;

    engine::Ref<RandomArea> InteractiveArea;
    std::vector<engine::Ref<engine::GameObject>> Models;
    std::vector<GoodsPositionOnShelf> PositionsOnShelf;
    // The ids the shelf takes: a kind and its upgraded forms; the first one names the kind for customers.
    std::vector<int> GoodsList;
    engine::Ref<engine::GameObject> IconBubble;
    engine::Ref<engine::BillboardRenderer> GoodsIcon;
    engine::Ref<engine::Transform> NumBubble;
    engine::Ref<engine::TextRenderer2D> BubbleText;
    std::vector<engine::Ref<ResourceItem>> DisplayedGoods;
    int ModelIndex = 1;

    void OnSpawn(PrefabPoolManager& ppm) override;
    void Init(const BuildingData& data, const BuildingPoolTransform& placement) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;

    void Upgrade(int storeLevel);
    bool IsFull();
    bool IsEmpty();
    int Count();
    // Free places for this porter's goods; 0 when full or when none of the porter's goods fit the shelf.
    int GetGoodsSpace(const std::vector<int>& porterGoods);
    // Takes one carried item from the porter (at most one per 100 ms) and places it.
    void PutOnByPorter(Porter& porter);
    // The last item on the shelf, taken off it; none when empty.
    ResourceItem* RemoveByCustomer();
    // The goods kind customers see here.
    int Kind() const { return GoodsList.empty() ? 0 : GoodsList.front() % 1000; }
    // A point customers and porters stand at to use the shelf.
    engine::Vector3 InteractivePoint() const;

    void TriggerEnter(engine::Collider& other) override;
    void TriggerStay(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;

private:
    void Place(ResourceItem& item);
    void SetText();
    void OnBeltUpgraded(const EventArgList& args);
    engine::Transform* Slot(int index) const;

    bool m_listening = false;
};

} // namespace Quindle
