// The idle world's part of the game: its slots on the main screen, the joins of its parts and its test hooks.
#pragma once

namespace Quindle
{

class GameRegistry;

struct WorldFeature
{
    static void Register(GameRegistry& registry);
};

} // namespace Quindle
