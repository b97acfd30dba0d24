// What the free cash scenarios share: the player's cash now, and the cash the save on disk holds (read past
// the game, as the next launch would read it after a kill).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <sqlite3.h>

#include "game/core/ModelJson.h"
#include "game/core/ProxyManager.h"
#include "game/economy/ItemProxy.h"

namespace freecash_test
{

inline std::int64_t Cash()
{
    const Quindle::ItemProxy* items = Quindle::ProxyManager::Get<Quindle::ItemProxy>();
    return items ? items->ItemDecimalCount(Quindle::ItemProxy::CashId).ToInt64() : 0;
}

inline std::int64_t CashOnDisk(const std::filesystem::path& folder)
{
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open((folder / "preferences.db").c_str(), &db) == SQLITE_OK)
    {
        sqlite3_stmt* row = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'ItemProxy'", -1, &row, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(row) == SQLITE_ROW)
            text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        sqlite3_finalize(row);
    }
    sqlite3_close(db);
    if (text.empty()) return -1;
    for (const Quindle::Item& item :
         Quindle::ModelJson::FromText<Quindle::ItemModel>(text, "ItemProxy").items)
        if (item.itemId == Quindle::ItemProxy::CashId) return item.decimalCount.ToInt64();
    return -1;
}

} // namespace freecash_test
