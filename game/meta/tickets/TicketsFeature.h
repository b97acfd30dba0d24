// The video tickets' part of the game: their dialog.
#pragma once

namespace Quindle
{

class GameRegistry;

struct TicketsFeature
{
    static void Register(GameRegistry& registry);
};

} // namespace Quindle
