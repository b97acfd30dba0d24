// Small operations around a level: play and fail counters, the coin reward, cloud-maker directions, shuffles.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/core/UIFormType.h"
#include "game/match3/model/BoardRandom.h"
#include "game/match3/model/CandyLevelTile.h"
#include "game/match3/model/LevelEnums.h"

namespace Pombrel::Core
{

class ThreeMatchLevelHelper
{
public:
    static std::string FailTimesKey(int level);
    static std::string PlayTimesKey(int level);
    static void AddFailTimes(int level);
    static int GetFailTimes(int level);
    static void AddPlayTimes(int level);
    static int GetPlayTimes(int level);

    // The bonus level the saved match-3 model names, while its configuration is on and supports it.
    static bool IsBonusLevel(int level);
    // The dialog before a level: the bonus level's own, or the goal dialog.
    static Quindle::UIFormType GoalDialogFor(int level);

    // The diamonds a level's coins are worth: one per 20 coins, rounded up.
    static int CoinsToDiamonds(int coin);

    // Up, Down, Left, Right for each bit set in the cell's cloud-maker directions; all four when
    // none is set or the cell holds no special block.
    static std::vector<Game::Common::CloudCreaterDirectionType>
    CloudDirections(const Game::Common::CandyLevelTile* cell);

    // For each index a random partner in [0, count) is drawn and, when it differs, the two swap.
    template <typename T> static void Shuffle(std::vector<T>& list, BoardRandom& random)
    {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i)
        {
            const int j = random.Range(0, count);
            if (j != i) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }
};

} // namespace Pombrel::Core
