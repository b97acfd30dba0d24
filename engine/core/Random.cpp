// The shared seeded random generator that gameplay code draws from (xorshift128).
#include "engine/core/Random.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <random>

namespace engine
{

namespace
{
struct XorShift128
{
    std::uint32_t x = 0, y = 0, z = 0, w = 0;

    void Seed(std::uint32_t seed)
    {
        // Spreads one seed over the four words; the +1 keeps the state from ever being all zero.
        x = seed;
        y = x * 1812433253u + 1;
        z = y * 1812433253u + 1;
        w = z * 1812433253u + 1;
    }

    std::uint32_t Next()
    {
        const std::uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }
};

std::optional<std::uint32_t>& GivenSeed()
{
    static std::optional<std::uint32_t> seed;
    return seed;
}

XorShift128& State()
{
    static XorShift128 state = []
    {
        XorShift128 s;
        s.Seed(std::random_device{}());
        return s;
    }();
    return state;
}

// An unbiased draw in [0, range) (Lemire's multiply-and-reject).
std::uint32_t Below(std::uint32_t range)
{
    std::uint64_t m = std::uint64_t(State().Next()) * range;
    auto low = static_cast<std::uint32_t>(m);
    if (low < range)
    {
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold)
        {
            m = std::uint64_t(State().Next()) * range;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}
} // namespace

void Random::InitState(std::int32_t seed)
{
    State().Seed(static_cast<std::uint32_t>(seed));
    GivenSeed() = static_cast<std::uint32_t>(seed);
}

std::uint32_t Random::StreamSeed(std::uint32_t stream)
{
    if (!GivenSeed()) return std::random_device{}();
    // The seed and the name mixed (splitmix64's finaliser), so that near names give unrelated seeds.
    std::uint64_t z = (std::uint64_t(*GivenSeed()) << 32 | stream) + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<std::uint32_t>(z ^ (z >> 31));
}

std::uint32_t Random::NextUInt()
{
    return State().Next();
}

int Random::Range(int min, int maxExclusive)
{
    if (maxExclusive == min) return min;
    if (maxExclusive > min)
    {
        const auto span = static_cast<std::uint32_t>(std::int64_t(maxExclusive) - min);
        return static_cast<int>(std::int64_t(min) + Below(span));
    }
    const auto span = static_cast<std::uint32_t>(std::int64_t(min) - maxExclusive);
    return static_cast<int>(std::int64_t(maxExclusive) + 1 + Below(span));
}

float Random::Value()
{
    // 2^23 + 1 evenly spaced values from 0 to 1 inclusive, all exact in a float.
    return static_cast<float>(Below(8388609u)) / 8388608.0f;
}

float Random::Range(float min, float maxInclusive)
{
    return std::lerp(min, maxInclusive, Value());
}

Vector2 Random::InsideUnitCircle()
{
    const float angle = Value() * 2.0f * std::numbers::pi_v<float>;
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::OnUnitSphere()
{
    const float z = Range(-1.0f, 1.0f);
    const float angle = Value() * 2.0f * std::numbers::pi_v<float>;
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

} // namespace engine
