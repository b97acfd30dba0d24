// Two-point lines: a quad around the projected segment.
#include "engine/scene2d/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene2d/Camera.h"

namespace engine
{

// Draws a line as flat quads in frame pixels, built around points that have already been
// projected. DrawView handles the two-point form itself and hands over to DrawPolyline when
// usePositions is set. Both push the edges out at right angles to the projected direction, so the
// band faces the screen whatever its direction in the world. Widths are in world units and are
// divided by unitsPerPixel. SortPoint gives the world midpoint of the two ends; points between
// them do not count.
Vector3 LineRenderer::SortPoint() const
{
    const Transform& t = GetTransform();
    if (usePositions && !positions.empty())
    {
        const Vector3 a = useWorldSpace ? positions.front() : t.TransformPoint(positions.front());
        const Vector3 b = useWorldSpace ? positions.back() : t.TransformPoint(positions.back());
        return (a + b) * 0.5f;
    }
    const Vector3 a = useWorldSpace ? start : t.TransformPoint(start);
    const Vector3 b = useWorldSpace ? end : t.TransformPoint(end);
    return (a + b) * 0.5f;
}

void LineRenderer::DrawView(render::RenderBackend& backend, const CameraView& view) const
{
    if (usePositions)
    {
        DrawPolyline(backend, view);
        return;
    }
    const Transform& t = GetTransform();
    const Vector2 a = view.ToFrame(useWorldSpace ? start : t.TransformPoint(start));
    const Vector2 b = view.ToFrame(useWorldSpace ? end : t.TransformPoint(end));
    const Vector2 along = (b - a).Normalized();
    // A unit direction has squared length 1, so 0.5 separates it from the zero direction of two
    // ends that project to one spot, which has no side to widen towards.
    if (along.SqrMagnitude() < 0.5f) return;
    const Vector2 side{-along.y, along.x};
    // Half the width goes to each side: 0.1 units at 0.01 units per pixel is 5 pixels either way.
    const Vector2 wa = side * (startWidth * 0.5f / view.unitsPerPixel);
    const Vector2 wb = side * (endWidth * 0.5f / view.unitsPerPixel);
    const Color tint = MaterialColor();
    const render::Color32 ca = render::Color32::From(startColor * tint);
    const render::Color32 cb = render::Color32::From(endColor * tint);
    const render::Texture* texture = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    Rect uvRect{0, 0, 1, 1};
    if (texture)
    {
        // The floor of 1 keeps the division valid for a texture of zero size. A rect starting at x
        // 64 in a 256 wide texture gives u 0.25.
        const float tw = static_cast<float>(std::max(texture->Width(), 1));
        const float th = static_cast<float>(std::max(texture->Height(), 1));
        uvRect = {sprite->rect.x / tw, sprite->rect.y / th, sprite->rect.width / tw,
                  sprite->rect.height / th};
    }
    // Corners go round the band, u running from start to end and v across it; the two triangles
    // share the diagonal 0-2.
    const render::Vertex quad[4] = {{a + wa, ca, {uvRect.x, uvRect.y}},
                                    {b + wb, cb, {uvRect.xMax(), uvRect.y}},
                                    {b - wb, cb, {uvRect.xMax(), uvRect.yMax()}},
                                    {a - wa, ca, {uvRect.x, uvRect.yMax()}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    backend.DrawGeometry(texture, quad, kIndices);
}

void LineRenderer::DrawPolyline(render::RenderBackend& backend, const CameraView& view) const
{
    const std::size_t n = positions.size();
    if (n < 2) return;
    const Transform& t = GetTransform();
    std::vector<Vector2> frame(n);
    // Running length in pixels after projection: segments of 30 and 10 give 0, 30, 40, so the
    // middle point takes width and colour at 0.75.
    std::vector<float> along(n, 0);
    for (std::size_t i = 0; i < n; ++i)
    {
        frame[i] = view.ToFrame(useWorldSpace ? positions[i] : t.TransformPoint(positions[i]));
        if (i > 0) along[i] = along[i - 1] + (frame[i] - frame[i - 1]).Magnitude();
    }
    const float total = along.back();
    const Color tint = MaterialColor();
    std::vector<render::Vertex> verts;
    std::vector<int> indices;
    verts.reserve((n - 1) * 4);
    indices.reserve((n - 1) * 6);
    for (std::size_t i = 0; i + 1 < n; ++i)
    {
        const Vector2 a = frame[i], b = frame[i + 1];
        const Vector2 dir = (b - a).Normalized();
        if (dir.SqrMagnitude() < 0.5f) continue;
        const Vector2 side{-dir.y, dir.x};
        const float ta = total > 0 ? along[i] / total : 0, tb = total > 0 ? along[i + 1] / total : 1;
        auto width = [&](float k)
        { return (startWidth + (endWidth - startWidth) * k) * widthMultiplier * 0.5f / view.unitsPerPixel; };
        auto colour = [&](float k)
        {
            const Color c = useGradient ? colorGradient.Evaluate(k) : Color::Lerp(startColor, endColor, k);
            return render::Color32::From(c * tint);
        };
        const Vector2 wa = side * width(ta), wb = side * width(tb);
        // Each segment owns four vertices, so its indices start at base: the second quad uses 4,
        // 5, 6, 4, 6, 7. Skipped segments add none, which is why base comes from verts and not
        // from i.
        const int base = static_cast<int>(verts.size());
        verts.push_back({a + wa, colour(ta), {0, 0}});
        verts.push_back({b + wb, colour(tb), {1, 0}});
        verts.push_back({b - wb, colour(tb), {1, 1}});
        verts.push_back({a - wa, colour(ta), {0, 1}});
        for (int k : {0, 1, 2, 0, 2, 3})
            indices.push_back(base + k);
    }
    if (indices.empty()) return;
    backend.DrawGeometry(nullptr, verts, indices, render::BlendMode::Alpha);
}

} // namespace engine
