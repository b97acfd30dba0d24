// The names under which the level's screen puts its places among the guide anchors (GuideTargets): each
// board cell while the board is laid out, each booster button and each shown goal icon while the HUD is up.
#pragma once

#include <string>

#include "game/match3/model/CandyBoosterType.h"

namespace Pombrel::Game::Scenes::BoardAnchors
{

// Cell index = row * width + column, as the level's tables count them.
inline std::string Cell(int index)
{
    return "board cell " + std::to_string(index);
}
inline std::string BoosterButton(Common::CandyBoosterType type)
{
    return "booster button " + std::to_string(static_cast<int>(type));
}
// The moves (or time) counter of the level's bar.
inline std::string MovesCounter()
{
    return "moves counter";
}
// The goal's place in the level's list of goals.
inline std::string Goal(int goal)
{
    return "goal " + std::to_string(goal);
}

} // namespace Pombrel::Game::Scenes::BoardAnchors
