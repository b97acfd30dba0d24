// The free cash gift's part of the game: its proxy.
#pragma once

namespace Quindle
{

class GameRegistry;

struct FreeCashFeature
{
    static void Register(GameRegistry& registry);
};

} // namespace Quindle
