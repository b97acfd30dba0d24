// The production-line level proxy: new lines, level caps, grouped porter and overseer steps and their costs
// (diamond prices apart from cash), linked lines, the old-model clean-up, finished levels and efficiency.
#include "EconomyFixture.h"

#include "game/datatables/DRCBeltAiPorterAndOverseer.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/economy/UserProxy.h"

using namespace Quindle;
using economy_test::EconomyTest;
using economy_test::Entry;

namespace
{

// Checks line levels both on the live proxy and in the stored text, which is kept under one key
// per world level. Tests store the user and any old models, call Start to load them, and call
// Run(0.5) before reading JSON because saves are delayed. The grouped-step flag is cached for a
// run, so a test that changes it must also reset that cache before the new value counts.
class Game_CBeltLevelProxy : public EconomyTest
{
protected:
    CBeltLevelProxy& Lines() { return *ProxyManager::Get<CBeltLevelProxy>(); }
    // Takes the records as bare JSON objects separated by commas; the list brackets are added
    // here.
    void StoreLines(int level, const std::string& records)
    {
        Put("CBeltLevelProxy_" + std::to_string(level), "{\"CBeltCDataList\":[" + records + "]}");
    }
};

} // namespace

TEST_F(Game_CBeltLevelProxy, NewLinesStartAtLevelOneAndStopAtTheWorldLevelsCap)
{
    Start();
    // Asking for an unknown line creates its record, with the line at level 1 and no porter or
    // overseer yet.
    const CBLevelData& first = Lines().GetCBLevelData(101);
    EXPECT_EQ(first.CBeltBuildingLev, 1);
    EXPECT_EQ(first.CBeltAIPorterLev, 0);
    EXPECT_EQ(first.CBeltOverseerLev, 0);
    EXPECT_EQ(first.CBeltBuildingMaxLev, 3);
    // Five calls from level 1 would reach 6, so stopping at 3 shows that the cap holds and that
    // extra calls are harmless.
    for (int i = 0; i < 5; ++i)
        Lines().SetDataLevelUp(101);
    EXPECT_EQ(Lines().GetCurrentUpgradeLevel(101), 3);

    // Lets the pending save of the first world level finish before the user is moved to the second
    // and the proxies are restarted.
    Run(0.5);
    StoreUser(2, 2);
    Restart();
    EXPECT_EQ(Lines().GetCBLevelData(5).CBeltBuildingMaxLev, 20);
    for (int i = 0; i < 25; ++i)
        Lines().SetDataLevelUp(5);
    EXPECT_EQ(Lines().GetCurrentUpgradeLevel(5), 20);
    Run(0.5);
    EXPECT_EQ(Json("CBeltLevelProxy_2")["CBeltCDataList"][0]["CBeltBuildingLev"], 20);
}

TEST_F(Game_CBeltLevelProxy, GroupedStepsMoveAlongOneFiveTenFifteenTwenty)
{
    Start();
    // From inside a group the step goes to the group's end and not five further: 4 goes to 5 and 9
    // to 10. From 20 upwards the answer stays 20, even for 25.
    const std::pair<int, int> grouped[] = {{0, 1},   {1, 5},   {4, 5},   {5, 10},  {9, 10}, {10, 15},
                                           {14, 15}, {15, 20}, {19, 20}, {20, 20}, {25, 20}};
    for (const auto& [now, next] : grouped)
        EXPECT_EQ(Lines().GetAiPorterAndOverseerNextLevelNum(now), next) << now;

    // Two calls take the porter from 0 to 1 and then from 1 to 5.
    Lines().SetAiporterLevelUp(7);
    Lines().SetAiporterLevelUp(7);
    EXPECT_EQ(Lines().GetCurrentCBeltAIPorterLevel(7), 5);
    // The returned record is the live one, so this assignment changes the model itself without
    // going through the steps.
    Lines().GetCBLevelData(7).CBeltAIPorterLev = 20;
    Lines().SetAiporterLevelUp(7);
    EXPECT_EQ(Lines().GetCurrentCBeltAIPorterLevel(7), 20);
    EXPECT_TRUE(DataSavingHelper::Instance()->IsPending("CBeltLevelProxy_1"))
        << "saved even without a change";

    // The A/B answer is kept for the run; a new run with the flag off moves one level at a time.
    ABTestManager::SetAiPorterAndOverseerLevelNumValue(false);
    // The flag is already off, but the cached answer still gives 5. After the reset the same level
    // gives 2.
    EXPECT_EQ(Lines().GetAiPorterAndOverseerNextLevelNum(1), 5);
    ABTestManager::ResetRunCache();
    EXPECT_EQ(Lines().GetAiPorterAndOverseerNextLevelNum(1), 2);
    // Single steps have no upper limit in this method, unlike grouped ones, which stay at 20.
    EXPECT_EQ(Lines().GetAiPorterAndOverseerNextLevelNum(20), 21);
}

