// The rank ladder's part of the game: its proxy.
#pragma once

namespace Quindle
{

class GameRegistry;

struct RankFeature
{
    static void Register(GameRegistry& registry);
};

} // namespace Quindle
