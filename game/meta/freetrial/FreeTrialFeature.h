// The free trials' part of the game: the start of their clock.
#pragma once

namespace Quindle
{

class GameRegistry;

struct FreeTrialFeature
{
    static void Register(GameRegistry& registry);
};

} // namespace Quindle
