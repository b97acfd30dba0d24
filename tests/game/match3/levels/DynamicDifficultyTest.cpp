// The difficulty strategy (power moves, hard mode, move changes and their memo, the third version's chosen
// result) and the level session record that feeds it and writes each level's analytics event.
#include "game/services/ServicesFixture.h"

#include "game/guides/CandyGuideManager.h"
#include "game/match3/levels/LevelConfigManager.h"
#include "game/match3/levels/LevelSessionReport.h"
#include "game/match3/model/LevelSessionStats.h"
#include "game/match3/model/LevelStrategyManager.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/model/ThreeMatchProxy.h"
#include "game/match3/scene/ThreeMatchLevelHelper.h"

using namespace Pombrel::Game::Common;
using Pombrel::Core::Match3Settings;
using Quindle::ProxyManager;

namespace
{
class Game_DynamicDifficulty : public services_test::ServicesTest
{
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        StartServices();
        Match3Settings::UseGameSettings();
        LevelSessionStats::ResetForTests();
        CandyGuideManager::Instance()->SetGuideTable({});
        // As start-up joins the tutorials to the levels' play.
        CandyGuideManager::JoinLevels();
    }
    void TearDown() override
    {
        CandyGuideManager::DestoryInstance();
        ServicesTest::TearDown();
    }
    static LevelStrategyManager& Strategy() { return LevelStrategyManager::Instance(); }
    static ThreeMatchProxy& Proxy() { return *ProxyManager::Get<Pombrel::Game::Common::ThreeMatchProxy>(); }
    // A version-2 strategy: power 10 within [0, 12], +5 on a counted loss, -20 on a win, +1 per first
    // booster, +2 for bought moves; level 5 hard from power 10 down, after 2 losses, 3 more moves.
    static LevelDynamicStrategyData V2(int version = 2)
    {
        LevelDynamicStrategyData s;
        s.enable = true;
        s.version = version;
        s.user_config = DynamicStrategyUserConfig{10, 12, 0, 5, -20, 1, 2};
        s.level_config = std::vector<DynamicStrategyLevelConfig>{{5, 10, 2, 1, 3, 1}, {6, 4, 0, 2, -4, 0}};
        return s;
    }
};
} // namespace

TEST_F(Game_DynamicDifficulty, WithoutAStrategyEveryAnswerIsNeutral)
{
    EXPECT_FALSE(Strategy().IsDynamicStrategyEnable());
    EXPECT_FALSE(Strategy().GetLevelMode(5, true));
    EXPECT_EQ(Strategy().GetPosition(5), 0);
    EXPECT_TRUE(Strategy().ShowNext(5));
    EXPECT_EQ(Strategy().GetLevelHardNum(5), -1);
    int offset = 99;
    EXPECT_EQ(Strategy().GetRealSteps(20, 5, 5, 0, offset), 20);
    EXPECT_EQ(offset, 0);
    // Power never moves from "not set".
    Strategy().AddUserPower(5);
    EXPECT_EQ(Strategy().UserPower(), -1);
}

TEST_F(Game_DynamicDifficulty, PowerStartsWithTheStrategyAndStaysWithinItsBounds)
{
    Strategy().UpdateDynamicStrategy(V2());
    EXPECT_TRUE(Strategy().IsDynamicStrategyV2Enable());
    EXPECT_EQ(Strategy().UserPower(), 10);
    // Installing again keeps the power already earned.
    Strategy().AddUserPower(-3);
    Strategy().UpdateDynamicStrategy(V2());
    EXPECT_EQ(Strategy().UserPower(), 7);

    Proxy().SetUserPower(10);
    Strategy().UpdateUserPowerOnLevelFail(5, 1); // fewer losses than the level's fail_time
    EXPECT_EQ(Strategy().UserPower(), 10);
    Strategy().UpdateUserPowerOnLevelFail(5, 2);
    EXPECT_EQ(Strategy().UserPower(), 12) << "10 + 5 is held at the maximum";
    Strategy().UpdateUserPowerOnLevelFail(99, 9); // a level without an entry
    EXPECT_EQ(Strategy().UserPower(), 12);
    Strategy().UpdateUserPowerOnLevelSuccess();
    EXPECT_EQ(Strategy().UserPower(), 0) << "12 - 20 is held at the minimum";
    Strategy().UpdateUserPowerOnUseItem();
    Strategy().UpdateUserPowerOnAddStep();
    EXPECT_EQ(Strategy().UserPower(), 3);
    // A version-3 strategy does not move power.
    Strategy().UpdateDynamicStrategy(V2(3));
    Strategy().AddUserPower(4);
    EXPECT_EQ(Strategy().UserPower(), 3);
}

