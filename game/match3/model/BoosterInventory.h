// The player's stock of match-3 boosters and the state of the timed boosters, in single keys of the settings
// store.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/match3/model/CandyBoosterType.h"

namespace Pombrel::Game::Common
{

// Stock keys never expire. A timed booster runs while its time state is not 0 and it has time left:
// board boosters (5, 7, 8, 9) count their seconds down in the lives manager, any other kind has an end
// time in local seconds since 1970.
class BoosterInventory
{
public:
    static constexpr const char* kUsingBoardBooster = "kUsingBoardBooster";
    static constexpr const char* kUsingBoardBoosterFormat = "{0}_{1}";
    static constexpr const char* kBoardBoosterPauseTime = "BoardBoosterPasueTime";

    // Board boosters chosen for the level that is starting (the scene places them, then consumes them).
    static inline std::vector<CandyBoosterType> selectedBoardBoosters;
    // Board boosters the HUD's extra-moves animation hands to the scene, which places them and clears this.
    static inline std::vector<CandyBoosterType> pendingBoardBoosters;
    // The scene plays the extra-moves animation with 5 moves at level start, then clears this.
    static inline bool pendingFiveStepGift = false;

    static const std::string& StockKey(CandyBoosterType type);
    static const std::string& TimeStateKey(CandyBoosterType type);
    static const std::string& LeftTimeKey(CandyBoosterType type);
    static const std::string& EndTimeKey(CandyBoosterType type);
    static std::string InUseKey(CandyBoosterType type);

    // The board boosters whose seconds the lives manager counts.
    static bool IsCountedBoardBooster(CandyBoosterType type);

    // Whole seconds left of a running timed booster; 0 when none runs.
    static int GetBoosterLeftSeconds(CandyBoosterType type);
    // A running timed booster counts as one; otherwise the stock.
    static int GetBoosterCount(CandyBoosterType type);
    static bool IsBoosterInUse(CandyBoosterType type);
    static void SetBoosterInUse(CandyBoosterType type, bool isUsing);
    // Adds (or with a negative amount takes) stock, never below 0, and returns the new stock; announces
    // the change when asked. `source` and `costDiamondCount` say where it came from and are not kept.
    static int AddBooster(CandyBoosterType type, int amount, const std::string& source, bool notify,
                          int costDiamondCount = 0);
    // One of each selected board booster without a running timer is taken from the stock; then the
    // selection is emptied.
    static void ConsumeSelectedBoardBoosters();
    // Pre-level board boosters are offered from level 8 on.
    static bool IsBoardBoosterUnlocked();

    static int GetBoosterTimeState(CandyBoosterType type);
    static void SetBoosterTimeState(CandyBoosterType type, int state);
    // A stored time that is not a finite number reads 0.
    static float GetBoardBoosterLeftTime(CandyBoosterType type);
    // Saving exactly 0 also ends the booster's time state.
    static void SaveBoardBoosterLeftTime(CandyBoosterType type, float time);
    static void SaveBoardBoosterPauseTime();
    static int GetBoardBoosterPauseTime();

    // The local clock in whole seconds since 1970-01-01 00:00 (local, not universal), rounded.
    static std::int64_t NowSeconds();
};

} // namespace Pombrel::Game::Common
