// The props joined to the world: what it reads of them (the look and the vehicle worn, the buffs, the first
// look, the run report's part).
#pragma once

namespace Quindle
{

struct WorldWiring;

struct PropsWiring
{
    static void Wire(WorldWiring& wiring);
};

} // namespace Quindle
