// The home land's saved state.
#include "game/meta/homeland/HomeLandProxy.h"

#include <algorithm>
#include <charconv>

#include "framework/datatable/DataTable.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRHomelandItem.h"

namespace Quindle
{

// Keeps the home land's model in memory and writes the whole of it out through Save after each
// change made here, so callers of the setters need no save of their own. The setters reach their
// item through Item and do nothing for a kind it does not know. A change by an amount goes from
// AddHomelandDiamond, which holds the range, to SetHomelandDiamond, which stores, saves and then
// notifies.
const DRHomelandItem* HomeLandItemModel::Row() const
{
    const auto* table = ProxyManager::Table<DRHomelandItem>();
    if (!table) return nullptr;
    const int type = Type, level = Level;
    return table->GetDataRow([type, level](const DRHomelandItem& r)
                             { return r.Type() == type && r.Level() == level; });
}

double HomeLandItemModel::Speed() const
{
    const DRHomelandItem* row = Row();
    // Without a row the rate is 0, so a gap in the table stops the item's production and nothing
    // else.
    return row ? row->SpawnDiamondSpeed() : 0;
}

std::int64_t HomelandModel::LastSpawnTs() const
{
    const std::string& text = LastSpwanDiamondTs;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses text with a numeric start: "17x" parses as 17 but stops at the x, so
    // the result is 0, not 17.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

HomeLandProxy::HomeLandProxy(std::string proxyName) : BaseProxy(std::move(proxyName))
{
    if (auto stored = ReadModel<HomelandModel>(ProxyName()))
    {
        // Returning here keeps the starting diamonds for a player with nothing stored; a loaded
        // model is taken as it is.
        m_model = std::move(*stored);
        return;
    }
    m_model.HouseItem.DiamondCurrent = StartingHouseDiamonds;
    Save();
}

HomeLandItemModel* HomeLandProxy::Item(HomeLandItemType type)
{
    switch (type)
    {
    case HomeLandItemType::House:
        return &m_model.HouseItem;
    case HomeLandItemType::Human:
        return &m_model.HumanItem;
    case HomeLandItemType::Car:
        return &m_model.CarItem;
    }
    return nullptr;
}

const HomeLandItemModel* HomeLandProxy::GetHomeLandItem(HomeLandItemType type) const
{
    return const_cast<HomeLandProxy*>(this)->Item(type);
}

void HomeLandProxy::SetHomelandLevel(HomeLandItemType type, int level)
{
    HomeLandItemModel* item = Item(type);
    if (!item) return;
    item->Level = level;
    Save();
}

void HomeLandProxy::AddTotalSpendStarCount(int count)
{
    m_model.TotalSpendStarCount += count;
    Save();
}

void HomeLandProxy::SetLastSpawnTs(std::int64_t ts)
{
    m_model.LastSpwanDiamondTs = std::to_string(ts);
    Save();
}

void HomeLandProxy::AddHomelandDiamond(HomeLandItemType type, double count)
{
    const HomeLandItemModel* item = Item(type);
    if (!item) return;
    // With a cap of 50, 49.5 plus 2 gives 50, and 1 minus 3 gives 0.
    SetHomelandDiamond(type, std::max(std::min(item->DiamondMax, item->DiamondCurrent + count), 0.0));
}

void HomeLandProxy::SetHomelandDiamond(HomeLandItemType type, double count)
{
    HomeLandItemModel* item = Item(type);
    if (!item) return;
    // The count is stored unclamped, so a direct caller must keep it within 0 and DiamondMax
    // itself.
    item->DiamondCurrent = count;
    Save();
    // Sent after the save, for decreases too, and without naming the item: listeners have to read
    // the amounts from the proxy.
    if (EventManager::HasInstance())
        EventManager::Instance().NotifyEvent(Constant::Event::EventHomelandDiamondAdd);
}

void HomeLandProxy::Save()
{
    SaveLive(ProxyName(), m_model);
}

} // namespace Quindle
