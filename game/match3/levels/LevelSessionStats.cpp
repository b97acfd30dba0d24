// Filling and reporting the level's record.
#include "game/match3/levels/LevelSessionStats.h"

#include "engine/time/Calendar.h"
#include "game/match3/levels/LevelConfigManager.h"
#include "game/match3/model/LevelStrategyManager.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/scene/ThreeMatchLevelHelper.h"
#include "game/services/analytics/AnalyticsEvents.h"

namespace Pombrel::Game::Common
{

using Core::Match3Settings;

// Keeps the record of the level being played in static fields, so there is one record at a time.
// LevelStart must come first, because it clears the counters and takes the start time;
// CountExtraSteps adds to them during play, and ReportLevelEnd reads them. The first-open flag is
// kept in Match3Settings instead.
bool LevelSessionStats::IsFirstOpenCandyGame()
{
    // The default of 1 makes a store without the key answer true.
    return Match3Settings::GetInt(IsFirstOpenCandyGameKey, 1) == 1;
}

void LevelSessionStats::SetIsFirstOpenCandyGame(bool first)
{
    Match3Settings::SetInt(IsFirstOpenCandyGameKey, first ? 1 : 0);
}

// Leaves isFirstCandyGame and firstFlagTaken alone, since they outlast a single level.
void LevelSessionStats::LevelStart(int levelNumber, LevelType type, int limit)
{
    level = levelNumber;
    levelType = type;
    originLimit = limit;
    leftLimit = 0;
    extraStep3Count = extraStep5Count = selfBoosterCount = 0;
    purchasedBooster = false;
    startTime = engine::Calendar::NowUnixMilliseconds();
}

// Only grants of exactly 3 or 5 steps are counted; other sizes change nothing.
void LevelSessionStats::CountExtraSteps(int steps)
{
    if (steps == 3) ++extraStep3Count;
    if (steps == 5) ++extraStep5Count;
}

void LevelSessionStats::ReportLevelEnd(int status, int rewardDiamondCount)
{
    if (!firstFlagTaken)
    {
        isFirstCandyGame = IsFirstOpenCandyGame();
        SetIsFirstOpenCandyGame(false);
        firstFlagTaken = true;
    }
    const std::int64_t elapsedMs = engine::Calendar::NowUnixMilliseconds() - startTime;
    // Whole seconds with the rest dropped: 61999 ms gives 61.
    const int duration = static_cast<int>(elapsedMs / 1000);
    const int mapped = LevelConfigManager::GetMapLevel(level, LevelConfigManager::RealLevelCircleIndex());
    const int failTimes = Core::ThreeMatchLevelHelper::GetFailTimes(level);
    LevelStrategyManager& strategy = LevelStrategyManager::Instance();
    // Any status other than 1 counts as a failure.
    if (status == 1)
        strategy.UpdateUserPowerOnLevelSuccess();
    else
        strategy.UpdateUserPowerOnLevelFail(mapped, failTimes);
    if (strategy.IsDynamicStrategyV3Enable() && levelType != LevelType::Bonus)
        strategy.CalculateResult(status, purchasedBooster ? 1 : 0, leftLimit);
    Quindle::AnalyticsEvents::RecordMatch3LevelRecord(status, originLimit, leftLimit, extraStep3Count,
                                                      extraStep5Count, selfBoosterCount, isFirstCandyGame,
                                                      rewardDiamondCount, duration);
}

// LevelStart does not touch the two flags, so they are cleared here; the stored setting stays as
// it is.
void LevelSessionStats::ResetForTests()
{
    isFirstCandyGame = false;
    firstFlagTaken = false;
    LevelStart(0, LevelType::Normal, 0);
}

} // namespace Pombrel::Game::Common
