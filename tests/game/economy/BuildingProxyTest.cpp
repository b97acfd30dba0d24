// The building proxy: treasury cash and its rounding, product choices, unlocking, entering a stage, and the
// migrations of old saves by first-launch version.
#include "EconomyFixture.h"

#include "game/core/Constant.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/UserProxy.h"

using namespace Quindle;
using economy_test::EconomyTest;
using economy_test::Entry;
using engine::Decimal;

namespace
{

// Drives the building proxy through the stored text it loads and writes. A test puts preferences
// in place, calls Start so the proxies load them, acts on the live proxy, and calls Run(0.5) so
// that the delayed saves reach the store before any JSON is read back. Saved state must therefore
// be stored before Start, and an assertion on stored JSON placed before Run would see the old
// text. Stage 3 or another highest stage is usually current, so payments to stages 1 and 2 test
// models that are not the live one.
class Game_BuildingProxy : public EconomyTest
{
protected:
    // The base set-up runs first, then stages 1 to 4 get the same six buildings. The tests rely on
    // these ids: 1, 2, 3 and 6 count as treasury piles, while 4 and 5 do not.
    void SetUp() override
    {
        EconomyTest::SetUp();
        StageLayout layout;
        layout.allBuildingConfig = {Entry(1, "SettlementClerk#1"), Entry(2, "CarMakingPart#2"),
                                    Entry(3, "Store#3"),           Entry(4, "Tree#4"),
                                    Entry(5, "StoreBlock#5"),      Entry(6, "Restaurant#6")};
        for (int stage = 1; stage <= 4; ++stage)
            stageLayouts[stage] = layout;
    }
    BuildingProxy& Building() { return *ProxyManager::Get<BuildingProxy>(); }
    // A stored stage whose buildings hold the given treasury amounts.
    void StoreStage(int stage, const std::vector<std::pair<int, std::string>>& amounts)
    {
        // Amounts come as JSON text, so "10.9" is stored as a number and not as a string.
        nlohmann::json buildings = nlohmann::json::array();
        for (const auto& [id, amount] : amounts)
        {
            nlohmann::json decimals = nlohmann::json::array();
            // An empty amount gives a record with no decimal entry, although its type and count
            // lists still hold one element each.
            if (!amount.empty()) decimals.push_back(nlohmann::json::parse(amount));
            buildings.push_back({{"id", id},
                                 {"level", 1},
                                 {"resourceType", {1}},
                                 {"resourceCount", {0}},
                                 {"resourceDecimalCount", decimals}});
        }
        Put("BuildingProxy_" + std::to_string(stage), nlohmann::json{{"Buildings", buildings}}.dump());
    }
    // Flattens the decimals of all records in stored order, so a building with two amounts adds
    // two entries. Comparing dumped text also tells 12 from 12.0, which a numeric comparison would
    // not.
    std::vector<std::string> StoredAmounts(int stage)
    {
        std::vector<std::string> amounts;
        const nlohmann::json json = Json("BuildingProxy_" + std::to_string(stage));
        for (const auto& b : json["Buildings"])
            for (const auto& d : b["resourceDecimalCount"])
                amounts.push_back(d.dump());
        return amounts;
    }
};

} // namespace

