// Resetting the level's counters and reading its goals off them.
#include "game/match3/scene/LevelCounters.h"

#include <algorithm>

namespace Pombrel::Game::Scenes
{

// Clears counters in two nested scopes: the level reset runs the board reset first and then drops
// what a whole attempt adds up. The goal check changes nothing and reads the tallies that both
// resets clear.
void LevelCounters::ResetForBoard()
{
    TotalSpawnMusicalNoteCnt = currentLimit = usePerform = 0;
    gameState.Reset();
    SkipRemainStepCount = realLeftLimit = 0;
    extraCoinTileList.clear();
}

void LevelCounters::ResetForLevel()
{
    ResetForBoard();
    movesUsed = 0;
    watchAdCountForMoreStepExp6 = currentContinueTimes = watchAdCountForMoreStep = 0;
    hasConsumedBooster = false;
    usedRewardBoosters = 0;
}

bool LevelCounters::GoalsComplete(const Common::CandyLevel& level) const
{
    // An empty goal slot counts as met, and a level with no goals is complete at once.
    return std::all_of(level.goals.begin(), level.goals.end(),
                       [this](const std::unique_ptr<Common::CandyGoal>& g)
                       { return !g || g->IsComplete(gameState); });
}

} // namespace Pombrel::Game::Scenes
