// The player's inventory proxy.
#include "game/economy/ItemProxy.h"

#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRItem.h"
#include "game/economy/EconomyMath.h"
#include "game/economy/UserProxy.h"
#include "game/services/analytics/AnalyticsEvents.h"

namespace Quindle
{

// Keeps what the player holds as a list of entries, each with a whole count and an exact decimal
// amount, and saves after every change made through its own methods. A stored model is loaded as
// it is; without one, each row of the item table gets an empty entry. AddItem and UseItem first
// require a table row for the id, then change the entry, and for cash also send the currency event
// and record the transfer before saving. Code that edits an entry through GetItem must call Save
// itself.
ItemProxy::ItemProxy(std::string proxyName) : BaseProxy(std::move(proxyName))
{
    ItemTables = ProxyManager::Table<DRItem>();
    if (auto stored = ReadModel<ItemModel>(ProxyName()))
    {
        m_model = std::move(*stored);
    }
    else
    {
        if (ItemTables)
        {
            for (const DRItem* row : ItemTables->GetAllDataRows())
                m_model.items.push_back(Item{row->Id(), 0, {}});
        }
        Save();
    }
    // Saves from before the decimal amount existed keep their balance.
    if (Item* cash = GetItem(CashId); cash && cash->count > 0 && cash->decimalCount <= engine::Decimal(0))
    {
        cash->decimalCount = engine::Decimal(cash->count);
        Save();
    }
}

void ItemProxy::Save()
{
    // Rounding works on a copy because the live balance must keep its fraction: 12.4 is stored as
    // 12, yet a further 0.4 earned in the same run makes 12.8, which is stored as 13.
    ItemModel copy = m_model;
    for (Item& item : copy.items)
    {
        item.decimalCount = engine::Decimal::Round(item.decimalCount);
        // Cash under a half stores as 0; with its count kept it would read back as a save from before the
        // amount existed, worth the whole count: what was spent would come back.
        if (item.itemId == CashId && item.decimalCount <= engine::Decimal(0)) item.count = 0;
    }
    SaveSnapshot(ProxyName(), std::move(copy));
}

// The pointer goes into the model's vector, so it holds only until AddItem appends an entry for a
// new id, which may move them all.
Item* ItemProxy::GetItem(int itemId)
{
    for (Item& item : m_model.items)
        if (item.itemId == itemId) return &item;
    return nullptr;
}

const Item* ItemProxy::GetItem(int itemId) const
{
    return const_cast<ItemProxy*>(this)->GetItem(itemId);
}

bool ItemProxy::HasItem(int itemId) const
{
    const Item* item = GetItem(itemId);
    if (!item) return false;
    return itemId == CashId ? item->decimalCount > engine::Decimal(0) : item->count > 0;
}

int ItemProxy::ItemCount(int itemId) const
{
    const Item* item = GetItem(itemId);
    return item ? item->count : 0;
}

engine::Decimal ItemProxy::ItemDecimalCount(int itemId) const
{
    const Item* item = GetItem(itemId);
    return item ? item->decimalCount : engine::Decimal();
}

bool ItemProxy::HasRow(int itemId) const
{
    return ItemTables && ItemTables->GetDataRow(itemId) != nullptr;
}

bool ItemProxy::AddItem(int itemId, int count, CoinTransferType coinTransferType,
                        const engine::Decimal& decimalCount)
{
    if (!HasRow(itemId)) return false;
    if (Item* item = GetItem(itemId))
    {
        item->count = EconomyMath::AddClamped(item->count, count);
        item->decimalCount += decimalCount;
    }
    else
    {
        // Reached when a stored list has no entry for an id the table has, since loading adds none
        // for new rows.
        m_model.items.push_back(Item{itemId, count, decimalCount});
    }
    if (itemId == CashId)
    {
        if (UserProxy* user = ProxyManager::Get<UserProxy>())
            user->AddEarnCoin(EconomyMath::WholePart64(decimalCount));
        EventManager::Instance().NotifyEvent(Constant::Event::CurrencyChange);
        AnalyticsEvents::RecordCoinTransfer(coinTransferType, count);
    }
    Save();
    return true;
}

bool ItemProxy::UseItem(int itemId, int count, CoinTransferType coinTransferType,
                        const engine::Decimal& decimalCount)
{
    if (!HasRow(itemId)) return false;
    Item* item = GetItem(itemId);
    if (!item) return false;
    item->count = EconomyMath::AddClamped(item->count, -static_cast<std::int64_t>(count));
    item->decimalCount -= decimalCount;
    // Spending 10 from an entry with count 7 and amount 7.5 leaves amount 0 but count -3.
    if (item->decimalCount < engine::Decimal(0)) item->decimalCount = engine::Decimal(0);
    if (itemId == CashId)
    {
        EventManager::Instance().NotifyEvent(Constant::Event::CurrencyChange);
        AnalyticsEvents::RecordCoinTransfer(coinTransferType, -count);
    }
    Save();
    return true;
}

void ItemProxy::ClearItems()
{
    // Entries stay in the list with a count of 0, so GetItem still finds them; the cash balance is
    // left to ClearCash.
    for (Item& item : m_model.items)
        if (item.itemId != CashId) item.count = 0;
    Save();
}

void ItemProxy::ClearCash()
{
    if (Item* cash = GetItem(CashId))
    {
        cash->count = 0;
        cash->decimalCount = engine::Decimal(0);
    }
    EventManager::Instance().NotifyEvent(Constant::Event::CurrencyChange);
    Save();
}

void ItemProxy::ClearStackItems()
{
    for (Item& item : m_model.items)
    {
        // An entry whose id has no table row has no known type and keeps its count.
        const DRItem* row = ItemTables ? ItemTables->GetDataRow(item.itemId) : nullptr;
        if (row && row->Type() == 2) item.count = 0;
    }
    Save();
}

} // namespace Quindle
