// The level's counters: what the goals count, the moves (or seconds) left and made, the continues, adverts
// and extra offers used, and the bookkeeping of the coins and boosters a level gives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/match3/model/CandyGameState.h"
#include "game/match3/model/CandyLevel.h"

namespace Pombrel::Game::Scenes
{

// Moves left, or seconds left on a timed level. Every change goes through here and is told to whoever listens
// (the level screen's count), so nothing has to watch the number frame by frame.
class MovesLeft
{
public:
    int Left() const { return m_left; }
    // The level's limit at a start or a fresh clock, and nothing left on a new board.
    void Set(int left);
    // A move made or a second gone, the moves left turned into bonus candies one by one or skipped all at
    // once; never below zero.
    void Spend(int count = 1);
    // Moves bought or granted after the level ran out.
    void Add(int count);

    // Hears the moves left after each change.
    std::function<void(int)> onChanged;

private:
    int m_left = 0;
};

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
    MovesLeft moves;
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
    // The gift balloon of a level nearly out of moves shows once a level.
    bool hasShowBallon = false;
    // Special candies set off by a player's swap or tap that a reward had placed.
    int usedRewardBoosters = 0;
    int CurrentFlyingMusicalNoteCount = 0;
    int TotalSpawnMusicalNoteCnt = 0;
    // Cells whose special candy already paid its extra coins.
    std::vector<int> extraCoinTileList;
};

} // namespace Pombrel::Game::Scenes
