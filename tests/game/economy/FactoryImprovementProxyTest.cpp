// The factory improvement proxy: one entry per stage, older short lists, and the levels bought, read back up
// to their maximum with their effects.
#include "EconomyFixture.h"

#include "game/economy/FactoryImprovementProxy.h"

using namespace Quindle;
using economy_test::EconomyTest;

namespace
{

class Game_FactoryImprovementProxy : public EconomyTest
{
protected:
    // Looked up on each call because Start replaces the proxy; a reference kept across a Start
    // would dangle.
    FactoryImprovementProxy& Factory() { return *ProxyManager::Get<FactoryImprovementProxy>(); }
};

} // namespace

TEST_F(Game_FactoryImprovementProxy, EntriesPerStageAndLevelsReadBackUpToTheirMaximumWithTheirEffects)
{
    Start();
    EXPECT_EQ(Factory().factoryImprovementModel().FactoryLevelDataList.size(), 8u) << "one per stage row";
    // Stages count from 1 while the list counts from 0, so stage 2 is entry 1, as the saved text
    // is checked below.
    Factory().SetDataLevelUp(2, FactoryUpgradeType::SaleBonus);
    EXPECT_EQ(Factory().GetCurrentUpgradeLevel(2, FactoryUpgradeType::SaleBonus), 1);
    EXPECT_FLOAT_EQ(Factory().GetCurrentUpgradeLevelEffectValue(2, FactoryUpgradeType::SaleBonus), 0.1f);
    EXPECT_EQ(Factory().GetCurrentUpgradeLevel(1, FactoryUpgradeType::SaleBonus), 0)
        << "levels belong to their stage";
    EXPECT_EQ(Factory().GetCurrentUpgradeLevel(2, FactoryUpgradeType::Speed), 0);
    EXPECT_EQ(Factory().GetMaxLevel(2, FactoryUpgradeType::SaleBonus), 3);
    EXPECT_FALSE(Factory().IsUpgradeMax(2, FactoryUpgradeType::SaleBonus));
    // Five more steps from level 1 would reach 6; the level stops at 3, and further calls change
    // nothing.
    for (int i = 0; i < 5; ++i)
        Factory().SetDataLevelUp(2, FactoryUpgradeType::SaleBonus);
    EXPECT_EQ(Factory().GetCurrentUpgradeLevel(2, FactoryUpgradeType::SaleBonus), 3)
        << "no level beyond the last";
    EXPECT_TRUE(Factory().IsUpgradeMax(2, FactoryUpgradeType::SaleBonus));
    Factory().SetDataLevelUp(2, FactoryUpgradeType::Capacity);
    EXPECT_FLOAT_EQ(Factory().GetCurrentUpgradeLevelEffectValue(2, FactoryUpgradeType::Capacity), 2.0f);
    // Long enough for the delayed save to be written, so nothing old is left waiting when the next
    // save is planted.
    Run(0.5);
    EXPECT_EQ(Json("FlowLineProxy")["FactoryLevelDataList"][1]["SaleBonus"], 3);
    // A damaged save with more levels than the screen sells counts as the last one.
    Put("FlowLineProxy", R"({"FactoryLevelDataList":[{"Speed":9},{}]})");
    // Stage 1 reads the planted 9 as 3, and at 0.1 a level its effect is 0.3. Without the limit
    // the effect would be looked up for a level that does not exist.
    Start();
    EXPECT_EQ(Factory().GetCurrentUpgradeLevel(1, FactoryUpgradeType::Speed), 3);
    EXPECT_FLOAT_EQ(Factory().GetCurrentUpgradeLevelEffectValue(1, FactoryUpgradeType::Speed), 0.3f);
}

TEST_F(Game_FactoryImprovementProxy, OlderShortListsGrowToThreeAndThenAsNeeded)
{
    // Two entries is below the minimum of three, so loading adds one and keeps the Speed already
    // bought in the first.
    Put("FlowLineProxy", R"({"FactoryLevelDataList":[{"Speed":2},{}]})");
    Start();
    EXPECT_EQ(Factory().factoryImprovementModel().FactoryLevelDataList.size(), 3u);
    EXPECT_EQ(Factory().factoryImprovementModel().FactoryLevelDataList[0].Speed, 2);
    // Buying at stage 6 grows the list from 3 to 6, since the level is kept in entry 5.
    Factory().SetDataLevelUp(6, FactoryUpgradeType::Capacity);
    EXPECT_EQ(Factory().factoryImprovementModel().FactoryLevelDataList.size(), 6u);
    // Stages start at 1, so 0 has no entry and callers get null.
    EXPECT_EQ(Factory().GetFlowLineLevelData(0), nullptr);
    Run(0.5);
    EXPECT_EQ(Json("FlowLineProxy")["FactoryLevelDataList"][5]["Capacity"], 1);

    Put("FlowLineProxy", R"({"FactoryLevelDataList":[{},{},{},{},{}]})");
    Start();
    // Five entries are fewer than the eight stage rows, yet loading neither grows the list nor
    // schedules a save. Only lists under three are filled up on load.
    EXPECT_FALSE(DataSavingHelper::Instance()->IsPending("FlowLineProxy"))
        << "a long enough list is left alone";
}