TEST_F(Game_BuildingProxy, TreasuryCashIsSplitEvenlyFromNothingAndByShareOtherwise)
{
    StoreUser(3, 3);
    // With all three piles at zero there are no shares to go by, so each gets 100 / 3 cut to 33
    // and the remaining 1 is dropped.
    StoreStage(1, {{1, "0"}, {2, "0"}, {3, "0"}, {4, "7"}});
    // The piles total 40, so 100 is split 75 to 25: 30 becomes 105 and 10 becomes 35. The tree's
    // 50 is neither counted in the total nor paid.
    StoreStage(2, {{1, "30"}, {6, "10"}, {4, "50"}});
    Start();
    EXPECT_EQ(Building().GetTreasuryCash(1), 0);
    Building().AddTreasuryCash(1, 100);
    Building().AddTreasuryCash(2, 100);
    Run(0.5);
    EXPECT_EQ(StoredAmounts(1), (std::vector<std::string>{"33", "33", "33", "7"}))
        << "100 split three ways, the rest lost; the tree is no treasury";
    EXPECT_EQ(StoredAmounts(2), (std::vector<std::string>{"105", "35", "50"}));
    EXPECT_EQ(Building().GetTreasuryCash(2), 140);
    // Stage 4 has a layout but no stored model, and a payment must not create one.
    Building().AddTreasuryCash(4, 100);
    Run(0.5);
    EXPECT_FALSE(Has("BuildingProxy_4")) << "a stage without a model is left alone";
}

// Payments into another stage's piles land in the model they change, so a second one within the save's
// debounce splits by what the piles hold after the first, and neither is lost.
TEST_F(Game_BuildingProxy, TwoPaymentsWithinTheSaveWindowSplitByTheLiveTotal)
{
    StoreUser(3, 3);
    // The first 250 is shared over 240: 187.5 and 62.5 are cut to 187 and 62, giving 367 and 122.
    // The second is shared over 489: 187 and 62 again after cutting, giving 554 and 184. Each
    // payment may lose a unit, hence 738 and not 740.
    StoreStage(2, {{1, "180"}, {6, "60"}, {4, "50"}});
    Start();
    Building().AddTreasuryCash(2, 250);
    EXPECT_EQ(Building().GetTreasuryCash(2), 489) << "the first payment counts before it is written";
    Building().AddTreasuryCash(2, 250);
    Run(0.5);
    EXPECT_EQ(StoredAmounts(2), (std::vector<std::string>{"554", "184", "50"}))
        << "367/122 after the first, then shares of 489";
    EXPECT_EQ(Building().GetTreasuryCash(2), 738);
}

// Clearing a stage's treasury empties its sales points' piles only: a store's barrier keeps its amount.
TEST_F(Game_BuildingProxy, ClearingATreasuryLeavesOtherRecordsAlone)
{
    StoreUser(3, 3);
    // Ids 1 and 2 are sales points, while 5 and 4 are not. The expected list below follows this
    // stored order and not the order of ids.
    StoreStage(2, {{1, "30"}, {2, "12"}, {5, "40"}, {4, "50"}});
    Start();
    Building().ClearTreasuryCash(2);
    Run(0.5);
    EXPECT_EQ(StoredAmounts(2), (std::vector<std::string>{"0", "0", "40", "50"}));
    EXPECT_EQ(Building().GetTreasuryCash(2), 0);
}

TEST_F(Game_BuildingProxy, TreasuryAmountsAreTruncatedWhenSummedAndRoundedHalfToEvenWhenSaved)
{
    StoreUser(3, 3);
    // Each pile is cut before adding: 10 + 0 = 10. Adding first would give 11.8 and then 11.
    StoreStage(2, {{1, "10.9"}, {2, "0.9"}});
    Start();
    EXPECT_EQ(Building().GetTreasuryCash(2), 10);

    // The halves show the rounding rule: 12.5 goes down to 12, 13.5 up to 14 and -2.5 to -2, each
    // to the even neighbour. The live list belongs to the current stage, so it is written under
    // stage 3's key.
    Building().Buildings = std::vector<BuildingData>{
        BuildingData::Create(1, {}, {1}, {Decimal::Parse("12.5")}),
        BuildingData::Create(2, {}, {1}, {Decimal::Parse("13.5"), Decimal::Parse("-2.5")})};
    Building().SaveBuildingData();
    Run(0.5);
    EXPECT_EQ(StoredAmounts(3), (std::vector<std::string>{"12", "14", "-2"}));
    // Rounding applies to the written text alone. If it changed the live value, the fractions
    // would be lost at every save.
    EXPECT_EQ((*Building().Buildings)[0].resourceDecimalCount[0], Decimal::Parse("12.5"))
        << "live amounts stay exact";

    Building().ClearTreasuryCash(2);
    Run(0.5);
    EXPECT_EQ(StoredAmounts(2), (std::vector<std::string>{"0", "0"}));
}

