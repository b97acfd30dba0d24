// The player's inventory proxy: one count and one exact decimal amount per item kind; item 1 is cash.
#pragma once

#include <string>
#include <vector>

#include "engine/text/Decimal.h"
#include "framework/datatable/DataTable.h"
#include "game/core/BaseProxy.h"
#include "game/services/analytics/TransferTypes.h"

namespace Quindle
{

class DRItem;

// One held item kind.
struct Item
{
    int itemId = 0;
    int count = 0;
    // Exact amount; for cash the balance. Stored rounded to a whole number.
    engine::Decimal decimalCount;

    template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
    {
        visit("itemId", s.itemId);
        visit("count", s.count);
        visit("decimalCount", s.decimalCount);
    }
};

// Stored under "ItemProxy".
struct ItemModel
{
    std::vector<Item> items;

    template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
    {
        visit("items", s.items);
    }
};

class ItemProxy final : public BaseProxy
{
public:
    static constexpr const char* RegistryName = "ItemProxy";
    static constexpr int CashId = 1;

    explicit ItemProxy(std::string proxyName = RegistryName);

    void OnRegister() override {}
    // Writes a copy whose amounts are rounded to whole numbers (half to even); the live amounts keep
    // their fractions for the rest of the run.
    void Save() override;

    const ItemModel& Model() const { return m_model; }

    // The held entry, or null.
    Item* GetItem(int itemId);
    const Item* GetItem(int itemId) const;
    // Cash: held with an amount above 0; other items: held with a count above 0.
    bool HasItem(int itemId) const;
    int ItemCount(int itemId) const;
    engine::Decimal ItemDecimalCount(int itemId) const;

    // False, and no change, when the item table has no row for the id. Cash also counts towards the
    // earned-cash totals, announces the currency change and records the coin transfer (the source and the
    // count). The money's path (Rewards) is the one caller for cash.
    bool AddItem(int itemId, int count, CoinTransferType coinTransferType,
                 const engine::Decimal& decimalCount);
    // False when the table has no row or nothing is held. The amount stops at 0; the count does not. Cash
    // records the coin transfer (the source and minus the count). The balance is not checked here: for cash
    // Rewards::TrySpend refuses what the player cannot pay.
    bool UseItem(int itemId, int count, CoinTransferType coinTransferType,
                 const engine::Decimal& decimalCount);

    void ClearItems();
    void ClearCash();
    // Empties every stacked item (table type 2).
    void ClearStackItems();

    const framework::DataTable<DRItem>* ItemTables = nullptr;

private:
    bool HasRow(int itemId) const;

    ItemModel m_model;
};

} // namespace Quindle
