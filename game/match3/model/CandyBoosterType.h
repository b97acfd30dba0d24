// The kinds of match-3 booster; their numbers are part of stored keys and must never change.
#pragma once

namespace Pombrel::Game::Common
{

enum class CandyBoosterType
{
    // Used during a level.
    Lollipop = 0,
    Bomb = 1,
    Switch = 2,
    ColorBomb = 3,
    MagicWand = 4,
    // Placed on the board before play, and five extra moves.
    BoardHorizontalBomb = 5,
    BoardVerticalBomb = 6,
    BoardRoundBomb = 7,
    BoardColorBomb = 8,
    Step5 = 9,
    BoardFlyBomb = 10,
};

} // namespace Pombrel::Game::Common
