// The free cash gift's part of the game: its proxy, its dialog, its unit in the world and its reset per
// level.
#pragma once

namespace Quindle
{

class GameRegistry;

struct FreeCashFeature
{
    static void Register(GameRegistry& registry);
};

} // namespace Quindle
