// The home land's part of the game: its proxy, and its manager, which catches up the time away.
#pragma once

namespace Quindle
{

class GameRegistry;

struct HomeLandFeature
{
    static void Register(GameRegistry& registry);
};

} // namespace Quindle
