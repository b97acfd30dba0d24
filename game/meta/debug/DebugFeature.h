// The developer panel's part of the game: its switch follows the run's flag once the preload is over.
#pragma once

namespace Quindle
{

class GameRegistry;

struct DebugFeature
{
    static void Register(GameRegistry& registry);
};

} // namespace Quindle
