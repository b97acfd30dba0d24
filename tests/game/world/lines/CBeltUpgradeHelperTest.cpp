// The line upgrade rules: prices by world and line level, the tops of lines, porters and overseers, the
// milestone stages and bars, and the rows' pictures.
#include "../../economy/EconomyFixture.h"

#include "game/economy/CBeltLevelProxy.h"
#include "game/world/lines/CBeltUpgradeHelper.h"

using namespace Quindle;
using economy_test::EconomyTest;

namespace
{

// Each test first stores a user, whose world level the rules go by, then calls Start, and only
// then sets line levels or asks the rules.
class Game_CBeltUpgradeHelper : public EconomyTest
{
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        auto tables = economy_test::DefaultTables();
        // Line 101 is priced in world levels 1 and 2; line 301 nowhere.
        tables["CBeltLevelPriceConfig"] = "a|10101|1|1|101|1|50|7\n"
                                          "b|10102|1|1|101|2|68|8\n"
                                          "c|10103|1|1|101|3|0|9\n"
                                          "d|20101|2|1|101|1|500|68\n"
                                          "e|20112|2|1|101|12|2500|140\n";
        LoadTables(tables);
    }
    // Looked up on each call instead of kept, so a test that calls Start again works with the
    // proxy registered at that time.
    CBeltLevelProxy& Lines() { return *ProxyManager::Get<CBeltLevelProxy>(); }
    CBeltUpgradeHelper& Rules() { return CBeltUpgradeHelper::Instance(); }
    void Levels(int line, int belt, int porter, int overseer)
    {
        // The reference matters: the levels are written into the proxy's own record, with no
        // upgrade bought and no price looked up.
        CBLevelData& d = Lines().GetCBLevelData(line);
        d.CBeltBuildingLev = belt;
        d.CBeltAIPorterLev = porter;
        d.CBeltOverseerLev = overseer;
    }
};

} // namespace

TEST_F(Game_CBeltUpgradeHelper, PricesComeFromTheRowOfTheWorldAndLineLevelWithFallbacks)
{
    StoreUser(1, 1);
    Start();
    EXPECT_EQ(Rules().UpgradePrice(101, 0).ToString(), "50");
    EXPECT_EQ(Rules().ProductPrice(101, -1).ToString(), "7") << "the current level";
    Lines().SetDataLevelUp(101);
    EXPECT_EQ(Rules().UpgradePrice(101, 0).ToString(), "68");
    // A level of 3 is taken as given, so row c answers although the line stands at level 2.
    EXPECT_EQ(Rules().ProductPrice(101, 3).ToString(), "9");
    EXPECT_EQ(Rules().UpgradePrice(301, 0).ToString(), "100") << "no row: the default price";
    EXPECT_EQ(Rules().ProductPrice(301, -1).ToString(), "-1");
    EXPECT_TRUE(Rules().HasCBeltUpgrade(101));
    EXPECT_FALSE(Rules().HasCBeltUpgrade(301));
}

TEST_F(Game_CBeltUpgradeHelper, TheTopOfALineDependsOnTheWorldLevel)
{
    struct Case
    {
        int world, line, belt, porter, overseer;
        bool max;
    };
    // From world 2 on, one part at 19 is enough to deny the top.
    const Case cases[] = {
        {1, 101, 3, 0, 0, true}, // the first world: the line's level alone
        {1, 101, 2, 20, 20, false},
        {2, 101, 20, 20, 19, false},
        {2, 101, 20, 20, 20, true},
        {2, 101, 19, 20, 20, false},
        {3, 301, 1, 20, 20, true}, // a line without prices: the porter and
                                   // overseer alone
        {3, 301, 1, 20, 19, false},
    };
    for (const Case& c : cases)
    {
        StoreUser(c.world, c.world);
        Start();
        Levels(c.line, c.belt, c.porter, c.overseer);
        EXPECT_EQ(Rules().IsLevelMax(c.line), c.max) << "world " << c.world << " line " << c.belt
                                                     << " porter " << c.porter << " overseer " << c.overseer;
    }
}

TEST_F(Game_CBeltUpgradeHelper, MilestoneStagesBarsAndPictures)
{
    StoreUser(1, 1);
    Start();
    EXPECT_FLOAT_EQ(Rules().GetSliderValue(UpgradeCellType::CBelt, 3, nullptr), 1);
    EXPECT_FLOAT_EQ(Rules().GetSliderValue(UpgradeCellType::CBelt, 2, nullptr), 0.5f);
    EXPECT_EQ(CBeltUpgradeHelper::GetCbeltLevelIndexShow(3), 3) << "3 is met twice in the first world";

    // The stage calls take no world, so the user has to change first: level 3 was stage 3 in world
    // 1, while here even level 9 is still stage 1.
    StoreUser(2, 2);
    Start();
    // The pairs sit on both sides of the milestones 10 and 20; the stage is one more than the
    // milestones reached.
    const std::pair<int, int> lineStages[] = {{0, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}};
    for (const auto& [level, stage] : lineStages)
        EXPECT_EQ(CBeltUpgradeHelper::GetCbeltLevelIndexShow(level), stage) << level;
    // Level 14 has passed 5 and 10, which gives stage 3.
    const std::pair<int, int> agentStages[] = {{0, 1}, {4, 1}, {5, 2}, {14, 3}, {15, 4}, {20, 5}};
    for (const auto& [level, stage] : agentStages)
        EXPECT_EQ(CBeltUpgradeHelper::GetAiporterAndOverObjIndexShow(level), stage) << level;
    // The bar runs from level 1 to the next milestone: (5 - 1) / (10 - 1) here, and (3 - 1) / (5 -
    // 1) for the porter below.
    EXPECT_FLOAT_EQ(Rules().GetSliderValue(UpgradeCellType::CBelt, 5, nullptr), 4.0f / 9);
    EXPECT_FLOAT_EQ(Rules().GetSliderValue(UpgradeCellType::AIPorter, 3, nullptr), 0.5f);
    EXPECT_FLOAT_EQ(Rules().GetSliderValue(UpgradeCellType::Overseer, 20, nullptr), 1);
    // The number in the picture's name is the stage: level 0 is stage 1, level 15 is stage 4.
    EXPECT_EQ(Rules().GetLevelPicName(UpgradeCellType::AIPorter, 0, nullptr), "byg_1@2x");
    EXPECT_EQ(Rules().GetLevelPicName(UpgradeCellType::Overseer, 15, nullptr), "lbg_4@2x");
    EXPECT_EQ(Rules().GetLevelPicName(UpgradeCellType::CBelt, 5, nullptr), "") << "no line, no picture";
    EXPECT_EQ(CBeltUpgradeHelper::GetCbeltCarAssetId(12), 2 + 20 + 209990);
}
