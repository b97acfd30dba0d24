// Where the infinite stack offer meets the world at start-up: its pickup in the world's catalogue, and the
// producers' offer beside their goods, which puts the pickup out.
#pragma once

namespace Quindle
{

struct WorldWiring;

struct InfiniteStackWiring
{
    static void Wire(WorldWiring& wiring);
};

} // namespace Quindle
