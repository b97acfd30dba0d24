// Filling the level's record.
#include "game/match3/model/LevelSessionStats.h"

#include "engine/time/Calendar.h"
#include "game/match3/model/Match3Settings.h"

namespace Pombrel::Game::Common
{

using Core::Match3Settings;

// Keeps one process-wide record of the level being played in static fields, and a first-game mark
// in the settings, which reads as true until it is saved otherwise. LevelStart overwrites the
// record, so whatever needs the previous level's numbers must read them first.
bool LevelSessionStats::IsFirstOpenCandyGame()
{
    return Match3Settings::GetInt(IsFirstOpenCandyGameKey, 1) == 1;
}

void LevelSessionStats::SetIsFirstOpenCandyGame(bool first)
{
    Match3Settings::SetInt(IsFirstOpenCandyGameKey, first ? 1 : 0);
}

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

void LevelSessionStats::CountExtraSteps(int steps)
{
    // Other step counts change neither counter.
    if (steps == 3) ++extraStep3Count;
    if (steps == 5) ++extraStep5Count;
}

void LevelSessionStats::ResetForTests()
{
    // LevelStart leaves these two flags alone, so they are cleared here.
    isFirstCandyGame = false;
    firstFlagTaken = false;
    LevelStart(0, LevelType::Normal, 0);
}

} // namespace Pombrel::Game::Common
