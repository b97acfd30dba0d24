// The level button's part of the game: its slot at the main screen's foot and its hand for the tutorials.
#pragma once

namespace Quindle
{

class GameRegistry;

struct LevelButtonFeature
{
    static void Register(GameRegistry& registry);
};

} // namespace Quindle
