// The player's boosters on the board: a button arms one (or offers to buy it when none is in stock), the
// next tap aims it at a cell, and a used booster is taken from the stock. A booster never costs a move.
#pragma once

#include <functional>
#include <vector>

#include "game/match3/model/CandyBoosterType.h"

namespace Pombrel::Game::Common
{
class Tile;
}

namespace Pombrel::Game::Scenes
{

class TurnContext;

class BoosterMode
{
public:
    // What a tap in booster mode came to.
    enum class TapResult
    {
        Ignored, // nothing happened; booster mode stays on
        Refused, // booster mode was left without effect
        Used,    // the booster went off
    };

    explicit BoosterMode(TurnContext& turn) : m_turn(turn) {}

    // A booster button: arms the booster when the stock has one; otherwise asks for the buy dialog.
    // Nothing while boosters are being added or the move bonus runs. True when armed.
    bool OnBoosterButtonPressed(Common::CandyBoosterType type);
    void EnableBoosterMode(Common::CandyBoosterType type);
    void DisableBoosterMode();
    // Boosters bought during the level fly onto their buttons while the board holds still; `action` runs
    // once they have landed.
    void PlayAddBoosterAnimation(std::vector<Common::CandyBoosterType> types, std::function<void()> action);
    // One frame in booster mode: a press aims the armed booster at the cell under the pointer.
    void HandleBoosterInput();
    // The armed booster aimed at a cell (a press there, or a test).
    TapResult TapCell(int x, int y);
    // One of the booster taken from the stock.
    void ConsumeBooster(Common::CandyBoosterType type);
    bool Armed() const;

    Common::CandyBoosterType currentBooster = Common::CandyBoosterType::Lollipop;
    // The booster whose empty button was pressed last: the one the buy dialog sells.
    Common::CandyBoosterType wantedBooster = Common::CandyBoosterType::Lollipop;
    // Boosters used in this level.
    int usedBoosters = 0;

private:
    TapResult Aim(Common::Tile* hitTile, int cell);

    TurnContext& m_turn;
};

} // namespace Pombrel::Game::Scenes
