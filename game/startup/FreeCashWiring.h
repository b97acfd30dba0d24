// Where the free cash gift meets the world at start-up: its unit in the world's catalogue, its manager
// listening for the world's start and its unlocks, and its reset when a new level begins.
#pragma once

namespace Quindle
{

struct WorldWiring;

struct FreeCashWiring
{
    static void Wire(WorldWiring& wiring);
};

} // namespace Quindle
