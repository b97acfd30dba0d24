// The end of a won level with moves left: every move becomes a special candy on a plain one, every special
// on the board then goes off, and the coins they are worth are paid as the level's extra-coin goal; a press
// skips the show and pays the board's worth at once. Also the coin bookkeeping of that reward.
#pragma once

#include "engine/time/Routine.h"
#include "game/match3/model/CandyBoosterType.h"

namespace Pombrel::Game::Common
{
class Tile;
}

namespace Pombrel::Game::Scenes
{

class TurnContext;

class MoveBonus
{
public:
    // The pace of the bonus: a special candy made, the specials set off, the last one's wait and the coins'
    // flight.
    static constexpr float timeBetweenRewardedCandiesCreation = 0.15f;
    static constexpr float timeBetweenRewardedCandiesExplosion = 0.5f;
    static constexpr float timeAfterAwardBoosterExplosion = 1.0f;
    static constexpr float timeExtraCoinFlyTime = 1.0f;

    explicit MoveBonus(TurnContext& turn) : m_turn(turn) {}

    // Starts the show (also with no moves left: the specials on the board still go off).
    void AwardSpecialCandies();
    // The game's speed while the show runs: faster the more moves are left.
    static float Speed(int movesLeft);
    // The kind of special a spent move becomes, drawn by the moves left when the goals were met.
    Common::CandyBoosterType BonusBoosterType();

    // --- Coins -----------------------------------------------------------------------------------
    int BaseLevelCoin();
    int GetExtraCoinCountForBooster(const Common::Tile* tile) const;
    int GetExtraCoinCountForBooster(Common::CandyBoosterType type) const;
    // What the whole board and the skipped moves are worth.
    int CalculateBoardFinalExtraCoinTotal();
    void AddExtraCoin(int count);
    // A special set off while the show runs pays its coins once per cell; they fly from it to the goal.
    void OnSpecialExploded(const Common::Tile& tile, int x, int y);
    // The coins of a special fly from its cell into the extra-coin goal, which bounces as the first lands.
    void ShowExtraDiamondAnimation(const Common::Tile& fromTile);
    // The moves trail from the moves counter to a candy a spent move turns special.
    void ShowStepChangeCoinParticle(const Common::Tile& target, float duration);

    bool Running() const { return m_running; }
    // Back to a level that has not ended.
    void Reset();

private:
    engine::Routine AwardSpecialCandiesAsync();
    engine::Routine TryQuitAwardBoosters();
    // The coin table's second column is in use.
    bool LowCoins() const;

    TurnContext& m_turn;
    engine::RoutineHandle m_skipWatcher;
    bool m_running = false;
};

} // namespace Pombrel::Game::Scenes
