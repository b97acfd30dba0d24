// The store, porter and overseer upgrade screens opened in the real world: what the store and waiter cells
// show and what their payments buy (and refuse), the second floor's hire guide that keeps the screen open,
// and the porter and overseer rows' prices.
#include <gtest/gtest.h>

#include <string>

#include "../../../startup/StartupRig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIServices.h"
#include "game/datatables/DRStoreLevelConfig.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/StoreProxy.h"
#include "game/economy/UserProxy.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/agents/forms/UIAIPorterUpgrade.h"
#include "game/world/agents/forms/UIOverseerUpgrade.h"
#include "game/world/level/GameManager.h"
#include "game/world/lines/forms/UICBeltManager.h"
#include "game/world/stores/NormalStore.h"
#include "game/world/stores/Restaurant.h"
#include "game/world/stores/StoreGoods.h"
#include "game/world/stores/StoreRows.h"
#include "game/world/stores/StoreShelf.h"
#include "game/world/stores/forms/StoreUpgradeCells.h"
#include "game/world/stores/forms/UIStoreUpgrade.h"

using namespace Quindle;

namespace
{

// Checks the upgrade screens by calling their click handlers directly and comparing what the
// proxies hold with what the cells show. A test first calls Start with a floor number, which turns
// the hand-built save into a running game, and then brings up a form, mostly through Open, which
// hands it back typed. Cash goes in and is read through the item proxy, so a purchase shows as a
// changed balance and a changed level. The last test uses the same start to follow the two
// callbacks of a dialog.
std::string Save(int level, std::initializer_list<int> ids, const std::string& rest)
{
    std::string save = R"({"Buildings":[)";
    bool first = true;
    for (int id : ids)
    {
        if (!first) save += ',';
        first = false;
        save += R"({"id":)";
        save += std::to_string(id);
        save += R"(,"level":)";
        save += std::to_string(level);
        save += '}';
    }
    // The brace opened at the top is closed by rest, so what is passed in must end with one.
    save += "]," + rest;
    return save;
}

test::StartupSettings Floor(int level)
{
    test::StartupSettings s;
    if (level == 1)
        s.strings.push_back(
            {"BuildingProxy_1",
             Save(1, {4,  1,  15, 16,  9,   6,   101, 102, 103, 106, 107,
                      90, 14, 11, 201, 202, 203, 206, 207, 91,  92,  93},
                  R"("UnlockBuildings":[{"id":1001,"paid":0}],"UnlockedItemIds":[1000,1002]})")});
    else
    {
        // Any level but 1 gets this save, whose buildings stand at level 2 under the second
        // floor's own key. The player's entry below says level 2 as well; the first floor does
        // without one.
        s.strings.push_back(
            {"BuildingProxy_2",
             Save(2, {4,   1,   15,  9,   6,   101, 102, 103, 106, 107, 90, 14, 11,
                      201, 202, 203, 206, 207, 208, 91,  92,  93,  94,  95, 96, 97},
                  R"("UnlockBuildings":[{"id":1101,"paid":0}],"UnlockedItemIds":[1100,1102]})")});
        s.strings.push_back({"UserProxy", R"({"Level":2,"MaxLevel":2})"});
    }
    s.strings.push_back({"ActivateVersion", "5.2.0"});
    return s;
}

class Game_StoreUpgradeScreens : public ::testing::Test
{
protected:
    void Start(int level)
    {
        rig = std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, Floor(level));
        ASSERT_TRUE(rig->RunUntil(
            []
            {
                GameManager* gm = GameManager::Instance();
                // Being in play is not enough for these tests: they also work on the store, so the
                // wait goes on until there is one.
                return gm && gm->gameState() == GameState::Playing && BaseStore::Of(GameManager::Instance());
            },
            2400));
    }
    template <typename Form> Form* Open(UIFormType type)
    {
        framework::UIManager* ui = UIServices::UI();
        if (!ui) return nullptr;
        UIComponentExtend::OpenUIForm(*ui, type);
        // The form gets 40 frames to come up before it is looked for. The result is null if it is
        // not there or is of another type.
        rig->Frames(40);
        return dynamic_cast<Form*>(UIComponentExtend::GetUIForm(*ui, type));
    }
    static void GiveCash(int n)
    {
        ProxyManager::Get<ItemProxy>()->AddItem(ItemProxy::CashId, n, CoinTransferType::Store,
                                                engine::Decimal(n));
    }
    static engine::Decimal Cash()
    {
        return ProxyManager::Get<ItemProxy>()->ItemDecimalCount(ItemProxy::CashId);
    }
    // A missing object counts as not shown, and the object's own switch decides, whatever its
    // parents are.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveSelf(); }

    std::unique_ptr<test::StartupRig> rig;
};

} // namespace

