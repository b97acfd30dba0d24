// The stories' part of the game: their forms and the stories they tell the world's levels.
#pragma once

namespace Quindle
{

class GameRegistry;

struct StoriesFeature
{
    static void Register(GameRegistry& registry);
};

} // namespace Quindle
