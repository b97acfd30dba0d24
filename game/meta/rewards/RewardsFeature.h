// The rewards' part of the game: the infinite stack's pickup in the world's catalogue, and its offer beside
// the goods the player cannot carry.
#pragma once

namespace Quindle
{

class GameRegistry;

struct RewardsFeature
{
    static void Register(GameRegistry& registry);
};

} // namespace Quindle
