// xorshift128+ behind the engine's random functions.
#include "engine/math/Random.h"

#include <chrono>

namespace engine
{

namespace
{

// Keeps one process-wide generator state and derives all random values from it. Every draw goes
// through NextBits, which seeds from the clock on first use unless InitState ran earlier.
// Repeatable runs therefore need InitState first and the same sequence of calls afterwards.
struct State
{
    std::uint64_t s0 = 0;
    std::uint64_t s1 = 0;
    bool seeded = false;
};

State& Generator()
{
    static State state;
    return state;
}

// Advances x through the reference, so two calls on one seed yield two different words.
std::uint64_t SplitMix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

void Random::InitState(std::uint64_t seed)
{
    State& g = Generator();
    g.s0 = SplitMix(seed);
    g.s1 = SplitMix(seed);
    // An all-zero state would produce zeros forever.
    if ((g.s0 | g.s1) == 0) g.s1 = 1;
    g.seeded = true;
}

std::uint64_t Random::NextBits()
{
    State& g = Generator();
    if (!g.seeded)
        InitState(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uint64_t x = g.s0;
    const std::uint64_t y = g.s1;
    g.s0 = y;
    x ^= x << 23;
    g.s1 = x ^ y ^ (x >> 17) ^ (y >> 26);
    return g.s1 + y;
}

int Random::Range(int minInclusive, int maxExclusive)
{
    // Returns without a draw, so an empty range doesn't shift the sequence of a seeded run.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the span of the full int range overflows int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift keeps the draw uniform enough for game ranges without a division.
    const std::uint64_t r = static_cast<std::uint64_t>((static_cast<unsigned __int128>(NextBits()) * span) >> 64);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(r));
}

// 24 bits fit a float exactly, and dividing by the largest such number makes 1 reachable.
float Random::Value() { return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float minInclusive, float maxInclusive)
{
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

} // namespace engine
