// The engine's shared random number generator (seedable, so that seeded runs repeat).
#pragma once

#include <cstdint>

namespace engine
{

// One generator for the whole game (xorshift128+), seeded from the device clock unless InitState is
// called (the --seed flag and tests do). Main thread only.
class Random
{
public:
    static void InitState(std::uint64_t seed);
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();
    static std::uint64_t NextBits();
};

} // namespace engine