TEST_F(Game_BuildingProxy, ProductChoicesAndPriceBonuses)
{
    Start();
    // -1 means that no choice has been saved for this pair.
    EXPECT_EQ(Building().GetTrueProductId(1, 0, 1001, 0), -1);
    // The lookup finds 1011 although its second and fourth arguments differ from the saved ones.
    // The first and third alone form the key, stored as "1_1001".
    Building().SaveTrueCreateProcutId(1, 7, 1001, 23101, 1011);
    EXPECT_EQ(Building().GetTrueProductId(1, 0, 1001, 0), 1011);
    // Without a saved bonus the factor is 1, so a price can be multiplied by it unconditionally. A
    // bonus is a whole percentage: 25 gives 1.25, and 5 gives 1.05 and not 1.5.
    EXPECT_EQ(Building().GetProductMultiValue(1, 1001), Decimal(1));
    Building().SaveProductPriceMulti(1, 1001, 25);
    EXPECT_EQ(Building().GetProductMultiValue(1, 1001), Decimal::Parse("1.25"));
    Building().SaveProductPriceMulti(1, 1002, 5);
    EXPECT_EQ(Building().GetProductMultiValue(1, 1002), Decimal::Parse("1.05"));
    Run(0.5);
    // Both maps hold their values as strings, so these comparisons are with "25" and "1011" and
    // not with numbers.
    EXPECT_EQ(Json("BuildingProxy_1")["ProductUserSelectPriceMap"]["1_1001"], "25");
    EXPECT_EQ(Json("BuildingProxy_1")["m_workerRealCreateProductMap"]["1_1001"], "1011");
}

TEST_F(Game_BuildingProxy, EnteringAStageBuildsItFromTheLayoutAndUnlockingSavesTheId)
{
    Start();
    // Works on a copy, so the starting values added here do not reach the fixture's shared
    // layouts.
    StageLayout layout = stageLayouts[1];
    // Building 1 is also the coin place, so its record starts with a count of 50 of resource type
    // 1. Building 4 starts without that coin.
    layout.InitBuildings = {1, 4};
    layout.InitCoinPlaceId = 1;
    layout.InitCoin = 50;
    layout.InitUnlockFloors = {20, 21};
    // The fifth field lists the buildings a floor opens, and the sixth the floors that follow it.
    layout.allPriceConfig = {{20, 0, "PriceFloor#20", 10, {2}, {}, 0},
                             {21, 0, "PriceFloor#21", 10, {3}, {}, 0}};
    Building().EnterNewLevel(layout);
    ASSERT_TRUE(Building().Buildings);
    ASSERT_EQ(Building().Buildings->size(), 2u);
    EXPECT_EQ((*Building().Buildings)[0].resourceCount, std::vector<int>{50});
    EXPECT_EQ((*Building().Buildings)[0].resourceType, std::vector<int>{1});
    EXPECT_EQ(Building().LevelUnlockItems.size(), 2u);
    EXPECT_NE(Text(BuildingProxy::LevelStartTimeStampKey), "");

    // Unlocking takes floor 20 off the live pending list at once and schedules a save of its id.
    // The stored pending list still has both floors afterwards, so the two stored lists can
    // disagree for a while.
    Building().UnlockBuilding(20);
    EXPECT_EQ(Building().LevelUnlockItems.size(), 1u);
    Run(0.5);
    // The process stops here, before the pending floors were saved.
    const auto json = Json("BuildingProxy_1");
    EXPECT_EQ(json["UnlockedItemIds"], nlohmann::json::array({20}));
    EXPECT_EQ(json["UnlockBuildings"].size(), 2u)
        << "the stored pending floors are refreshed only by their save";

    // The valid id 1 beside the -1 is dropped too, so the marker cancels the whole list and not
    // just its own place.
    layout.InitBuildings = {1, -1};
    engine::Preferences::DeleteKey("BuildingProxy_1");
    Building().EnterNewLevel(layout);
    EXPECT_TRUE(Building().Buildings->empty()) << "a -1 anywhere means no starting buildings";
}

