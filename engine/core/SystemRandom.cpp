// A random generator object for code that keeps its own sequence apart from the shared one (PCG32).
#include "engine/core/SystemRandom.h"

#include <random>

namespace engine
{

SystemRandom::SystemRandom() : SystemRandom(static_cast<std::int32_t>(std::random_device{}())) {}

SystemRandom::SystemRandom(std::int32_t seed)
{
    // The reference seeding of pcg32: fixed stream, state advanced past the seed.
    m_increment = (0xda3e39cb94b95bdbULL << 1) | 1;
    m_state = 0;
    NextUInt();
    m_state += static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed));
    NextUInt();
}

std::uint32_t SystemRandom::NextUInt()
{
    const std::uint64_t old = m_state;
    m_state = old * 6364136223846793005ULL + m_increment;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    const auto rot = static_cast<std::uint32_t>(old >> 59);
    return (xorShifted >> rot) | (xorShifted << ((0u - rot) & 31));
}

std::uint32_t SystemRandom::Below(std::uint32_t range)
{
    std::uint64_t m = std::uint64_t(NextUInt()) * range;
    auto low = static_cast<std::uint32_t>(m);
    if (low < range)
    {
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold)
        {
            m = std::uint64_t(NextUInt()) * range;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

int SystemRandom::Next()
{
    return static_cast<int>(Below(2147483647u));
}

int SystemRandom::Next(int maxExclusive)
{
    if (maxExclusive <= 0) return 0;
    return static_cast<int>(Below(static_cast<std::uint32_t>(maxExclusive)));
}

int SystemRandom::Next(int min, int maxExclusive)
{
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint32_t>(std::int64_t(maxExclusive) - min);
    return static_cast<int>(std::int64_t(min) + Below(span));
}

double SystemRandom::NextDouble()
{
    // Two draws in a fixed order (never both in one expression), 53 bits in all.
    const std::uint64_t high = NextUInt();
    const std::uint64_t low = NextUInt() >> 11;
    return static_cast<double>((high << 21) | low) * 0x1.0p-53;
}

} // namespace engine
