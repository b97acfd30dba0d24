// Drawing an order among the kinds on offer.
#include "game/world/agents/storecustomer/CustomerOrder.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/datatable/DataTable.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRItem.h"
#include "game/world/kernel/World.h"
#include "game/world/stores/StoreGoods.h"
#include "game/world/stores/StoreShelf.h"

namespace Quindle
{

// Builds an order from goods rows and tells whether it has been delivered in full. The shelf and
// worker draws gather candidate rows and hand them to SetRandomGoods, which fills the three lists.
// Those lists are parallel: an index means the same line in each, so they must grow and be cleared
// together. The draws share one generator, so an added or dropped draw shifts the later ones.
std::mt19937& CustomerOrder::Random()
{
    // A stream of its own under the run's seed (quindle --seed): the stores' customers choose the same in a
    // seeded run, whenever the store opens and whatever else drew before.
    static std::mt19937 rng{engine::Random::StreamSeed(StreamName)};
    return rng;
}

void CustomerOrder::Clear()
{
    Goods.clear();
    DemandNum.clear();
    DeliveredNum.clear();
}

void CustomerOrder::SetRandomGoods(const std::vector<const DRItem*>& candidates)
{
    Clear();
    // Several shelves may offer the same row; keeping it once gives each row an equal chance. Rows
    // A, A, B leave A and B at one half each.
    std::vector<const DRItem*> unique;
    for (const DRItem* row : candidates)
        if (row && std::find(unique.begin(), unique.end(), row) == unique.end()) unique.push_back(row);
    // Must come before the distribution, since size() - 1 on an empty list would wrap to a huge
    // index. The order then stays empty.
    if (unique.empty()) return;
    std::uniform_int_distribution<std::size_t> pick(0, unique.size() - 1);
    std::uniform_int_distribution<int> count(1, 5);
    Goods.push_back(unique[pick(Random())]);
    DemandNum.push_back(count(Random()));
    DeliveredNum.push_back(0);
}

void CustomerOrder::SetRandomGoodsFromShelves(const World* gm)
{
    std::vector<const DRItem*> candidates;
    const auto* items = ProxyManager::Table<DRItem>();
    if (items && gm)
        for (StoreShelf* shelf : gm->Registry().Units<StoreShelf>())
        {
            if (shelf->GoodsList.empty()) continue;
            const DRItem* row = items->GetDataRow(shelf->GoodsList.front());
            if (row && row->Type() == 2) candidates.push_back(row);
        }
    SetRandomGoods(candidates);
}

void CustomerOrder::SetRandomGoodsFromWorkers(const World* world)
{
    SetRandomGoods(StoreGoods::WorkerProducts(world));
}

std::vector<std::string> CustomerOrder::GetGoodsNameList() const
{
    std::vector<std::string> names;
    // A null row still takes a place, so the names stay in step with DemandNum.
    for (const DRItem* row : Goods)
        names.push_back(row ? row->Desc() : std::string());
    return names;
}

// An order without lines counts as complete, and so does one with more delivered than demanded.
bool CustomerOrder::IsComplete() const
{
    for (std::size_t i = 0; i < Goods.size(); ++i)
        if (DeliveredNum[i] < DemandNum[i]) return false;
    return true;
}

} // namespace Quindle
