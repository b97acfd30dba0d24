// The store proxy.
#include "game/economy/StoreProxy.h"

#include <algorithm>

#include "game/core/ProxyManager.h"
#include "game/datatables/DRStorePorterConfig.h"
#include "game/economy/UserProxy.h"
#include "game/services/ABTestManager.h"

namespace Quindle
{

// Keeps one store entry per world level and reads or changes the entry of the level the player is
// on. The getters and setters reach it through Current, which first appends missing entries, so
// even a read can grow the list and save. Waiter slots grow the same way through PorterSlot. The
// upgrade steps and their costs come from fixed level points and the porter table, without
// touching the stored data.
StoreProxy::StoreProxy(std::string proxyName) : BaseProxy(std::move(proxyName))
{
    if (auto stored = ReadModel<StoreModel>(ProxyName())) m_model = std::move(*stored);
}

void StoreProxy::Save()
{
    SaveLive(ProxyName(), m_model);
}

int StoreProxy::WorldLevel() const
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}

void StoreProxy::CheckStoreDataForCurrentLevel()
{
    const int wanted = std::max(1, WorldLevel());
    if (static_cast<int>(m_model.StoreDataList.size()) >= wanted) return;
    while (static_cast<int>(m_model.StoreDataList.size()) < wanted)
        m_model.StoreDataList.push_back(StoreData{1, {}});
    Save();
}

StoreProxy::StoreData& StoreProxy::Current()
{
    CheckStoreDataForCurrentLevel();
    // World level 1 is entry 0; a level below 1 also reads entry 0 instead of running before the
    // list.
    return m_model.StoreDataList[static_cast<std::size_t>(std::max(1, WorldLevel()) - 1)];
}

void StoreProxy::CheckAndCreateOldSave()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const int maxLevel = user ? user->MaxLevel() : 1;
    const int n = static_cast<int>(m_model.StoreDataList.size());
    // Fills only the levels below the highest one: with MaxLevel 5 and one entry stored, three are
    // added, for levels 2 to 4. It has to run before Current, whose level 1 entries would take
    // these places.
    if (n + 1 >= maxLevel) return;
    for (int i = 0; i < maxLevel - 1 - n; ++i)
        m_model.StoreDataList.push_back(StoreData{19, {19, 19, 19, 19, 19}});
    Save();
}

int StoreProxy::GetStoreLevel()
{
    const int level = Current().StoreLevel;
    return level < 2 ? 1 : level;
}

void StoreProxy::SetStoreLevel(int storeLevel)
{
    Current().StoreLevel = storeLevel;
    Save();
}

int& StoreProxy::PorterSlot(int porterId)
{
    std::vector<int>& levels = Current().StorePorterLevel;
    // The returned reference holds only until the list grows again, so use it at once.
    if (static_cast<int>(levels.size()) <= porterId) levels.resize(static_cast<std::size_t>(porterId) + 1, 0);
    return levels[static_cast<std::size_t>(porterId)];
}

int StoreProxy::GetPorterLevel(int porterId)
{
    if (porterId < 0) return 0;
    const std::size_t before = Current().StorePorterLevel.size();
    const int level = PorterSlot(porterId);
    // PorterSlot doesn't save, so a changed size is how this read knows that it added slots.
    if (Current().StorePorterLevel.size() != before) Save();
    return level;
}

void StoreProxy::SetPorterLevel(int porterId, int porterLevel)
{
    if (porterId < 0) return;
    PorterSlot(porterId) = porterLevel;
    Save();
}

int StoreProxy::GetNextPorterLevelUpNum(int nowLevel) const
{
    if (!ABTestManager::IsV509_2AiPorterAndOverseerLevelNum()) return nowLevel + 1;
    for (int point : WaiterUpgradePoints)
        if (point > nowLevel) return point;
    // At 20 or above there is no further point, and the cost loop then has no level to sum.
    return 20;
}

double StoreProxy::GetNextPorterLevelUpCostNum(int nowLevel) const
{
    const int next = GetNextPorterLevelUpNum(nowLevel);
    const int world = WorldLevel();
    const auto* table = ProxyManager::Table<DRStorePorterConfig>();
    if (!table) return 0;
    double cost = 0;
    // With grouped upgrades, going from 5 to 10 sums the rows of levels 6 to 10; a level without a
    // row adds nothing.
    for (int level = nowLevel + 1; level <= next; ++level)
    {
        const DRStorePorterConfig* row = table->GetDataRow(
            [&](const DRStorePorterConfig& r) { return r.Level() == world && r.PorterLevel() == level; });
        if (row) cost += row->CostValue();
    }
    return cost;
}

// The flag is true for the store's points and false for a waiter's.
bool StoreProxy::IsShowStoreLevelUpPointUI(int level, bool isStoreOrWaiter) const
{
    if (isStoreOrWaiter)
        return std::find(StoreUpgradePoints.begin(), StoreUpgradePoints.end(), level) !=
               StoreUpgradePoints.end();
    return std::find(WaiterUpgradePoints.begin(), WaiterUpgradePoints.end(), level) !=
           WaiterUpgradePoints.end();
}

} // namespace Quindle