TEST_F(Game_StoreUpgradeScreens, TheStoreCellSellsTheNextLevelForCashAndTheShelvesTakeTheNewLook)
{
    Start(1);
    StoreProxy* proxy = ProxyManager::Get<StoreProxy>();
    // The row of the level being bought carries its price and its bonus, so level 2's row is read
    // while the store is at 1.
    const DRStoreLevelConfig* next = StoreRows::Store(2);
    ASSERT_NE(next, nullptr);
    const int cost = static_cast<int>(next->CostValue());
    // Giving exactly the price tests the boundary: equal cash must be enough.
    GiveCash(cost);
    auto* form = Open<UIStoreUpgrade>(UIFormType::UIStoreUpgrade);
    ASSERT_NE(form, nullptr);
    StoreLevelUpgradeCell* cell = form->StoreLevelUpgradeCell_.Get();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->LevelText->text, "Lv.1");
    EXPECT_TRUE(Shown(cell->CashButton)) << "a cost equal to the cash shows the cash button";
    EXPECT_FALSE(Shown(cell->AdButton));
    EXPECT_EQ(cell->NextValue->text, StoreUpgradeText::Bonus(next->PriceMul()));
    const engine::Decimal before = Cash();
    cell->ClickCashButton();
    EXPECT_EQ(proxy->GetStoreLevel(), 2);
    EXPECT_EQ(before - Cash(), engine::Decimal(cost));
    // Checked before any frame runs: the purchase changes the shelves' model within the click,
    // while the cell's text is given 40 frames to follow.
    for (StoreShelf* shelf : StoreGoods::Shelves(GameManager::Instance()))
        EXPECT_EQ(shelf->ModelIndex, next->Model());
    rig->Frames(40);
    EXPECT_EQ(cell->LevelText->text, "Lv.2");
    // Too little cash for the next one: the advert takes the cash button's place, and a tap on cash does
    // nothing.
    EXPECT_FALSE(Shown(cell->CashButton));
    EXPECT_TRUE(Shown(cell->AdButton));
    // The handler is called though its button is hidden, so it must check the cash itself.
    cell->ClickCashButton();
    EXPECT_EQ(proxy->GetStoreLevel(), 2);
}

TEST_F(Game_StoreUpgradeScreens, AWaiterIsHiredForCashAndATicketIsNotSpentOnAWaiterAtTheTop)
{
    Start(1);
    StoreProxy* proxy = ProxyManager::Get<StoreProxy>();
    auto* store = dynamic_cast<NormalStore*>(BaseStore::Of(GameManager::Instance()));
    ASSERT_NE(store, nullptr);
    const int hire = static_cast<int>(proxy->GetNextPorterLevelUpCostNum(0));
    // The balance starts at nothing, so this is one short of the price and the single unit added
    // later makes it exact.
    GiveCash(hire - 1);
    auto* form = Open<UIStoreUpgrade>(UIFormType::UIStoreUpgrade);
    ASSERT_NE(form, nullptr);
    ASSERT_FALSE(form->PorterUpgradeCells.empty());
    StorePorterUpgradeCell* waiter = form->PorterUpgradeCells[0].Get();
    ASSERT_NE(waiter, nullptr);
    EXPECT_TRUE(Shown(waiter->PorterInit));
    EXPECT_TRUE(waiter->CashGray) << "one unit short: the cash button is grey";
    waiter->ClickCashButton();
    EXPECT_EQ(proxy->GetPorterLevel(0), 0) << "and a tap buys nothing";
    GiveCash(1);
    // The cash was added without going through the cell, so it is asked to work out the grey again
    // before the tap.
    waiter->Refresh();
    EXPECT_FALSE(waiter->CashGray);
    waiter->ClickCashButton();
    EXPECT_EQ(proxy->GetPorterLevel(0), 1);
    EXPECT_NE(store->GetPorters()[0].Get(), nullptr) << "the hired porter comes into the shop";
    EXPECT_TRUE(Shown(waiter->PorterUnlocked));

    // At the top level nothing is offered, and a ticket tap keeps the ticket.
    int top = 1;
    // Climbs while a row for the next level exists: with rows 1 to 5 it stops at 5, as the lookup
    // of 6 gives null. A gap in the levels would end it early.
    while (StoreRows::Porter(top + 1))
        ++top;
    // Written straight into the proxy, so reaching the top costs nothing and the ticket given next
    // is the one ticket held.
    proxy->SetPorterLevel(0, top);
    ProxyManager::Get<UserProxy>()->AddVideoTicket(1, VideoTicketTransferType::Store);
    waiter->Refresh();
    EXPECT_TRUE(Shown(waiter->MaxButton));
    waiter->ClickTicketButton();
    EXPECT_EQ(ProxyManager::Get<UserProxy>()->VideoTicket(), 1);
    EXPECT_EQ(proxy->GetPorterLevel(0), top);
}

