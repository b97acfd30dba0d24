// Ten minutes of an idle world: the floors the player is not on earn their learnt income per minute into
// their cash piles, the floor on screen learns its own rate, and its play time is written down. In a puzzle
// level the floor the player left earns too.
#include <gtest/gtest.h>

#include "LineBot.h"
#include "game/economy/LevelPassTimerHelper.h"
#include "game/economy/UserProxy.h"
#include "game/startup/ProcedureCandyScene.h"
#include "game/startup/ProcedureSuccess.h"
#include "game/world/level/LevelIncomeManager.h"

using namespace Quindle;
using namespace line_test;

TEST(Game_IncomeScenario, TenIdleMinutesPayTheOtherFloorsTheirRateAndTheFloorOnScreenLearnsItsOwn)
{
    // A player on the third floor, the second one's line learnt at 3000 a minute and its settlement's pile
    // empty.
    test::StartupSettings s;
    s.strings.push_back({"UserProxy", R"({"Level":3,"MaxLevel":3,"LevelIncomeRate":[0,3000,0]})"});
    s.strings.push_back(
        {"BuildingProxy_2",
         R"({"Buildings":[{"id":90,"level":1,"resourceType":[1],"resourceCount":[0],"resourceDecimalCount":[0]}]})"});
    s.strings.push_back({"ActivateVersion", "5.2.0"});
    test::StartupRig rig(QUINDLE_ASSET_ROOT, s);
    ASSERT_TRUE(rig.RunUntil(
        [] { return TheWorld() && TheWorld()->boss() && TheWorld()->gameState() == GameState::Playing; },
        2400));
    ASSERT_EQ(LevelIncomeManager::GetProductiveEffiency(2), 3000);
    BuildingProxy& buildings = *ProxyManager::Get<BuildingProxy>();
    const std::int64_t before = buildings.GetTreasuryCash(2);
    const UserProxy& user = *ProxyManager::Get<UserProxy>();
    const float timeBefore = user.GetLevelTime(3);
    const int recordBefore = LevelPassTimerHelper::LevelPassTimeRecord();

    // Ten minutes with nobody touching anything, a tenth of a second a frame.
    rig.Engine().RunFrames(6000, 0.1);
    const std::int64_t earned = buildings.GetTreasuryCash(2) - before;
    // One payment a minute: ten of them, give or take the one on the edge of the tenth minute.
    EXPECT_GE(earned, 9 * 3000);
    EXPECT_LE(earned, 10 * 3000);
    EXPECT_EQ(buildings.GetTreasuryCash(3), 0) << "the floor on screen earns from its sales only";
    // The floor on screen: its least rate learnt, its time counted.
    EXPECT_EQ(LevelIncomeManager::GetProductiveEffiency(3), 400 * 60)
        << "the table's least income a second, a minute long";
    EXPECT_NEAR(user.GetLevelTime(3) - timeBefore, 600, 1);
    EXPECT_NEAR(LevelPassTimerHelper::LevelPassTimeRecord() - recordBefore, 600, 8)
        << "written every four to seven seconds";
}

TEST(Game_IncomeScenario, DuringAMatch3LevelTheFloorThePlayerLeftEarnsLikeTheOthers)
{
    // A player on the second floor, its line learnt at 3000 a minute and its settlement's pile empty; the
    // puzzle level open for three minutes.
    test::StartupSettings s;
    s.strings.push_back({"UserProxy", R"({"Level":2,"MaxLevel":2,"LevelIncomeRate":[0,3000]})"});
    s.strings.push_back(
        {"BuildingProxy_2",
         R"({"Buildings":[{"id":90,"level":1,"resourceType":[1],"resourceCount":[0],"resourceDecimalCount":[0]}]})"});
    s.strings.push_back({"ActivateVersion", "5.2.0"});
    test::StartupRig rig(QUINDLE_ASSET_ROOT, s);
    ASSERT_TRUE(rig.RunUntil(
        [] { return TheWorld() && TheWorld()->boss() && TheWorld()->gameState() == GameState::Playing; },
        2400));
    ASSERT_NE(rig.CurrentAs<ProcedureSuccess>(), nullptr);
    BuildingProxy& buildings = *ProxyManager::Get<BuildingProxy>();
    const std::int64_t before = buildings.GetTreasuryCash(2);
    rig.CurrentAs<ProcedureSuccess>()->SwitchScene("Scene.CandyGameScene", false);
    ASSERT_TRUE(rig.RunUntilIn<ProcedureCandyScene>(30));
    rig.Engine().RunFrames(1800, 0.1);
    ASSERT_NE(rig.CurrentAs<ProcedureCandyScene>(), nullptr) << "still in the level";
    // Two or three payments of the floor's rate, one a minute.
    const std::int64_t rate = LevelIncomeManager::GetProductiveEffiency(2);
    ASSERT_GE(rate, 3000);
    const std::int64_t earned = buildings.GetTreasuryCash(2) - before;
    EXPECT_GE(earned, 2 * rate);
    EXPECT_LE(earned, 3 * rate);
}
