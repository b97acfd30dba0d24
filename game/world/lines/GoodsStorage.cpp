// Goods storages: the pile, its saved record, the full check and loading carriers.
#include "game/world/lines/GoodsStorage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRItem.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/CBeltCManagerProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/LevelPassTimerHelper.h"
#include "game/economy/UserProxy.h"
#include "game/resources/PrefabPoolManager.h"
#include "game/services/ABTestManager.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/kernel/ResourceItem.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/InfiniteStackOffer.h"
#include "game/world/player/Boss.h"
#include "game/world/player/Porter.h"

namespace Quindle
{

namespace
{
// Gives null when the item proxy or its table is not there yet, or when the id has no row, so the
// caller must check before using it.
const DRItem* ItemRow(int id)
{
    const ItemProxy* items = ProxyManager::Get<ItemProxy>();
    return items && items->ItemTables ? items->ItemTables->GetDataRow(id) : nullptr;
}

// CountInRecord only changes the record in memory; AddItem and OnItemLeave call this afterwards to
// store it.
void SaveBuildings()
{
    if (BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>()) proxy->SaveBuildingData();
}
} // namespace

// ---- The pile

engine::Vector3 Producer::GetResourceItemPosition(int index) const
{
    // The floor of 1 on both sides keeps the modulo and division below valid when the area is zero
    // or less.
    const int c = std::max(1, static_cast<int>(restoreArea.x));
    const int r = std::max(1, static_cast<int>(restoreArea.y));
    const int n = c * r;
    const int w = index % n;
    // Slots fill row by row from the far z edge, then start a new layer. With a 2 by 3 area, n is
    // 6, so index 7 gives w = 1: column 1, row factor 2, right above index 1.
    engine::Vector3 p{(ItemSize.x + itemGapDistance) * static_cast<float>(w % c), 0,
                      (ItemSize.z + itemGapDistance) * static_cast<float>(r - 1 - w / c)};
    // The height comes from the item one layer below, so goods of different heights can share a
    // pile. The first layer, or a slot with nothing under it, stays at y = 0.
    if (index >= n && index - n < static_cast<int>(resourceItems.size()))
        if (const ResourceItem* below = resourceItems[static_cast<std::size_t>(index - n)].Get())
            p.y = below->GetTransform().GetLocalPosition().y + below->GetItemHeight() + itemGapDistance;
    return p;
}

// Ties an item to its slot. indexInProducer must match the item's place in resourceItems, because
// OnItemLeave erases by that index. The callback holds a Ref and does nothing once the producer is
// gone.
void Producer::Attach(ResourceItem& item, int index)
{
    item.indexInProducer = index;
    engine::Ref<Producer> self(this);
    item.OnLeaveProducer = [self](int i)
    {
        if (Producer* p = self.Get()) p->OnItemLeave(i);
    };
}

// resourceType and resourceCount are parallel lists: entry i of one belongs to entry i of the
// other. A type that is not listed is added on a gain and ignored on a loss; a type that falls to
// 0 keeps its entry.
void Producer::CountInRecord(int itemId, int delta)
{
    BuildingData& record = buildingData();
    auto it = std::find(record.resourceType.begin(), record.resourceType.end(), itemId);
    if (it == record.resourceType.end())
    {
        if (delta <= 0) return;
        record.resourceType.push_back(itemId);
        record.resourceCount.push_back(delta);
        return;
    }
    const std::size_t i = static_cast<std::size_t>(it - record.resourceType.begin());
    // A count list shorter than the type list is padded with zeros, so the index below is valid.
    if (record.resourceCount.size() <= i) record.resourceCount.resize(i + 1, 0);
    // Gains have no upper limit here, since AddItem has already checked for room. Losses are held
    // between 0 and the capacity: a stored 12 with capacity 10 drops to 10 on a loss of one, not
    // 11.
    record.resourceCount[i] = std::clamp(record.resourceCount[i] + delta, 0,
                                         delta < 0 ? capacity() : record.resourceCount[i] + delta);
}

void Producer::Init(const BuildingData& data, const BuildingPoolTransform& placement)
{
    Building::Init(data, placement);
    resourceItems.clear();
    engine::Transform* start = storageStartPoint.Get();
    if (!start) start = &GetTransform();
    // A copy, so the loops keep their bounds even if spawning an item changes the live record.
    const BuildingData record = buildingData();
    for (std::size_t k = 0; k < record.resourceType.size(); ++k)
    {
        const DRItem* row = ItemRow(record.resourceType[k]);
        const int count = k < record.resourceCount.size() ? record.resourceCount[k] : 0;
        if (!row) continue;
        for (int i = 0; i < count; ++i)
        {
            // Taken from the list size rather than from i, so an item that fails to spawn or is
            // already recycled leaves no gap in the pile.
            const int index = static_cast<int>(resourceItems.size());
            auto* item = UnitCreator::Instance().CreateUnit<ResourceItem>(
                row->ItemAssetId(), start, GetResourceItemPosition(index), {}, {1, 1, 1}, true);
            if (!item) continue;
            item->Init(row);
            if (item->recyled) continue;
            Attach(*item, index);
            resourceItems.emplace_back(item);
        }
    }
    const int c = std::max(1, static_cast<int>(restoreArea.x));
    const int r = std::max(1, static_cast<int>(restoreArea.y));
    // Shifts the start point by half the grid so the pile is centred on the building. With 2
    // columns, item width 1 and gap 0.2, the grid is 2.2 wide and x becomes -(1.1 - 0.5) = -0.6,
    // which puts the columns at -0.6 and 0.6.
    if (engine::Transform* s = storageStartPoint.Get())
        s->SetLocalPosition(
            {-(((ItemSize.x + itemGapDistance) * static_cast<float>(c) - itemGapDistance) * 0.5f -
               ItemSize.x * 0.5f),
             0.14f,
             -(((ItemSize.z + itemGapDistance) * static_cast<float>(r) - itemGapDistance) * 0.5f -
               ItemSize.z * 0.5f)});
    CheckFull();
}

bool Producer::CheckFull()
{
    return static_cast<int>(resourceItems.size()) >= capacity();
}

// Takes ownership of the item either way: when the pile is full the item is recycled and false
// comes back, so the caller must not go on using it.
bool Producer::AddItem(ResourceItem& item)
{
    if (static_cast<int>(resourceItems.size()) >= capacity())
    {
        item.DoRecycle();
        return false;
    }
    const int index = static_cast<int>(resourceItems.size());
    resourceItems.emplace_back(&item);
    engine::Transform& t = item.GetTransform();
    t.SetParent(storageStartPoint ? storageStartPoint.Get() : &GetTransform(), true);
    Attach(item, index);
    // Stops whatever tween still moves the item, which would otherwise pull against the jump to
    // its slot.
    engine::Tweens::Kill(t);
    engine::DOLocalJump(t, GetResourceItemPosition(index), 1, 1, 0.3f).SetTarget(t);
    engine::DOLocalRotate(t, {0, 0, 0}, 0.3f).SetTarget(t);
    CountInRecord(item.itemId(), 1);
    SaveBuildings();
    CheckFull();
    return true;
}

void Producer::OnItemLeave(int index)
{
    if (index < 0 || index >= static_cast<int>(resourceItems.size())) return;
    ResourceItem* goods = resourceItems[static_cast<std::size_t>(index)].Get();
    if (goods)
    {
        // The record is lowered while the item can still be read; an empty slot has no id and
        // changes no count.
        CountInRecord(goods->itemId(), -1);
        // Without this the item could report leaving again, with an index that now belongs to a
        // neighbour.
        goods->OnLeaveProducer = nullptr;
    }
    resourceItems.erase(resourceItems.begin() + index);
    // Everything behind the gap moves down one: after removing index 2 of 5, the old 3 and 4
    // become 2 and 3.
    for (std::size_t i = static_cast<std::size_t>(index); i < resourceItems.size(); ++i)
        if (ResourceItem* behind = resourceItems[i].Get()) behind->indexInProducer = static_cast<int>(i);
    CheckFull();
    SaveBuildings();
}

void Producer::OnDeSpawn(PrefabPoolManager& ppm)
{
    Building::OnDeSpawn(ppm);
    for (const auto& ref : resourceItems)
        if (ResourceItem* item = ref.Get())
        {
            // Cleared before recycling, so that OnItemLeave cannot erase from the list being
            // walked or take the goods out of the saved record, from which Init rebuilds the pile.
            item->OnLeaveProducer = nullptr;
            item->DoRecycle();
        }
    resourceItems.clear();
}

void ProducerFullIcon::OnInit(PrefabPoolManager& ppm)
{
    TUnit::OnInit(ppm);
    engine::DOScale(GetTransform(), 1.1f, 1).SetLoops(-1, engine::LoopType::Yoyo).SetTarget(GetTransform());
}

// ---- The storage

int GoodsStorage::capacity() const
{
    const ConveyorBelt* belt = conveyorBelts.empty() ? nullptr : conveyorBelts.front().Get();
    CBeltCManagerProxy* managers = ProxyManager::Get<CBeltCManagerProxy>();
    if (!belt || !managers) return baseCapacity;
    // The bonus follows the first belt's upgrade level, clamped to the table, so a level past the
    // end gets the last bonus. Without a belt or the manager proxy, only the base capacity counts.
    const int level =
        std::clamp(managers->GetCurrentUpgradeLevel(belt->buildingId, CBCUpgradeType::GoodsStorageCapacity),
                   0, static_cast<int>(CapacityUpgradeBonus.size()) - 1);
    return baseCapacity + CapacityUpgradeBonus[static_cast<std::size_t>(level)];
}

// Producer's Init, AddItem and OnItemLeave reach this override, so each change to the pile also
// pauses or resumes the belts and shows or removes the icon.
bool GoodsStorage::CheckFull()
{
    const bool full = Producer::CheckFull();
    // Walks a copy, so the loop holds if a belt's reaction changes the list.
    const auto belts = conveyorBelts;
    for (const auto& ref : belts)
        if (ConveyorBelt* b = ref.Get()) b->PauseWorking(full);
    if (full && !fullIcon)
    {
        PrefabPoolManager* pools = UnitCreator::Pools();
        auto* icon = pools ? dynamic_cast<TUnit*>(pools->Spawn(ProducerFullIcon::AssetId)) : nullptr;
        if (icon)
        {
            engine::Transform& t = icon->GetTransform();
            t.SetParent(&GetTransform(), false);
            t.SetPosition(GetTransform().TransformDirection({0, 0, -2.5f}) + GetTransform().GetPosition() +
                          engine::Vector3{0, 3, 0});
            fullIcon = icon;
        }
    }
    else if (!full && fullIcon)
    {
        if (PrefabPoolManager* pools = UnitCreator::Pools()) pools->Despawn(*fullIcon);
        fullIcon.Reset();
    }
    return full;
}

int GoodsStorage::GetResourceItemsCount()
{
    // Sums the saved record, not the live pile, so goods that Init could not spawn are still
    // counted.
    int sum = 0;
    for (int c : buildingData().resourceCount)
        sum += c;
    return sum;
}

void GoodsStorage::OnSpawn(PrefabPoolManager& ppm)
{
    Producer::OnSpawn(ppm);
    isAiPorterLocked = false;
}

void GoodsStorage::OnDeSpawn(PrefabPoolManager& ppm)
{
    if (fullIcon)
    {
        if (PrefabPoolManager* pools = UnitCreator::Pools()) pools->Despawn(*fullIcon);
        fullIcon.Reset();
    }
    // Carriers still inside must drop their callback, as this storage no longer tracks them.
    for (const auto& ref : portersInside)
        if (Porter* p = ref.Get()) p->OnRecycleAction = nullptr;
    portersInside.clear();
    conveyorBelts.clear();
    Producer::OnDeSpawn(ppm);
}

void GoodsStorage::OnRelativeBuildingAdd(Building& b)
{
    Producer::OnRelativeBuildingAdd(b);
    if (auto* belt = dynamic_cast<ConveyorBelt*>(&b)) conveyorBelts.emplace_back(belt);
    // Goods restored by Init exist before any belt is linked, so they get their starting price
    // here.
    if (!conveyorBelts.empty())
        for (const auto& ref : resourceItems)
            if (ResourceItem* item = ref.Get()) item->SetInitPrice(conveyorBelts.front().Get());
    // A first belt can raise the capacity, and a newly linked one needs the current pause state.
    CheckFull();
}

Porter* GoodsStorage::CarrierOf(engine::Collider& other)
{
    engine::GameObject& go = other.GetGameObject();
    if (!go.CompareTag("Player") && !go.CompareTag("AIPorter")) return nullptr;
    if (auto* porter = go.GetComponent<Porter>()) return porter;
    // The player's vehicle carries the character's volume.
    if (go.CompareTag("Player")) return Boss::Of(other);
    return nullptr;
}

void GoodsStorage::TriggerEnter(engine::Collider& other)
{
    Producer::TriggerEnter(other);
    auto* goods = other.GetGameObject().GetComponent<ResourceItem>();
    if (goods)
    {
        // Goods already lying in a producer also touch this volume; taking them again would count
        // them twice.
        if (goods->IsInsideProducer() || goods->recyled) return;
        // Goods go straight to the first carrier inside that accepts them, bypassing the pile and
        // its record; only if all refuse do they join the pile. The copy guards against carriers
        // leaving the list meanwhile.
        const auto inside = portersInside;
        for (const auto& ref : inside)
            if (Porter* p = ref.Get(); p && p->AddItem(*goods))
            {
                goods->OnCollected();
                goods->LeaveConveyorBelt();
                return;
            }
        goods->LeaveConveyorBelt();
        AddItem(*goods);
        return;
    }
    Porter* porter = CarrierOf(other);
    if (!porter) return;
    // Entering again must not list the same carrier twice.
    if (std::none_of(portersInside.begin(), portersInside.end(),
                     [porter](const auto& r) { return r.Get() == porter; }))
        portersInside.emplace_back(porter);
    engine::Ref<GoodsStorage> self(this);
    porter->OnRecycleAction = [self](Porter& p)
    {
        if (GoodsStorage* s = self.Get()) s->OnPorterRecycle(p);
    };
    if (dynamic_cast<Boss*>(porter) && !resourceItems.empty())
    {
        if (!ABTestManager::IsV352RemoveInterStittial())
            if (CPAdManager* ads = CPAdManager::Instance())
                ads->showInterstitialAD("success_get_goods_F", {});
        if (!conveyorBelts.empty() && conveyorBelts.front())
        {
            const UserProxy* user = ProxyManager::Get<UserProxy>();
            AnalyticsEvents::RecordGetGoods(conveyorBelts.front()->buildingPoolTransform.AssetId,
                                            LevelPassTimerHelper::GetPlayerLifeTime(),
                                            user ? user->userModel().UsingTransport : 0);
        }
    }
}

// Hands over at most one item per call, from the back of the list, which is the top of the pile.
// Nothing is erased here: the list and record shrink when the item's OnLeaveProducer callback
// reaches OnItemLeave.
void GoodsStorage::TriggerStay(engine::Collider& other)
{
    Producer::TriggerStay(other);
    Porter* porter = CarrierOf(other);
    if (!porter) return;
    auto* boss = dynamic_cast<Boss*>(porter);
    if (boss)
        if (CPAdManager* ads = CPAdManager::Instance(); ads && ads->isShowingAds) return;
    if (resourceItems.empty()) return;
    ResourceItem* top = resourceItems.back().Get();
    if (!top) return;
    top->GetGameObject().SetActive(true);
    if (porter->AddItem(*top))
    {
        top->LeaveConveyorBelt();
        top->OnCollected();
        return;
    }
    // Reached only when the carrier refused the item, so the player gets the stack offer beside
    // the storage.
    if (boss)
        InfiniteStackOffer::OfferAt(world(), GetTransform().GetPosition() +
                                                 GetTransform().Right() * InfiniteStackOfferDistance);
}

void GoodsStorage::TriggerExit(engine::Collider& other)
{
    Producer::TriggerExit(other);
    if (Porter* porter = CarrierOf(other)) OnPorterRecycle(*porter);
}

// Serves both leaving the volume and being recycled while inside. Empty references are swept out
// on the same pass.
void GoodsStorage::OnPorterRecycle(Porter& porter)
{
    std::erase_if(portersInside,
                  [&porter](const engine::Ref<Porter>& r) { return !r || r.Get() == &porter; });
    porter.OnRecycleAction = nullptr;
}

// Gives the porter one item whose id is wanted, searching from the top down. With ids 5, 7, 7, 5
// and 7 wanted, index 2 is tried first, then index 1 if refused. False means nothing matched or
// the porter took none.
bool GoodsStorage::DeliverToStore(Porter& porter, const std::vector<int>& wanted)
{
    for (int i = static_cast<int>(resourceItems.size()) - 1; i >= 0; --i)
    {
        ResourceItem* goods = resourceItems[static_cast<std::size_t>(i)].Get();
        if (!goods || std::find(wanted.begin(), wanted.end(), goods->itemId()) == wanted.end()) continue;
        goods->GetGameObject().SetActive(true);
        if (!porter.AddItem(*goods)) continue;
        goods->LeaveConveyorBelt();
        goods->OnCollected();
        return true;
    }
    return false;
}

} // namespace Quindle
