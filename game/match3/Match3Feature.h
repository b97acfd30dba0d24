// The puzzle's part of the game: its proxies.
#pragma once

namespace Quindle
{

class GameRegistry;

struct Match3Feature
{
    static void Register(GameRegistry& registry);
};

} // namespace Quindle
