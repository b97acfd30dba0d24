// A diamond pack bought in the store, in the whole game: its diamonds are credited and on disk the moment
// the store finishes the purchase, while their icons still fly to the counter, so a game killed during the
// flight keeps them and the store does not deliver them again.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "../world/boosts/BoostsRig.h"
#include "game/core/ModelJson.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/services/forms/IAPStoreUI.h"
#include "game/services/purchases/IAPManager.h"
#include "game/ui/effects/CurrencyFlyEffect.h"
#include "sdk/purchases/LocalStore.h"

using namespace Quindle;

namespace
{

// The player's diamonds as the next launch would read them from the preferences on disk.
int DiamondsOnDisk(const std::filesystem::path& folder)
{
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open((folder / "preferences.db").c_str(), &db) == SQLITE_OK)
    {
        sqlite3_stmt* row = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'UserProxy'", -1, &row, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(row) == SQLITE_ROW)
            text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        sqlite3_finalize(row);
    }
    sqlite3_close(db);
    return text.empty() ? -1 : ModelJson::FromText<UserModel>(text, "UserProxy").Diamond;
}

} // namespace

TEST(Game_StorePurchase, APacksDiamondsAreOnDiskBeforeTheirIconsLand)
{
    auto rig = boosts_test::StartAt(3, true);
    ASSERT_NE(rig, nullptr);
    IAPManager::Instance()->Initilize();
    rig->Frames(2);
    framework::UIManager* ui = GameEntry::UI();
    ASSERT_TRUE(UIComponentExtend::OpenUIForm(
        *ui, UIFormType::IAPStoreUI,
        framework::UserData(IAPStoreUIData::Create(true, StoreSourceType::None))));
    ASSERT_TRUE(rig->RunUntil([] { return IAPStoreUI::Current() != nullptr; }, 120));
    rig->Frames(40);
    ASSERT_NE(IAPStoreUI::PackButton(IAPManager::kProductIDDiamond500), nullptr)
        << "the pack the icons fly from";

    UserProxy* user = ProxyManager::Get<UserProxy>();
    const int before = user->Diamond();
    auto* store = dynamic_cast<sdk::purchases::LocalStore*>(ServiceHub::Purchases());
    ASSERT_NE(store, nullptr);
    IAPManager::Instance()->BuyProductID(IAPManager::kProductIDDiamond500);
    rig->Frames(2);
    store->PressBuy();
    ASSERT_TRUE(rig->RunUntil([&] { return user->Diamond() != before; }, 300));
    EXPECT_EQ(user->Diamond(), before + 500);
    EXPECT_GT(CurrencyFlyEffect::Instance()->Flying(), 0) << "the icons are in the air";
    EXPECT_EQ(DiamondsOnDisk(rig->DataFolder()), before + 500) << "a kill during the flight loses nothing";
    EXPECT_EQ(store->PendingTransactions(), 0) << "and the store will not deliver the pack again";
    rig->Frames(180);
    EXPECT_EQ(CurrencyFlyEffect::Instance()->Flying(), 0);
    EXPECT_EQ(user->Diamond(), before + 500) << "landing pays nothing more";
}
