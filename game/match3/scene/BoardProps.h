// Props put on the board from outside the player's moves: the board boosters chosen before the level (or
// granted with added moves) and the specials given after repeated failures, each dropped onto a distinct
// plain candy with its animation; and the check for them that runs once the board is quiet.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "game/match3/model/CandyBoosterType.h"

namespace Pombrel::Game::Common
{
class Candy;
class Tile;
} // namespace Pombrel::Game::Common

namespace Pombrel::Game::Scenes
{

class TurnContext;

class BoardProps
{
public:
    static constexpr float PlaceSeconds = 0.9f;

    explicit BoardProps(TurnContext& turn) : m_turn(turn) {}

    // Stops a check that is waiting and starts a new one; with a delay, input is held for half a second
    // first (only when there is something to add).
    void CheeckAndShowExtra(float delaySec);
    void CheckAndShowExtraPropOnBoard();
    bool ShouldShowBoardBooster() const;
    // The chosen board boosters onto the board (then taken from the stock); the granted ones likewise,
    // without the stock. Never more than there are plain candies.
    bool AddBoardBooster();
    bool AddBoardBoosterExp();
    // Distinct candies drawn from `candies`, one per booster that fits.
    std::vector<Common::Candy*> AddThreeExtraProp(std::vector<Common::Candy*> candies, std::size_t boosters);
    // Drops each booster onto its candy, 0.9 s apart; `completion` runs after the last.
    void PlayAddExtraBoardProp(std::vector<Common::Candy*> targets,
                               std::vector<Common::CandyBoosterType> boosters,
                               std::function<void()> completion = {});
    // The special a board booster becomes on the board: a blue striped or wrapped candy, or a colour bomb.
    Common::Tile* CreateProp(Common::CandyBoosterType type, int x, int y);

    void Reset();

    bool HasAddBoardBooster = false;

private:
    engine::Routine DelayCheckExtraPropAfterMatchFinish(float delaySec);
    engine::Routine PlaceRoutine(std::vector<engine::Ref<Common::Tile>> targets,
                                 std::vector<Common::CandyBoosterType> boosters,
                                 std::function<void()> completion);

    TurnContext& m_turn;
    engine::RoutineHandle m_check;
    std::deque<std::function<void()>> m_queue;
};

} // namespace Pombrel::Game::Scenes