TEST_F(Game_CBeltLevelProxy, AStepCostsTheRowsItPassesAndADiamondPriceIsNeverCash)
{
    // Line 5 of world level 2 costs 100 x level, except level 3, which costs 30 diamonds.
    StoreUser(2, 2);
    Start();
    struct Case
    {
        int from;
        double cash;
        int diamonds;
    };
    // A step sums the rows after the current level up to the next target. From 1 to 5 that is rows
    // 2, 4 and 5, or 1100 in cash, with row 3 counted apart as 30 diamonds. From 20 the target is
    // 20 itself, so no row is passed.
    const Case cases[] = {
        {0, 100, 0},              // hiring: level 1
        {1, 200 + 400 + 500, 30}, // levels 2 to 5; level 3 is a diamond price
        {5, 600 + 700 + 800 + 900 + 1000, 0},
        {20, 0, 0}, // an empty range
    };
    for (const Case& c : cases)
    {
        EXPECT_DOUBLE_EQ(Lines().GetNextPorterLevelUpCostNum(c.from, 5), c.cash) << c.from;
        EXPECT_EQ(Lines().GetNextPorterLevelUpDiamondNum(c.from, 5), c.diamonds) << c.from;
    }
    EXPECT_DOUBLE_EQ(Lines().GetNextPorterLevelUpCostNum(1, 99), 0) << "a line without rows is free";

    // The cache is emptied before the flag is set, and nothing asks for the flag in between, so
    // the next question reads the new value.
    ABTestManager::ResetRunCache();
    ABTestManager::SetAiPorterAndOverseerLevelNumValue(false);
    EXPECT_DOUBLE_EQ(Lines().GetNextPorterLevelUpCostNum(2, 5), 0)
        << "the single step to 3 is paid in diamonds";
    EXPECT_EQ(Lines().GetNextPorterLevelUpDiamondNum(2, 5), 30);
    const auto* row = Lines().GetPorterOrOverseerData(3, 5);
    ASSERT_NE(row, nullptr);
    // A diamond price is stored as a negative cost. Adding it to the cash sum would turn the 1100
    // of the step from 1 to 5 into 1070.
    EXPECT_EQ(row->AiPorterCostValue(), -30);
    // Costs are found by the level being reached, so level 0 has no row and callers must expect a
    // null pointer.
    EXPECT_EQ(Lines().GetPorterOrOverseerData(0, 5), nullptr);
}

// Here -1 means no partner, and a pair works in both directions. The manager proxy's method of the
// same name answers 0 instead and links one way only.
TEST_F(Game_CBeltLevelProxy, LinkedLinesArePartnersOnlyInTheirWorldLevel)
{
    // Each pair both ways on its floor; the same lines on another floor have none.
    const std::tuple<int, int, int> cases[] = {{4, 101, 201}, {4, 201, 101}, {6, 201, 301}, {6, 301, 201},
                                               {6, 101, -1},  {4, 301, -1},  {5, 201, -1},  {2, 101, -1}};
    for (const auto& [level, line, partner] : cases)
    {
        engine::Preferences::DeleteAll();
        StoreUser(level, level);
        Start();
        EXPECT_EQ(Lines().TryGetLinkBulidingId(line), partner) << "level " << level << ", line " << line;
    }
}

