// The stores' questions to the production lines, answered from the world controller's lists.
#include "game/world/stores/StoreGoods.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "framework/datatable/DataTable.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRItem.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/economy/EconomyMath.h"
#include "game/world/kernel/LevelIncome.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/CBeltUpgradeHelper.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/lines/Treasury.h"
#include "game/world/lines/Worker.h"
#include "game/world/media/WorldArt.h"
#include "game/world/stores/StoreRows.h"
#include "game/world/stores/StoreSeat.h"
#include "game/world/stores/StoreShelf.h"

namespace Quindle::StoreGoods
{

namespace
{
// Answers the stores' questions by walking the world's registered units afresh on each call, so
// nothing here is cached or needs refreshing. Goods are matched in two ways: by exact product id
// against a list, or by kind, which is the id modulo 1000. BeltProduct settles what a belt makes
// for both the storage and the price searches, while icons and the product list go by what the
// workers make. A null world gives empty lists, and from them null pointers or a zero price.
bool Contains(const std::vector<int>& list, int id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

template <typename T> std::vector<T*> Units(const World* world)
{
    return world ? world->Registry().Units<T>() : std::vector<T*>{};
}

const DRItem* ItemRow(int id)
{
    const auto* items = ProxyManager::Table<DRItem>();
    return items ? items->GetDataRow(id) : nullptr;
}

// The first storage with a feeding belt whose product passes `match`.
template <typename Match> GoodsStorage* FirstStorage(const World* world, Match match)
{
    // Storages are tried in registry order and their belts in the storage's own order, so the
    // first match wins even if a later storage is nearer or fuller. Empty belt references are
    // skipped.
    for (GoodsStorage* storage : Units<GoodsStorage>(world))
        for (const auto& ref : storage->ConveyorBelts())
            if (const ConveyorBelt* belt = ref.Get())
                if (match(BeltProduct(*belt))) return storage;
    return nullptr;
}
} // namespace

std::vector<StoreShelf*> Shelves(const World* world)
{
    return Units<StoreShelf>(world);
}
std::vector<StoreSeat*> Seats(const World* world)
{
    return Units<StoreSeat>(world);
}
std::vector<StoreTable*> Tables(const World* world)
{
    return Units<StoreTable>(world);
}

int BeltProduct(const Building& building)
{
    const auto* belt = dynamic_cast<const ConveyorBelt*>(&building);
    // A building that is not a belt has no product, which callers see as 0.
    if (!belt) return 0;
    const BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>();
    const int product = proxy ? proxy->GetTrueProductId(StoreRows::WorldLevel(), -1, belt->ProductID, -1) : 0;
    // The proxy's answer counts only from 1 up; without a proxy, or with 0 or less, the belt's own
    // id stands in.
    return product < 1 ? belt->ProductID : product;
}

GoodsStorage* StorageFor(const World* world, const std::vector<int>& goodsList)
{
    return FirstStorage(world, [&](int product) { return Contains(goodsList, product); });
}

GoodsStorage* StorageForKind(const World* world, int kind)
{
    // Products 1005 and 2005 both answer to kind 5, so variants of the same goods share a storage.
    return FirstStorage(world, [&](int product) { return product % 1000 == kind; });
}

engine::Decimal PriceOfKind(const World* world, int kind)
{
    // The first belt of the kind decides the price and the search ends there, even when another
    // belt of the same kind sells for more.
    for (GoodsStorage* storage : Units<GoodsStorage>(world))
        for (const auto& ref : storage->ConveyorBelts())
            if (const ConveyorBelt* belt = ref.Get())
                if (BeltProduct(*belt) % 1000 == kind)
                {
                    const engine::Decimal price =
                        CBeltUpgradeHelper::Instance().ProductPrice(belt->buildingId, -1);
                    // A line without a price row sells its goods at the item's own price.
                    if (price < engine::Decimal(0))
                        if (const DRItem* row = ItemRow(BeltProduct(*belt)))
                            return engine::Decimal(row->Price());
                    // A negative price means no price was found; it becomes 0 here so that it
                    // can't reduce a bill.
                    return price < engine::Decimal(0) ? engine::Decimal(0) : price;
                }
    return engine::Decimal(0);
}

engine::Decimal PriceChoice(int goodsId)
{
    const BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>();
    const engine::Decimal multi =
        proxy ? proxy->GetProductMultiValue(StoreRows::WorldLevel(), goodsId) : engine::Decimal(1);
    // A factor of 0.5 or 0 is raised to 1, so the choice can raise a price but never lower it.
    return multi < engine::Decimal(1) ? engine::Decimal(1) : multi;
}

engine::SpritePtr IconFor(const World* world, const std::vector<int>& goodsList)
{
    for (ConveyorBelt* belt : Units<ConveyorBelt>(world))
    {
        // The front worker stands for the whole belt, so a belt with no workers, or with an empty
        // first entry, can't decide the picture.
        if (belt->Workers().empty()) continue;
        const Worker* worker = belt->Workers().front().Get();
        if (!worker) continue;
        const int product = worker->TrueProductId();
        if (!Contains(goodsList, product)) continue;
        CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
        // Without the level proxy the belt counts as level 1 and shows its plain product.
        const int level = levels ? levels->GetCurrentUpgradeLevel(belt->buildingId) : 1;
        const DRItem* row = ItemRow(product);
        if (!row) return nullptr;
        int shown = product;
        // The higher step has to be tested first, since level 20 also passes the test for 10.
        // Level 14 shows the first transformed item, level 20 the second, level 9 the product
        // itself.
        if (level >= 20)
            shown = row->TransformItem2Id();
        else if (level >= 10)
            shown = row->TransformItem1Id();
        const DRItem* shownRow = ItemRow(shown);
        // When the transformed id has no row, the plain product's picture is shown rather than
        // none.
        if (!shownRow) shownRow = row;
        return WorldArt::Get(shownRow->ItemIcon());
    }
    return nullptr;
}

std::vector<const DRItem*> WorkerProducts(const World* world)
{
    std::vector<const DRItem*> out;
    for (Worker* worker : Units<Worker>(world))
    {
        const DRItem* row = ItemRow(worker->TrueProductId());
        if (!row || row->Type() != 2) continue;
        // Comparing row pointers is enough to find duplicates, because ItemRow fetches them all
        // from the same table: three workers on one product give one entry.
        if (std::find(out.begin(), out.end(), row) == out.end()) out.push_back(row);
    }
    return out;
}

bool DeliverToStore(GoodsStorage& storage, Porter& porter, const std::vector<int>& goodsList)
{
    return storage.DeliverToStore(porter, goodsList);
}

engine::Vector3 StoragePosition(const GoodsStorage& storage)
{
    return storage.GetTransform().GetPosition();
}

void InitPile(Treasury& pile, Building& owner)
{
    pile.Init(owner, 0);
}

void AddToPile(Treasury& pile, const engine::Decimal& money)
{
    pile.AddCoin(money);
}

void AutoCollectPile(Treasury& pile)
{
    pile.AutoCollectCash();
}

void AddLevelIncome(const World* world, const engine::Decimal& money)
{
    // Only the whole part is recorded: a sale of 12.75 adds 12 to the level's income. The cash
    // pile is filled separately through AddToPile, which passes the amount on unrounded.
    if (LevelIncome* income = world ? world->Income() : nullptr)
        income->AddLevelCoin(*world, engine::Decimal(EconomyMath::WholePart64(money)));
}

} // namespace Quindle::StoreGoods
