// The board's random numbers: one seeded generator per scene, so a board can be played again from its seed.
#pragma once

#include <cstdint>
#include <random>

namespace Pombrel::Core
{

class BoardRandom
{
public:
    BoardRandom() : m_engine(std::random_device{}()) {}
    explicit BoardRandom(std::uint32_t seed) : m_engine(seed) {}

    void Seed(std::uint32_t seed) { m_engine.seed(seed); }

    // A whole number in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive)
    {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(m_engine);
    }
    // A number in [min, max], both ends included.
    float Range(float min, float max)
    {
        if (!(max > min)) return min;
        const double t = static_cast<double>(m_engine()) / static_cast<double>(std::mt19937::max());
        return static_cast<float>(min + (static_cast<double>(max) - min) * t);
    }
    // In [0, 1], both ends included.
    float Value() { return Range(0.0f, 1.0f); }

    // Two generators that will draw the same numbers from here on.
    bool operator==(const BoardRandom&) const = default;

private:
    std::mt19937 m_engine;
};

} // namespace Pombrel::Core
