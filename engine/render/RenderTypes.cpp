// Geometry helpers of the shared drawing types.
#include "engine/render/RenderTypes.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::render
{

Quad Quad::Rotated(Vector2 position, Vector2 size, float degrees, Vector2 pivot)
{
    const float rad = degrees * Mathf::Deg2Rad;
    const float c = std::cos(rad);
    const float s = std::sin(rad);
    const Vector2 origin{size.x * pivot.x, size.y * pivot.y};
    const std::array<Vector2, 4> local{Vector2{0, 0}, Vector2{size.x, 0}, Vector2{size.x, size.y},
                                       Vector2{0, size.y}};
    Quad q;
    for (std::size_t i = 0; i < 4; ++i)
    {
        const Vector2 p = local[i] - origin;
        // y points down on screen, so this turns clockwise as seen.
        q.corners[i] = position + Vector2{p.x * c - p.y * s, p.x * s + p.y * c};
    }
    return q;
}

} // namespace engine::render
