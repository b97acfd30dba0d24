// The factory improvement proxy: one entry per stage, older short lists, and levels that are stored but
// change no game value in this version.
#include "EconomyFixture.h"

#include "game/economy/FactoryImprovementProxy.h"

using namespace Quindle;
using economy_test::EconomyTest;

namespace
{

class Game_FactoryImprovementProxy : public EconomyTest
{
protected:
    FactoryImprovementProxy& Factory() { return *ProxyManager::GetFactoryImprovementProxy(); }
};

} // namespace

TEST_F(Game_FactoryImprovementProxy, EntriesPerStageAndStoredLevelsThatChangeNothing)
{
    Start();
    EXPECT_EQ(Factory().factoryImprovementModel().FactoryLevelDataList.size(), 8u) << "one per stage row";
    Factory().SetDataLevelUp(2, FactoryUpgradeType::SaleBonus);
    EXPECT_EQ(Factory().GetCurrentUpgradeLevel(2, FactoryUpgradeType::SaleBonus), 0);
    EXPECT_EQ(Factory().GetCurrentUpgradeLevelEffectValue(2, FactoryUpgradeType::SaleBonus), 0.0f);
    EXPECT_EQ(Factory().GetMaxLevel(2, FactoryUpgradeType::SaleBonus), 3);
    EXPECT_FALSE(Factory().IsUpgradeMax(2, FactoryUpgradeType::SaleBonus));
    Run(0.5);
    EXPECT_EQ(Json("FlowLineProxy")["FactoryLevelDataList"][1]["SaleBonus"], 1);
}

TEST_F(Game_FactoryImprovementProxy, OlderShortListsGrowToThreeAndThenAsNeeded)
{
    Put("FlowLineProxy", R"({"FactoryLevelDataList":[{"Speed":2},{}]})");
    Start();
    EXPECT_EQ(Factory().factoryImprovementModel().FactoryLevelDataList.size(), 3u);
    EXPECT_EQ(Factory().factoryImprovementModel().FactoryLevelDataList[0].Speed, 2);
    Factory().SetDataLevelUp(6, FactoryUpgradeType::Capacity);
    EXPECT_EQ(Factory().factoryImprovementModel().FactoryLevelDataList.size(), 6u);
    EXPECT_EQ(Factory().GetFlowLineLevelData(0), nullptr);
    Run(0.5);
    EXPECT_EQ(Json("FlowLineProxy")["FactoryLevelDataList"][5]["Capacity"], 1);

    Put("FlowLineProxy", R"({"FactoryLevelDataList":[{},{},{},{},{}]})");
    Start();
    EXPECT_FALSE(DataSavingHelper::Instance()->IsPending("FlowLineProxy")) << "a long enough list is left alone";
}