TEST_F(Game_DynamicDifficulty, HardModePositionsAndMoveChanges)
{
    Strategy().UpdateDynamicStrategy(V2());
    // The test is "threshold at least the power": 10 >= 10 plays hard, a power of 11 does not.
    EXPECT_TRUE(Strategy().GetLevelMode(5, false));
    EXPECT_EQ(Strategy().GetLevelHardNum(5), 10);
    Proxy().SetUserPower(11);
    EXPECT_FALSE(Strategy().GetLevelMode(5, false));
    EXPECT_EQ(Strategy().GetPosition(5), 1);
    EXPECT_EQ(Strategy().GetPosition(6), 2);
    EXPECT_FALSE(Strategy().ShowNext(6));

    int offset = 0;
    EXPECT_EQ(Strategy().GetRealSteps(20, 5, 5, 0, offset), 23);
    EXPECT_EQ(offset, 3);
    EXPECT_EQ(LevelStrategyManager::GetStrategyStepsOffset(5), 3);
    // The level keeps the moves it first showed, even when the strategy changes, unless recomputing is on.
    Proxy().SetLevelDynamicStrategy(std::nullopt);
    EXPECT_EQ(Strategy().GetRealSteps(20, 5, 5, 0, offset), 23);
    Match3Settings::SetInt(LevelStrategyManager::RecomputeStepsKey, 1);
    EXPECT_EQ(Strategy().GetRealSteps(20, 5, 5, 0, offset), 20);
}

TEST_F(Game_DynamicDifficulty, ATutorialLevelKeepsItsAuthoredMoves)
{
    GuideData guide;
    guide.id = 7;
    guide.type = LevelType::Normal;
    CandyGuideManager::Instance()->SetGuideTable({guide});
    Strategy().UpdateDynamicStrategy(V2());
    int offset = 0;
    EXPECT_EQ(Strategy().GetRealSteps(20, 5, 5, 7, offset), 20);
    EXPECT_EQ(offset, 3) << "the change is still reported";
}

TEST_F(Game_DynamicDifficulty, TheThirdVersionAppliesTheResultItChoseForHowTheLevelEnded)
{
    LevelDynamicStrategyData v3 = V2(3);
    v3.level_config.reset();
    Strategy().UpdateDynamicStrategy(v3);
    LevelStrategyPredictData data;
    LevelStrategyResult fallback;
    fallback.level_id = 9;
    fallback.mode = "normal";
    data.default_result = fallback;
    const auto predict =
        [](int status, int booster, int remain, int stepChange, int stepLimit, const char* mode)
    {
        LevelStrategyPredict p;
        p.action = {5, status, booster, remain};
        p.result.level_id = 5;
        p.result.mode = mode;
        p.result.combo = 2;
        p.result.inhibition_moves = 4;
        p.result.step_change = stepChange;
        p.result.step_limit = stepLimit;
        p.result.live_num = 3;
        p.result.layer = 2;
        return p;
    };
    data.predict =
        std::vector<LevelStrategyPredict>{predict(1, 0, 3, -10, 12, "hard"), predict(1, 0, 3, 1, 0, "x"),
                                          predict(1, 0, 9, 0, 0, "y"), predict(2, 0, 0, 0, 0, "z")};
    Proxy().SetLevelStrategyPredictData(data);

    // Two matches with 3 left: the later one wins; one that needs 9 left is not taken with 4.
    Strategy().CalculateResult(1, 0, 4);
    ASSERT_TRUE(Proxy().Model().levelStrategyResult);
    EXPECT_EQ(Proxy().Model().levelStrategyResult->mode, "x");
    // The first of the two, re-chosen alone: a -10 change with a floor of 12 gives 12 moves, not 10.
    data.predict->erase(data.predict->begin() + 1);
    Proxy().SetLevelStrategyPredictData(data);
    Strategy().CalculateResult(1, 0, 4);
    EXPECT_TRUE(Strategy().GetLevelMode(5, false));
    EXPECT_TRUE(Strategy().UseInhibitionCombo());
    EXPECT_EQ(Strategy().InhibitionComboMoves(), 4);
    EXPECT_EQ(Proxy().Model().userPowerV3, 3);
    EXPECT_EQ(Proxy().Model().userLayer, 2);
    int offset = 0;
    EXPECT_EQ(Strategy().GetRealSteps(20, 5, 50, 0, offset), 12);
    // No prediction matches a loss with a bought booster: the default result.
    Strategy().CalculateResult(2, 1, 0);
    EXPECT_EQ(Proxy().Model().levelStrategyResult->level_id, 9);
}

