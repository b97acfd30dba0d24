// Resetting the level's counters and reading its goals off them.
#include "game/match3/model/LevelCounters.h"

#include <algorithm>

namespace Pombrel::Game::Scenes
{

// Keeps the count of moves and resets the tallies around it. Spend and Add go through Set, the one
// place that stores the number and tells the listener.
void MovesLeft::Set(int left)
{
    if (left == m_left) return;
    m_left = left;
    // Stored before the call, so a listener that asks Left() sees the new count.
    if (onChanged) onChanged(m_left);
}

void MovesLeft::Spend(int count)
{
    Set(std::max(0, m_left - count));
}

void MovesLeft::Add(int count)
{
    Set(m_left + count);
}

void LevelCounters::ResetForBoard()
{
    TotalSpawnMusicalNoteCnt = usePerform = 0;
    moves.Set(0);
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
    return std::all_of(level.goals.begin(), level.goals.end(),
                       [this](const std::unique_ptr<Common::CandyGoal>& g)
                       { return !g || g->IsComplete(gameState); });
}

} // namespace Pombrel::Game::Scenes