TEST_F(Game_CBeltLevelProxy, OldLineModelsAreClearedOnlyOnce)
{
    // First launched at 5.0.3 with level 3 reached: the clean-up of 5.0.0 to 5.0.5 runs on the first start;
    // the later steps (levels 2 to 4, then level 2) must not remove the progress made since.
    StoreUser(3, 3, "5.0.3");
    // Stores a model for level 4 as well, beyond the highest level reached, to show where the
    // clean-up stops.
    for (int level = 1; level <= 4; ++level)
        StoreLines(level, R"({"CBeltBuildingId":5,"CBeltBuildingLev":7})");
    Start();
    EXPECT_FALSE(Has("CBeltLevelProxy_1"));
    EXPECT_FALSE(Has("CBeltLevelProxy_2"));
    EXPECT_TRUE(Has("CBeltLevelProxy_4")) << "beyond the highest level";
    // Puts new progress where the later clean-up steps would look, so a step that ignored the
    // earlier one would delete it on one of the three restarts.
    StoreLines(2, R"({"CBeltBuildingId":5,"CBeltBuildingLev":9})");
    for (int start = 2; start <= 4; ++start)
    {
        Restart();
        EXPECT_TRUE(Has("CBeltLevelProxy_2")) << "start " << start;
    }
    // The last step is marked as done even though it had nothing it was allowed to remove, so it
    // is not considered again.
    EXPECT_EQ(engine::Preferences::GetInt("CBeltLevelProxy_old_save_cleared_v508"), 1);
}

// A returning player whose first version was never stored keeps every line: the stand-in the launch page
// writes, a missing key and an unreadable text all mean "unknown", never "older than 5.0.6".
TEST_F(Game_CBeltLevelProxy, AnUnknownFirstVersionNeverRemovesLines)
{
    // The cast is needed because a plain nullptr has a type of its own, and the list could then
    // not settle on one element type.
    for (const char* version : {"1.0.0", "", "n/a", static_cast<const char*>(nullptr)})
    {
        // A null pointer must not reach the std::string constructor, so the missing key gets its
        // own label.
        SCOPED_TRACE(version ? std::string("'") + version + "'" : std::string("no key"));
        engine::Preferences::DeleteAll();
        StoreUser(4, 4, version);
        for (int level = 1; level <= 4; ++level)
            StoreLines(level, R"({"CBeltBuildingId":5,"CBeltBuildingLev":7})");
        Start();
        for (int level = 1; level <= 4; ++level)
            EXPECT_TRUE(Has("CBeltLevelProxy_" + std::to_string(level))) << level;
    }
}

