// The store proxy: entries per world level, store and waiter levels, grouped waiter steps and their costs,
// milestones and the entries of stages passed before stores existed.
#include "EconomyFixture.h"

#include "game/economy/StoreProxy.h"

using namespace Quindle;
using economy_test::EconomyTest;

namespace
{

// The store proxy keeps one list entry per stage, at index stage - 1, and makes missing entries
// when a level is first read. The tests store a stage, start the game, and then check both what
// the getters answer and what the list or the JSON holds, since the two can differ. Waiter steps
// also depend on an A/B setting, which is switched partway through one test.
class Game_StoreProxy : public EconomyTest
{
protected:
    StoreProxy& Store() { return *ProxyManager::Get<StoreProxy>(); }
};

} // namespace

TEST_F(Game_StoreProxy, TheFirstReadMakesAnEntryPerLevelUpToTheCurrentOne)
{
    StoreUser(3, 3);
    Start();
    EXPECT_EQ(Store().GetStoreLevel(), 1);
    ASSERT_EQ(Store().storeModel().StoreDataList.size(), 3u);
    // The setter keeps the 0 as given, as the JSON below shows; it is the getter that raises it to
    // 1.
    Store().SetStoreLevel(0);
    EXPECT_EQ(Store().GetStoreLevel(), 1) << "a stored level below 2 reads as 1";
    EXPECT_EQ(Store().GetPorterLevel(2), 0);
    EXPECT_EQ(Store().storeModel().StoreDataList[2].StorePorterLevel, (std::vector<int>{0, 0, 0}));
    Store().SetPorterLevel(1, 5);
    Run(0.5);
    EXPECT_EQ(Json("StoreProxy")["StoreDataList"][2],
              nlohmann::json::parse(R"({"StoreLevel":0,"StorePorterLevel":[0,5,0]})"));
}

TEST_F(Game_StoreProxy, WaiterStepsAndTheirCosts)
{
    Start(); // world level 1, whose waiter rows cost 10 x level
    // From 1 upwards the target is the next multiple of five above the level, so 5 goes to 10; 0
    // goes only to 1, and nothing goes past 20.
    const std::pair<int, int> grouped[] = {{0, 1},   {1, 5},   {4, 5},   {5, 10},
                                           {14, 15}, {15, 20}, {20, 20}, {30, 20}};
    for (const auto& [now, next] : grouped)
        EXPECT_EQ(Store().GetNextPorterLevelUpNum(now), next) << now;
    // From level 1 the step ends at 5, so levels 2 to 5 are paid for, 140 together.
    EXPECT_DOUBLE_EQ(Store().GetNextPorterLevelUpCostNum(1), 20 + 30 + 40 + 50);
    EXPECT_DOUBLE_EQ(Store().GetNextPorterLevelUpCostNum(20), 0) << "an empty range";
    ABTestManager::ResetRunCache();
    ABTestManager::SetAiPorterAndOverseerLevelNumValue(false);
    // With grouping off a step is a single level, and its cost is that of level 2 alone.
    EXPECT_EQ(Store().GetNextPorterLevelUpNum(1), 2);
    EXPECT_DOUBLE_EQ(Store().GetNextPorterLevelUpCostNum(1), 20);

    EXPECT_TRUE(Store().IsShowStoreLevelUpPointUI(10, true));
    EXPECT_TRUE(Store().IsShowStoreLevelUpPointUI(10, false));
    // Level 5 is where the flag matters: hidden with true, shown with false.
    EXPECT_FALSE(Store().IsShowStoreLevelUpPointUI(5, true));
    EXPECT_TRUE(Store().IsShowStoreLevelUpPointUI(5, false));
}

TEST_F(Game_StoreProxy, StagesPassedBeforeStoresExistedGetNearlyFullStores)
{
    StoreUser(4, 4);
    Start();
    ProxyManager::CheckAndCreateOldSave();
    const auto& list = Store().storeModel().StoreDataList;
    // Stage 4 is the current one, so only stages 1 to 3 count as passed.
    ASSERT_EQ(list.size(), 3u);
    for (const auto& data : list)
    {
        EXPECT_EQ(data.StoreLevel, 19);
        EXPECT_EQ(data.StorePorterLevel, (std::vector<int>(5, 19)));
    }
    EXPECT_EQ(Store().GetStoreLevel(), 1) << "the current level is made on first use";
    ProxyManager::CheckAndCreateOldSave();
    // list refers to the live model. The fourth entry came from the read above, and the second
    // call adds no more.
    EXPECT_EQ(list.size(), 4u);
}
