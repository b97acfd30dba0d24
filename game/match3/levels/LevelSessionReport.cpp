// Reporting the level's record at its end.
#include "game/match3/levels/LevelSessionReport.h"

#include <cstdint>

#include "engine/time/Calendar.h"
#include "game/match3/levels/LevelConfigManager.h"
#include "game/match3/model/LevelSessionStats.h"
#include "game/match3/model/LevelStrategyManager.h"
#include "game/match3/scene/ThreeMatchLevelHelper.h"
#include "game/services/analytics/AnalyticsEvents.h"

namespace Pombrel::Game::Common
{

// Closes the record that LevelSessionStats holds in static fields. The first-game flag is settled
// first, then the play time is worked out, the result goes to LevelStrategyManager, and the
// analytics event is recorded last. The level, limits and counters are only read here, so they
// must already describe the level that has just ended.
void LevelSessionReport::ReportLevelEnd(int status, int rewardDiamondCount)
{
    using Record = LevelSessionStats;
    // The stored flag is read before it is cleared, and only once; later calls report the value
    // kept in isFirstCandyGame.
    if (!Record::firstFlagTaken)
    {
        Record::isFirstCandyGame = Record::IsFirstOpenCandyGame();
        Record::SetIsFirstOpenCandyGame(false);
        Record::firstFlagTaken = true;
    }
    const std::int64_t elapsedMs = engine::Calendar::NowUnixMilliseconds() - Record::startTime;
    const int duration = static_cast<int>(elapsedMs / 1000);
    const int mapped =
        LevelConfigManager::GetMapLevel(Record::level, LevelConfigManager::RealLevelCircleIndex());
    const int failTimes = Core::ThreeMatchLevelHelper::GetFailTimes(Record::level);
    LevelStrategyManager& strategy = LevelStrategyManager::Instance();
    if (status == 1)
        strategy.UpdateUserPowerOnLevelSuccess();
    else
        strategy.UpdateUserPowerOnLevelFail(mapped, failTimes);
    // Bonus levels stay out of this calculation, though they did count in the user power update
    // above.
    if (strategy.IsDynamicStrategyV3Enable() && Record::levelType != LevelType::Bonus)
        strategy.CalculateResult(status, Record::purchasedBooster ? 1 : 0, Record::leftLimit);
    Quindle::AnalyticsEvents::RecordMatch3LevelRecord(
        status, Record::originLimit, Record::leftLimit, Record::extraStep3Count, Record::extraStep5Count,
        Record::selfBoosterCount, Record::isFirstCandyGame, rewardDiamondCount, duration);
}

} // namespace Pombrel::Game::Common
