// The kinds of match-3 booster (their numbers are part of stored keys and must never change) and their
// pictures.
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

// The picture of the candy a booster stands for (the stock's dialog and the extra-moves offer show it), or
// null for a kind without one.
inline const char* BoosterSpriteName(CandyBoosterType t)
{
    switch (t)
    {
    case CandyBoosterType::Lollipop:
    case CandyBoosterType::BoardHorizontalBomb:
        return "CandyGame/Fx/RocketNew";
    case CandyBoosterType::Switch:
    case CandyBoosterType::BoardVerticalBomb:
        return "CandyGame/Fx/RocketUpNew";
    case CandyBoosterType::Bomb:
    case CandyBoosterType::BoardRoundBomb:
        return "CandyGame/RedWrappedNew";
    case CandyBoosterType::ColorBomb:
    case CandyBoosterType::BoardColorBomb:
        return "CandyGame/ColorBombNew";
    case CandyBoosterType::MagicWand:
        return "CandyGame/Fx/WandNew";
    default:
        return nullptr;
    }
}

} // namespace Pombrel::Game::Common
