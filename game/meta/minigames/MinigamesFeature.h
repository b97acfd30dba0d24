// The mini-games' part of the game: the spins and the scratch card.
#pragma once

namespace Quindle
{

class GameRegistry;

struct MinigamesFeature
{
    static void Register(GameRegistry& registry);
};

} // namespace Quindle
