// The tutorials' part of the game: the tasks' proxy.
#pragma once

namespace Quindle
{

class GameRegistry;

struct GuidesFeature
{
    static void Register(GameRegistry& registry);
};

} // namespace Quindle