TEST_F(Game_CBeltLevelProxy, PassedLevelsOfEarlyInstallsGetNearlyFinishedLines)
{
    struct Case
    {
        const char* version;
        bool creates;
    };
    // Versions are compared number by number. As text, 5.0.10 would sort before 5.0.3 and wrongly
    // count as an early install. 0.9 shows that a version with two parts is accepted.
    const Case cases[] = {
        {"5.0.1", true}, {"0.9", true}, {"5.0.3", false}, {"5.0.10", false}, {nullptr, false}};
    StageLayout layout;
    layout.allBuildingConfig = {Entry(5, "ConveyorBelt#5"), Entry(6, "ConveyorBelt#6"), Entry(7, "Store#7")};
    for (int level = 1; level <= 3; ++level)
        stageLayouts[level] = layout;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version ? c.version : "(none)");
        engine::Preferences::DeleteAll();
        StoreUser(4, 4, c.version);
        Start();
        // Stored after Start, because the first start of an early version clears old line models
        // and would remove this one before the check.
        StoreLines(3, R"({"CBeltBuildingId":5,"CBeltBuildingLev":4})");
        ProxyManager::CheckAndCreateOldSave();
        Run(0.5);
        EXPECT_EQ(Has("CBeltLevelProxy_1"), c.creates);
        EXPECT_EQ(Json("CBeltLevelProxy_3")["CBeltCDataList"].size(), 1u) << "a stored level is left alone";
        if (!c.creates) continue;
        const auto one = Json("CBeltLevelProxy_1")["CBeltCDataList"];
        ASSERT_EQ(one.size(), 2u) << "only the conveyor belts";
        // Each level is one below its limit: the line is at 2 of 3, and the porter and overseer at
        // 19 of 20. In world level 2 the line's cap is 20, so it gets 19.
        EXPECT_EQ(one[0],
                  nlohmann::json::parse(R"({"CBeltBuildingId":5,"CBeltBuildingLev":2,"CBeltBuildingMaxLev":3,
                                                   "CBeltOverseerLev":19,"CBeltAIPorterLev":19})"));
        EXPECT_EQ(Json("CBeltLevelProxy_2")["CBeltCDataList"][1]["CBeltBuildingLev"], 19);
        // Removes a model that the first call made. If the second call were not held back by its
        // once-only mark, the key would return.
        engine::Preferences::DeleteKey("CBeltLevelProxy_2");
        ProxyManager::CheckAndCreateOldSave();
        Run(0.5);
        EXPECT_FALSE(Has("CBeltLevelProxy_2")) << "once per install";
    }
}

TEST_F(Game_CBeltLevelProxy, EfficiencyMultipliesTheShareOfEachLevelKind)
{
    StoreUser(3, 3);
    StageLayout layout;
    layout.allBuildingConfig = {Entry(5, "ConveyorBelt#5"), Entry(6, "ConveyorBelt#6")};
    stageLayouts[2] = layout;
    Start();
    // Written after Start for a level that is not current, so the efficiency must come from the
    // stored text. The second version below changes the result, so the answer is worked out anew
    // at each call.
    StoreLines(2, R"({"CBeltBuildingId":5,"CBeltBuildingLev":20,"CBeltOverseerLev":20,"CBeltAIPorterLev":20},
                     {"CBeltBuildingId":6,"CBeltBuildingLev":20,"CBeltOverseerLev":20,"CBeltAIPorterLev":20})");
    EXPECT_FLOAT_EQ(Lines().CheckProductiveEfficiency(2), 1.0f);
    StoreLines(2, R"({"CBeltBuildingId":5,"CBeltBuildingLev":20,"CBeltOverseerLev":20,"CBeltAIPorterLev":10},
                     {"CBeltBuildingId":6,"CBeltBuildingLev":20,"CBeltOverseerLev":20,"CBeltAIPorterLev":10})");
    // Lines and overseers are full, while porters have 20 of 40 levels: 1 x 1 x 0.5 = 0.5. An
    // average of the three shares would give about 0.83.
    EXPECT_FLOAT_EQ(Lines().CheckProductiveEfficiency(2), 0.5f);
    EXPECT_EQ(Lines().CheckProductiveEfficiency(1), 0.0f) << "no stored model";
}

TEST_F(Game_CBeltLevelProxy, ALevelChangeDuringTheWaitKeepsEachLevelsLinesUnderItsOwnKey)
{
    StoreUser(2, 2);
    Start();
    Lines().SetDataLevelUp(5);
    ProxyManager::Get<UserProxy>()->SetLevel(3);
    Lines().ClearCBeltLevelProxyData();
    Lines().SetDataLevelUp(8);
    Run(0.5);
    EXPECT_EQ(Json("CBeltLevelProxy_2")["CBeltCDataList"][0]["CBeltBuildingId"], 5);
    EXPECT_EQ(Json("CBeltLevelProxy_3")["CBeltCDataList"][0]["CBeltBuildingId"], 8);
}
