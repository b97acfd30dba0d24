// Where the mega overseers and the client orders meet the rest of the game at start-up: the hiring upgrade's
// hooks into the recruitment office, and their part of the run report.
#pragma once

namespace Quindle
{

class GameRegistry;
struct WorldWiring;

struct MegaWiring
{
    // The hooks, set before the world scene is built.
    static void Wire(WorldWiring& wiring);
    // Their parts of the run report, served to every world.
    static void Report(GameRegistry& registry);
};

} // namespace Quindle
