// Where the tutorials meet the rest of the game at start-up: the world's reports reach the new-user guide,
// and the guide reaches the features beside it (the level button's hand).
#pragma once

namespace Quindle
{

struct GuidesWiring
{
    static void Join();
};

} // namespace Quindle