// The clean-up of old models, by the first-launch version; it runs once per install.
TEST_F(Game_BuildingProxy, OldModelsAreClearedOncePerInstall)
{
    struct Case
    {
        // An empty text stands for a missing key here, as the StoreUser call below turns it into a
        // null pointer.
        const char* version;
        int maxLevel;
        std::vector<int> removed; // stages whose models go
        int grant;                // cash granted (the next stage's starting income)
    };
    // Stages above the highest one reached are kept, as stage 4 is for 5.0.3 with highest stage 3.
    // Version 1.10.2 spares stage 1, and from 5.0.9 on nothing is removed.
    const std::vector<Case> cases = {
        {"5.0.3", 3, {1, 2, 3}, 0},
        {"5.0.6", 2, {2}, 200},
        {"1.10.2", 4, {2, 3, 4}, 0},
        {"5.0.7", 2, {2}, 200},
        {"5.0.9", 3, {}, 0},
        {"5.1.0", 3, {}, 0},
        // A first version nobody recorded (no key, or the launch page's stand-in) removes nothing.
        {"", 3, {}, 0},
        {"1.0.0", 3, {}, 0},
        {"n/a", 2, {}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string("version '") + c.version + "', highest stage " + std::to_string(c.maxLevel));
        // Each case must look like a new install, since a clean-up recorded by the previous case
        // would keep this one from running.
        engine::Preferences::DeleteAll();
        StoreUser(c.maxLevel, c.maxLevel, *c.version ? c.version : nullptr);
        for (int s = 1; s <= 4; ++s)
            StoreStage(s, {{1, "5"}});
        // Cash starts at zero, so the balance checked later is exactly the grant. In the cases
        // with highest stage 2 the one removed stage is also the current one, which the loop
        // skips, so the grant is what shows that the clean-up ran.
        Put("ItemProxy", R"({"items":[{"itemId":1,"count":0,"decimalCount":0}]})");
        Start();
        for (int s = 1; s <= 4; ++s)
        {
            // The current stage's model is made again at once.
            if (s == c.maxLevel) continue;
            const bool gone = std::find(c.removed.begin(), c.removed.end(), s) != c.removed.end();
            EXPECT_EQ(Has("BuildingProxy_" + std::to_string(s)), !gone) << "stage " << s;
        }
        EXPECT_EQ(ProxyManager::Get<ItemProxy>()->ItemDecimalCount(1), Decimal(c.grant));
        // Progress made on the cleared stages after the clean-up stays on later starts.
        for (int s = 1; s <= 4; ++s)
            if (s != c.maxLevel) StoreStage(s, {{1, "9"}});
        // Neither restart may remove the rewritten models or pay again: a grant of 200 must stay
        // 200 and not become 400.
        Restart();
        Restart();
        for (int s = 1; s <= 4; ++s)
        {
            if (s == c.maxLevel) continue;
            EXPECT_TRUE(Has("BuildingProxy_" + std::to_string(s))) << "stage " << s;
        }
        EXPECT_EQ(ProxyManager::Get<ItemProxy>()->ItemDecimalCount(1), Decimal(c.grant)) << "granted once";
    }
}