TEST_F(Game_StoreUpgradeScreens, OnTheSecondFloorTheScreenStaysUntilTheFirstWaiterIsHired)
{
    Start(2);
    ASSERT_NE(dynamic_cast<Restaurant*>(BaseStore::Of(GameManager::Instance())), nullptr);
    auto* form = Open<UIStoreUpgrade>(UIFormType::UIStoreUpgrade);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GuidedSlot(), 0);
    ASSERT_NE(form->PorterUpgradeCells[0]->GuideHand.Get(), nullptr);
    EXPECT_TRUE(form->PorterUpgradeCells[0]->GuideHand->ActiveSelf()) << "a hand points at the first waiter";
    form->Close();
    rig->Frames(30);
    EXPECT_TRUE(UIComponentExtend::HasUIForm(*UIServices::UI(), UIFormType::UIStoreUpgrade))
        << "it cannot be closed yet";
    // Every slot hired, the guide lets go.
    for (int slot = form->GuidedSlot(); slot >= 0; slot = form->GuidedSlot())
    {
        GiveCash(static_cast<int>(ProxyManager::Get<StoreProxy>()->GetNextPorterLevelUpCostNum(0)));
        form->PorterUpgradeCells[static_cast<std::size_t>(slot)]->ClickCashButton();
        // A hire that did not take would leave the same slot guided and the loop would never end,
        // so the test stops here. Once no slot is left the value is -1, which ends the loop.
        ASSERT_NE(form->GuidedSlot(), slot);
    }
    EXPECT_EQ(form->GuidedSlot(), -1);
    EXPECT_FALSE(form->PorterUpgradeCells[0]->GuideHand->ActiveSelf());
    form->Close();
    rig->Frames(60);
    EXPECT_FALSE(UIComponentExtend::HasUIForm(*UIServices::UI(), UIFormType::UIStoreUpgrade));
}

TEST_F(Game_StoreUpgradeScreens, PorterRowsCostNothingOnTheFirstFloorAndOverseerRowsFollowTheFloor)
{
    Start(1);
    EXPECT_EQ(UIAIPorterUpgrade::CashPrice(), 0) << "100 x (world level - 1)";
    auto* porters = Open<UIAIPorterUpgrade>(UIFormType::UIAiPorterUpgrade);
    ASSERT_NE(porters, nullptr);
    ASSERT_EQ(porters->items.size(), 3u);
    EXPECT_EQ(porters->GetDiamondValueBtn2(0), 30);
    // The price is asked for by argument, so 3 and 4 can be tried without buying anything first.
    EXPECT_EQ(porters->GetDiamondValueBtn2(3), 200);
    EXPECT_EQ(porters->GetDiamondValueBtn2(4), 300);
    EXPECT_FALSE(porters->IsRewardVideoBtn1(0)) << "level 0 shows the cash button";
    EXPECT_TRUE(porters->IsRewardVideoBtn1(1));
    porters->Close();
    rig->Frames(30);
    auto* overseers = Open<UIOverseerUpgrade>(UIFormType::UIOverseerUpgrade);
    ASSERT_NE(overseers, nullptr);
    EXPECT_EQ(overseers->items.size(), 2u);
    EXPECT_EQ(overseers->GetPayCashNumBtn1(4), 0) << "100 x stage - 100 on the first floor";
}

TEST_F(Game_StoreUpgradeScreens, TheLineManagersOfferRunsTheRewardOrTheCloseButNeverBoth)
{
    Start(1);
    framework::UIManager* ui = UIServices::UI();
    ASSERT_NE(ui, nullptr);
    int rewards = 0, closes = 0;
    // Starts as true, so the check below fails if the close action never ran to record the real
    // answer.
    bool openWhenClosed = true;
    const auto open = [&]
    {
        UIComponentExtend::OpenUIForm(*ui, UIFormType::UICBeltManager,
                                      framework::UserData(UICBeltManagerData::Create(
                                          static_cast<int>(CBeltManagerType::LightingMan), [&] { ++rewards; },
                                          [&]
                                          {
                                              ++closes;
                                              // Asked inside the action itself, because afterwards
                                              // the dialog would be gone in either order.
                                              openWhenClosed = UIComponentExtend::HasUIForm(
                                                  *ui, UIFormType::UICBeltManager);
                                          })));
        rig->Frames(30);
        return dynamic_cast<UICBeltManager*>(UIComponentExtend::GetUIForm(*ui, UIFormType::UICBeltManager));
    };
    UICBeltManager* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // No frame runs between this and the checks, so the close and its action must finish within
    // the call.
    dialog->OnClickClose();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(openWhenClosed) << "the close action runs once the dialog has closed";
    EXPECT_EQ(rewards, 0);
    rig->Frames(30);
    dialog = open();
    ASSERT_NE(dialog, nullptr);
    // Reports the reward directly, with no advert played. The counters carry on from the first
    // round, so closes staying at 1 means this round added none.
    dialog->OnRewarded();
    rig->Frames(30);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 1) << "taking the reward does not run the close action";
    EXPECT_FALSE(UIComponentExtend::HasUIForm(*ui, UIFormType::UICBeltManager));
}
