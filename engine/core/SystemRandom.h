// A random generator object for code that keeps its own sequence apart from the shared one (PCG32).
#pragma once

#include <cstdint>

namespace engine
{

class SystemRandom
{
public:
    // Seeded from the system.
    SystemRandom();
    explicit SystemRandom(std::int32_t seed);

    // [0, 2147483647).
    int Next();
    // [0, maxExclusive); 0 when maxExclusive is 0 or less.
    int Next(int maxExclusive);
    // [min, maxExclusive); min when maxExclusive is not above it.
    int Next(int min, int maxExclusive);
    // [0, 1).
    double NextDouble();

private:
    std::uint32_t NextUInt();
    std::uint32_t Below(std::uint32_t range);

    std::uint64_t m_state = 0;
    std::uint64_t m_increment = 0;
};

} // namespace engine
