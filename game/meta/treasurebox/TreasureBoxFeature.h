// The treasure box's part of the game: its slot on the main screen.
#pragma once

namespace Quindle
{

class GameRegistry;

struct TreasureBoxFeature
{
    static void Register(GameRegistry& registry);
};

} // namespace Quindle
