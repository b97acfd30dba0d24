// Gradient over the whole mesh's extent, so sliced and filled images blend as one piece.
#include "engine/ui/Gradient.h"

#include <algorithm>

namespace engine::ui
{

void Gradient::ModifyMesh(VertexHelper& mesh)
{
    if (!IsActiveAndEnabled() || mesh.vertices.empty()) return;
    const bool vertical = direction == Direction::Vertical;
    float lo = vertical ? mesh.vertices[0].position.y : mesh.vertices[0].position.x, hi = lo;
    for (const UIVertex& v : mesh.vertices)
    {
        const float c = vertical ? v.position.y : v.position.x;
        lo = std::min(lo, c);
        hi = std::max(hi, c);
    }
    const float span = hi - lo;
    for (UIVertex& v : mesh.vertices)
    {
        const float c = vertical ? v.position.y : v.position.x;
        // A flat mesh has no extent to spread over: it takes the middle colour.
        const float t = span > 0 ? (c - lo) / span : 0.5f;
        v.color = v.color * Color::Lerp(startColor, endColor, t);
    }
}

} // namespace engine::ui
