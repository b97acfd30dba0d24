// The economy's part of the game: the player's proxies, in the order they read each other.
#pragma once

namespace Quindle
{

class GameRegistry;

struct EconomyFeature
{
    static void Register(GameRegistry& registry);
};

} // namespace Quindle