TEST_F(Game_DynamicDifficulty, TheSessionRecordReportsEachLevelEnd)
{
    Strategy().UpdateDynamicStrategy(V2());
    // Level 5 lost twice and won once in the first run: all three carry the first-game mark.
    for (int status : {2, 2, 1})
    {
        LevelSessionStats::LevelStart(5, LevelType::Normal, 20);
        EXPECT_EQ(LevelSessionStats::extraStep3Count, 0);
        LevelSessionStats::CountExtraSteps(5);
        LevelSessionStats::CountExtraSteps(3);
        LevelSessionStats::selfBoosterCount = 1;
        LevelSessionStats::leftLimit = status == 1 ? 4 : 0;
        ClockForward(42);
        if (status == 2) Pombrel::Core::ThreeMatchLevelHelper::AddFailTimes(5);
        LevelSessionReport::ReportLevelEnd(status, status == 1 ? 3 : 0);
    }
    const auto records = Events("sanxiao_level_record");
    ASSERT_EQ(records.size(), 3u);
    for (const auto& r : records)
        EXPECT_EQ(r["params"]["is_first"], "1");
    EXPECT_EQ(records[2]["params"]["status"], "1");
    EXPECT_EQ(records[2]["params"]["step"], "20");
    EXPECT_EQ(records[2]["params"]["left_step"], "4");
    EXPECT_EQ(records[0]["params"]["left_step"], "0");
    EXPECT_EQ(records[2]["params"]["extra_step_3"], "1");
    EXPECT_EQ(records[2]["params"]["extra_step_5"], "1");
    EXPECT_EQ(records[2]["params"]["diamond_value"], "3");
    EXPECT_EQ(records[2]["params"]["duration"], "42");
    // The second loss reached the level's fail_time of 2 (10 + 5 = 12, the maximum); the win took 20 off.
    EXPECT_EQ(Strategy().UserPower(), 0);

    // A later run of the game reports no first game.
    LevelSessionStats::ResetForTests();
    LevelSessionStats::LevelStart(6, LevelType::Normal, 15);
    LevelSessionReport::ReportLevelEnd(2, 0);
    EXPECT_EQ(Events("sanxiao_level_record").back()["params"]["is_first"], "0");
}

TEST_F(Game_DynamicDifficulty, ABonusLevelMovesPowerButNeverTheStoredResult)
{
    Strategy().UpdateDynamicStrategy(V2(3));
    LevelStrategyPredictData data;
    data.default_result = LevelStrategyResult{};
    data.default_result->level_id = 77;
    Proxy().SetLevelStrategyPredictData(data);
    LevelSessionStats::LevelStart(8, LevelType::Bonus, 10);
    LevelSessionReport::ReportLevelEnd(1, 0);
    EXPECT_FALSE(Proxy().Model().levelStrategyResult.has_value());
    LevelSessionStats::LevelStart(8, LevelType::Normal, 10);
    LevelSessionReport::ReportLevelEnd(1, 0);
    ASSERT_TRUE(Proxy().Model().levelStrategyResult.has_value());
    EXPECT_EQ(Proxy().Model().levelStrategyResult->level_id, 77);
}
