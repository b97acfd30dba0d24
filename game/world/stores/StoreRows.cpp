// Row look-ups by (world level, level).
#include "game/world/stores/StoreRows.h"

#include "framework/datatable/DataTable.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRStoreLevelConfig.h"
#include "game/datatables/DRStorePorterConfig.h"
#include "game/economy/StoreProxy.h"
#include "game/economy/UserProxy.h"

namespace Quindle::StoreRows
{

// Finds config rows by scanning the store and porter tables with a predicate, keyed by the user's
// world level plus a store or porter level. The proxies and tables are looked up afresh on every
// call, so results follow the current levels. Missing proxies count as level 1, and a missing
// table gives null or an empty list.
int WorldLevel()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}

const DRStoreLevelConfig* Store(int storeLevel)
{
    const auto* table = ProxyManager::Table<DRStoreLevelConfig>();
    if (!table) return nullptr;
    // Read once before the scan, so the predicate does not look up the user proxy for each row.
    const int level = WorldLevel();
    return table->GetDataRow([&](const DRStoreLevelConfig& r)
                             { return r.Level() == level && r.StoreLevel() == storeLevel; });
}

const DRStorePorterConfig* Porter(int porterLevel)
{
    const auto* table = ProxyManager::Table<DRStorePorterConfig>();
    if (!table) return nullptr;
    const int level = WorldLevel();
    return table->GetDataRow([&](const DRStorePorterConfig& r)
                             { return r.Level() == level && r.PorterLevel() == porterLevel; });
}

// Matches on the given row's own world level, not on WorldLevel(), so the tier stays that of the
// row passed in.
std::vector<const DRStoreLevelConfig*> StoreTier(const DRStoreLevelConfig& row)
{
    const auto* table = ProxyManager::Table<DRStoreLevelConfig>();
    if (!table) return {};
    return table->GetDataRows([&](const DRStoreLevelConfig& r)
                              { return r.Level() == row.Level() && r.Model() == row.Model(); });
}

std::vector<const DRStorePorterConfig*> PorterTier(const DRStorePorterConfig& row)
{
    const auto* table = ProxyManager::Table<DRStorePorterConfig>();
    if (!table) return {};
    return table->GetDataRows([&](const DRStorePorterConfig& r)
                              { return r.Level() == row.Level() && r.Model() == row.Model(); });
}

int CurrentStoreLevel()
{
    StoreProxy* proxy = ProxyManager::Get<StoreProxy>();
    return proxy ? proxy->GetStoreLevel() : 1;
}

double CurrentPriceMul()
{
    // Two steps: the proxy gives the level, then the row gives the factor. The neutral 1.0 leaves
    // a multiplied price unchanged.
    const DRStoreLevelConfig* row = Store(CurrentStoreLevel());
    return row ? row->PriceMul() : 1.0;
}

} // namespace Quindle::StoreRows
