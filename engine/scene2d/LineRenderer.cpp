// Two-point lines: a quad around the projected segment.
#include "engine/scene2d/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene2d/Camera.h"

namespace engine
{

Vector3 LineRenderer::SortPoint() const
{
    const Transform& t = GetTransform();
    const Vector3 a = useWorldSpace ? start : t.TransformPoint(start);
    const Vector3 b = useWorldSpace ? end : t.TransformPoint(end);
    return (a + b) * 0.5f;
}

void LineRenderer::DrawView(render::RenderBackend& backend, const CameraView& view) const
{
    const Transform& t = GetTransform();
    const Vector2 a = view.ToFrame(useWorldSpace ? start : t.TransformPoint(start));
    const Vector2 b = view.ToFrame(useWorldSpace ? end : t.TransformPoint(end));
    const Vector2 along = (b - a).Normalized();
    if (along.SqrMagnitude() < 0.5f) return;
    const Vector2 side{-along.y, along.x};
    const Vector2 wa = side * (startWidth * 0.5f / view.unitsPerPixel);
    const Vector2 wb = side * (endWidth * 0.5f / view.unitsPerPixel);
    const Color tint = MaterialColor();
    const render::Color32 ca = render::Color32::From(startColor * tint);
    const render::Color32 cb = render::Color32::From(endColor * tint);
    const render::Texture* texture = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    Rect uvRect{0, 0, 1, 1};
    if (texture)
    {
        const float tw = static_cast<float>(std::max(texture->Width(), 1));
        const float th = static_cast<float>(std::max(texture->Height(), 1));
        uvRect = {sprite->rect.x / tw, sprite->rect.y / th, sprite->rect.width / tw,
                  sprite->rect.height / th};
    }
    const render::Vertex quad[4] = {{a + wa, ca, {uvRect.x, uvRect.y}},
                                    {b + wb, cb, {uvRect.xMax(), uvRect.y}},
                                    {b - wb, cb, {uvRect.xMax(), uvRect.yMax()}},
                                    {a - wa, ca, {uvRect.x, uvRect.yMax()}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    backend.DrawGeometry(texture, quad, kIndices);
}

} // namespace engine
