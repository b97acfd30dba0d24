// Direction and angle helpers and random picks from lists.
#pragma once

#include "engine/core/Random.h"
#include "engine/math/Vector.h"

#include <utility>
#include <vector>

namespace Quindle
{

enum class Direction
{
    None = 0,
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
    UpLeft = 5,
    UpRight = 6,
    DownLeft = 7,
    DownRight = 8,
};

namespace CUtility
{

class Math
{
public:
    // Degrees of the vector from `from` to `to`, between -180 and 180 (0 points right).
    static float Angle(engine::Vector2 from, engine::Vector2 to);
    // One of eight directions by that angle. The upper-left and lower-left bands end at 135 and
    // -135 degrees, so everything beyond reads as Left.
    static Direction GetDirection(engine::Vector2 from, engine::Vector2 to);

    // A random element; the default value for an empty list, the only element without a draw.
    template <typename T> static T RandomFromList(const std::vector<T>& pools)
    {
        if (pools.empty()) return T{};
        if (pools.size() == 1) return pools[0];
        return pools[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pools.size())))];
    }

    // Every order equally likely (each position swaps with one drawn from those not yet placed), drawn
    // from the game's random numbers so that a seeded run shuffles the same way.
    template <typename T> static void ShuffleList(std::vector<T>& myList)
    {
        for (int index = static_cast<int>(myList.size()) - 1; index > 0; --index)
        {
            const int j = engine::Random::Range(0, index + 1);
            using std::swap;
            swap(myList[static_cast<std::size_t>(index)], myList[static_cast<std::size_t>(j)]);
        }
    }
};

} // namespace CUtility

} // namespace Quindle
