// The level's counters: what the goals count, the moves (or seconds) left and made, the continues, adverts
// and extra offers used, and the bookkeeping of the coins and boosters a level gives.
#pragma once

#include <string>
#include <vector>

#include "game/match3/levels/CandyGameState.h"
#include "game/match3/levels/CandyLevel.h"

namespace Pombrel::Game::Scenes
{

struct LevelCounters
{
    // Back to the start of a board: the goals' tallies and the moves, nothing of the level's
    // continues.
    void ResetForBoard();
    // Back to the start of a level: the board's counters, the moves made and the continues, adverts
    // and boosters used.
    void ResetForLevel();
    // Every goal of the level met.
    bool GoalsComplete(const Common::CandyLevel& level) const;

    // What the goals read.
    Common::CandyGameState gameState;
    // Moves left, or seconds left on a timed level.
    int currentLimit = 0;
    // Moves made, or seconds gone.
    int usePerform = 0;
    // Moves left when the goals were met, kept while they are spent on bonus candies.
    int realLeftLimit = 0;
    // Moves the player made in this level.
    int movesUsed = 0;
    // Times the out-of-moves dialog opened: since the last start or win, and in this level.
    int currentFailTimes = 0;
    int currentContinueTimes = 0;
    int watchAdCountForMoreStep = 0;
    int watchAdCountForMoreStepExp6 = 0;
    int MoreStepGoodIndex = 0;
    int MoreStepUseDiamondGoodIndex = 0;
    int AddStepCount = 0;
    int SkipRemainStepCount = 0;
    // Coin reward base and difficulty label.
    int BaseCoin = 0;
    std::string LevelType = "normal";
    int LeftBooster = 0;
    bool hasConsumedBooster = false;
    bool showAgain = false;
    // Special candies set off by a player's swap or tap that a reward had placed.
    int usedRewardBoosters = 0;
    int CurrentFlyingMusicalNoteCount = 0;
    int TotalSpawnMusicalNoteCnt = 0;
    // Cells whose special candy already paid its extra coins.
    std::vector<int> extraCoinTileList;
};

} // namespace Pombrel::Game::Scenes
