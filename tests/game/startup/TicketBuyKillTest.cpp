// What a video ticket buys is saved with the ticket: a store level or a waiter bought with one, the game
// killed on the next frame (the store as it stands on the disk then, copied aside), is found on the next
// launch with the ticket taken and the level bought, or with neither. The levels' own saves wait half a
// second, so a level saved apart from its ticket would be lost with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "StartupRig.h"
#include "framework/ui/UIManager.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIServices.h"
#include "game/economy/StoreProxy.h"
#include "game/economy/UserProxy.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/level/GameManager.h"
#include "game/world/stores/BaseStore.h"
#include "game/world/stores/forms/StoreUpgradeCells.h"
#include "game/world/stores/forms/UIStoreUpgrade.h"

using namespace Quindle;

namespace
{

// The first floor with its shop built, and tickets to spend.
test::StartupSettings FirstFloorWithTickets()
{
    test::StartupSettings s;
    s.strings.push_back(
        {"BuildingProxy_1",
         R"({"Buildings":[{"id":4,"level":1},{"id":1,"level":1},{"id":15,"level":1},{"id":16,"level":1},)"
         R"({"id":9,"level":1},{"id":6,"level":1},{"id":101,"level":1},{"id":102,"level":1},)"
         R"({"id":103,"level":1},{"id":106,"level":1},{"id":107,"level":1},{"id":90,"level":1},)"
         R"({"id":14,"level":1},{"id":11,"level":1},{"id":201,"level":1},{"id":202,"level":1},)"
         R"({"id":203,"level":1},{"id":206,"level":1},{"id":207,"level":1},{"id":91,"level":1},)"
         R"({"id":92,"level":1},{"id":93,"level":1}],)"
         R"("UnlockBuildings":[{"id":1001,"paid":0}],"UnlockedItemIds":[1000,1002]})"});
    s.strings.push_back({"UserProxy", R"({"Level":1,"MaxLevel":1,"VideoTicket":3})"});
    s.strings.push_back({"ActivateVersion", "5.2.0"});
    return s;
}

void KillInto(const std::filesystem::path& from, const std::filesystem::path& to)
{
    for (const char* name : {"preferences.db", "preferences.db-wal"})
        if (std::filesystem::exists(from / name))
            std::filesystem::copy_file(from / name, to / name,
                                       std::filesystem::copy_options::overwrite_existing);
}

int Tickets()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->VideoTicket() : -1;
}

struct TicketBuy
{
    const char* name;
    std::function<void(UIStoreUpgrade&)> tap;
    std::function<int()> level;
};

} // namespace

TEST(Game_TicketBuyKill, AStoreLevelOrAWaiterBoughtWithATicketIsSavedWithTheTicket)
{
    const TicketBuy buys[] = {
        {"the store's level", [](UIStoreUpgrade& f) { f.StoreLevelUpgradeCell_->ClickTicketButton(); },
         [] { return ProxyManager::Get<StoreProxy>()->GetStoreLevel(); }},
        {"the first waiter", [](UIStoreUpgrade& f) { f.PorterUpgradeCells[0]->ClickTicketButton(); },
         [] { return ProxyManager::Get<StoreProxy>()->GetPorterLevel(0); }},
    };
    for (const TicketBuy& buy : buys)
    {
        SCOPED_TRACE(buy.name);
        test::ScratchDir store, killed;
        int tickets = 0, level = 0;
        {
            test::StartupRig rig(QUINDLE_ASSET_ROOT, FirstFloorWithTickets(), true, store.Path());
            ASSERT_TRUE(rig.RunUntil(
                []
                {
                    GameManager* gm = GameManager::Instance();
                    return gm && gm->gameState() == GameState::Playing &&
                           BaseStore::Of(GameManager::Instance());
                },
                2400));
            rig.Frames(30);
            framework::UIManager* ui = UIServices::UI();
            ASSERT_NE(ui, nullptr);
            UIComponentExtend::OpenUIForm(*ui, UIFormType::UIStoreUpgrade);
            rig.Frames(40);
            auto* form =
                dynamic_cast<UIStoreUpgrade*>(UIComponentExtend::GetUIForm(*ui, UIFormType::UIStoreUpgrade));
            ASSERT_NE(form, nullptr);
            tickets = Tickets();
            level = buy.level();
            buy.tap(*form);
            ASSERT_EQ(Tickets(), tickets - 1) << "the tap spends a ticket";
            ASSERT_EQ(buy.level(), level + 1) << "and buys a level";
            rig.Frames(1);
            KillInto(store.Path(), killed.Path());
        }
        test::StartupRig rig(QUINDLE_ASSET_ROOT, {}, true, killed.Path());
        ASSERT_TRUE(rig.RunUntil(
            [] { return ProxyManager::Get<StoreProxy>() && ProxyManager::Get<UserProxy>(); }, 600));
        rig.Frames(2);
        EXPECT_EQ(tickets - Tickets(), buy.level() - level) << "one ticket for each level found";
        EXPECT_EQ(buy.level(), level + 1) << "the level bought is there";
    }
}
