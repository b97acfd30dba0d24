// Angle and direction between two points.
#include "game/core/CUtility.h"

#include <cmath>

namespace Quindle::CUtility
{

float Math::Angle(engine::Vector2 from, engine::Vector2 to)
{
    const float dy = to.y - from.y;
    const float dx = to.x - from.x;
    // atan2 takes y first and gives radians; the factor turns them into degrees. Two equal points
    // give 0, so GetDirection answers Right for them.
    return static_cast<float>(std::atan2(static_cast<double>(dy), static_cast<double>(dx))) * 57.29578f;
}

Direction Math::GetDirection(engine::Vector2 from, engine::Vector2 to)
{
    const float a = Angle(from, to);
    if (a >= -22.5f && a < 22.5f) return Direction::Right;
    if (a >= 22.5f && a < 67.5f) return Direction::UpRight;
    if (a >= 67.5f && a < 112.5f) return Direction::Up;
    if (a >= 112.5f && a < 157.5f) return Direction::UpLeft;
    if (a >= -67.5f && a < -22.5f) return Direction::DownRight;
    if (a >= -112.5f && a < -67.5f) return Direction::Down;
    if (a >= -157.5f && a < -112.5f) return Direction::DownLeft;
    // The left band straddles the seam at 180 and -180, so it is what remains: 157.5 and up, or
    // below -157.5.
    return Direction::Left;
}

} // namespace Quindle::CUtility
