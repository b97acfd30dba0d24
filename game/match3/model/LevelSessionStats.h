// The record of the level being played: what it was, the moves it gave and had left, what the player bought
// or used in it and when it started. One record for the whole game, reset at each level start (the scene
// starts it); its report at the end (LevelSessionReport, in the levels above) feeds the difficulty strategy
// and records the level's analytics event.
#pragma once

#include <cstdint>

#include "game/match3/model/LevelEnums.h"

namespace Pombrel::Game::Common
{

class LevelSessionStats
{
public:
    static constexpr const char* IsFirstOpenCandyGameKey = "IS_FIRST_OPEN_CANDY_GAME";

    static inline int level = 0;
    static inline LevelType levelType = LevelType::Normal;
    static inline int originLimit = 0;
    // Moves (or seconds) left: the limit when the goals were met, 0 when it ran out.
    static inline int leftLimit = 0;
    static inline int extraStep3Count = 0;
    static inline int extraStep5Count = 0;
    static inline int selfBoosterCount = 0;
    // A board booster was granted or bought during the level.
    static inline bool purchasedBooster = false;
    // When the level started (Unix milliseconds).
    static inline std::int64_t startTime = 0;
    static inline bool isFirstCandyGame = false;
    static inline bool firstFlagTaken = false;

    static bool IsFirstOpenCandyGame();
    static void SetIsFirstOpenCandyGame(bool first);

    // A level starts: its number, type and limit, the clock; the counters cleared.
    static void LevelStart(int levelNumber, LevelType type, int limit);
    // Extra moves bought after the level ran out.
    static void CountExtraSteps(int steps);

    // A fresh process: the first-game mark is read again from the store.
    static void ResetForTests();
};

} // namespace Pombrel::Game::Common