TEST_F(Game_BuildingProxy, FinishedStagesAreRebuiltFromTheirLayouts)
{
    // Stages 1 and 2 count as passed. Stage 1 has no stored model and is rebuilt, while stage 2
    // has one and is kept.
    StoreUser(3, 3);
    StageLayout one;
    one.allBuildingConfig = {Entry(1, "SettlementClerk#1"), Entry(2, "ConveyorBelt#2", 23101),
                             Entry(3, "AreaBlock#3"), Entry(4, "Tree#4")};
    // Floor 10 gives 1 and 2, as the area block 3 is left out. Floor 11 needs an advert and stays
    // pending. Floor 12 repeats 2 and adds 4, so 4 is present through floor 12 and not through 11.
    one.allPriceConfig = {{10, 0, "PriceFloor#10", 5, {1, 2, 3}, {}, 0},
                          {11, 0, "AdPriceFloor#11", 5, {4}, {}, 0},
                          {12, 0, "PriceFloor#12", 5, {2, 4}, {}, 0}};
    one.LiftUnlockCondition = {10, 12};
    stageLayouts[1] = one;
    StoreStage(2, {{1, "0"}});
    Start();
    ProxyManager::CheckAndCreateOldSave();
    Run(0.5);
    const auto json = Json("BuildingProxy_1");
    std::vector<int> ids;
    for (const auto& b : json["Buildings"])
        ids.push_back(b["id"]);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 4}))
        << "no area block, no repeats, nothing behind the advert floor";
    EXPECT_EQ(json["UnlockBuildings"][0]["id"], 11);
    // Building ids and the ids of the opened floors share this one list. Floor 11 is absent
    // because it is still pending.
    EXPECT_EQ(json["UnlockedItemIds"], nlohmann::json::parse("[1,2,4,10,12]"));
    EXPECT_EQ(json["WorkerRealCreateProductMap"], nlohmann::json::parse(R"({"1_1001":"1011"})"));
    EXPECT_EQ(Json("BuildingProxy_2")["Buildings"].size(), 1u) << "a stored stage is left alone";
    EXPECT_EQ(ProxyManager::Get<ItemProxy>()->ItemDecimalCount(1), Decimal(0))
        << "stage 2 is not the last passed";
}

TEST_F(Game_BuildingProxy, TheOneTimeRepairMovesAPlayerToTheStageTheirBuildingsBelongTo)
{
    StoreUser(3, 3);
    // Building 13 is a starting building of stage 4, so this model does not fit stage 3. The
    // number of records, three, is what the replay below has to reach.
    Put("BuildingProxy_3", R"({"Buildings":[{"id":13},{"id":2},{"id":5}]})");
    StageLayout four;
    // The replay starts with 13, then floor 30 adds 14 for two buildings, which is too few. Floor
    // 31 adds both 15 and 16, so it ends at four and no floor is left pending.
    four.InitBuildings = {13};
    four.InitUnlockFloors = {30};
    four.allPriceConfig = {{30, 0, "PriceFloor#30", 5, {14}, {31}, 0},
                           {31, 0, "PriceFloor#31", 5, {15, 16}, {}, 0}};
    layoutAssets[51004] = four; // the stage's configuration id in the level rows
    Start();
    EXPECT_EQ(ProxyManager::Get<UserProxy>()->Level(), 4);
    ASSERT_TRUE(Building().Buildings);
    EXPECT_EQ(Building().Buildings->size(), 4u) << "whole floors replayed until the 3 buildings are back";
    EXPECT_TRUE(Building().UnlockBuildings.empty());
    EXPECT_TRUE(ProxyManager::Settings().GetBool(Constant::Setting::AllUserCorrect));
    Run(0.5);
    EXPECT_TRUE(Has("BuildingProxy_4"));

    // Recreates the same mismatch in the store. With the correction flag already set, the restart
    // must leave the level at 3.
    Put("UserProxy", R"({"Level":3,"MaxLevel":4})");
    Put("BuildingProxy_3", R"({"Buildings":[{"id":13}]})");
    Restart();
    EXPECT_EQ(ProxyManager::Get<UserProxy>()->Level(), 3) << "once per install";
}
