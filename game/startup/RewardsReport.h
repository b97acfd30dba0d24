// The run report's part of the rewards and offers (under "world"): the player's stars, the home land's levels
// and the stars spent there, the infinite stack's modes entered, and the free cash gifts of the floor with
// what they paid.
#pragma once

namespace Quindle
{

class GameRegistry;

struct RewardsReport
{
    static void Register(GameRegistry& registry);
};

} // namespace Quindle
