// The shared seeded random generator that gameplay code draws from (xorshift128).
#pragma once

#include "engine/math/Vector.h"

#include <cstdint>

namespace engine
{

// One process-wide generator, used from the main thread. Seeded from the system at first use
// unless InitState is called; the same seed always gives the same draws.
class Random
{
public:
    static void InitState(std::int32_t seed);

    // [min, maxExclusive); gives min when the two are equal. With the bounds swapped the result
    // lies in (maxExclusive, min], the exclusive end staying exclusive.
    static int Range(int min, int maxExclusive);
    // [min, maxInclusive], both ends reachable.
    static float Range(float min, float maxInclusive);
    // [0, 1], both ends reachable.
    static float Value();
    // A point in the disc of radius 1, evenly spread over its area.
    static Vector2 InsideUnitCircle();
    // A direction evenly spread over the unit sphere.
    static Vector3 OnUnitSphere();

    // The next raw 32 bits of the generator.
    static std::uint32_t NextUInt();
    // The seed of a generator of its own for one part of the game, named by `stream`: after InitState it
    // follows from that seed and the name alone, so a seeded run draws the same there whatever else drew
    // from this generator before; unseeded, it comes from the system.
    static std::uint32_t StreamSeed(std::uint32_t stream);
};

} // namespace engine
