// Ring and bar fills: the shown part of the sprite's rectangle as triangles with the sprite's texture.
#include "engine/scene2d/FillRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene2d/Camera.h"

namespace engine
{

namespace
{
// A point of the sprite's rectangle seen from its centre along an angle (degrees, 0 right, 90 up).
Vector2 Edge(float degrees, float hw, float hh)
{
    const float a = degrees * Mathf::Deg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    const float tx = std::fabs(c) > 1e-6f ? hw / std::fabs(c) : 1e9f;
    const float ty = std::fabs(s) > 1e-6f ? hh / std::fabs(s) : 1e9f;
    const float t = std::min(tx, ty);
    return {c * t, s * t};
}
} // namespace

float FillRenderer::ShownAmount() const
{
    if (fillMethod == FillMethod::Radial360 && sharedMaterial && sharedMaterial->HasProperty(AngleProperty))
        return Mathf::Clamp01(sharedMaterial->GetFloat(AngleProperty) / 360.0f);
    return Mathf::Clamp01(fillAmount);
}

void FillRenderer::DrawView(render::RenderBackend& backend, const CameraView& view) const
{
    if (!sprite || !sprite->texture) return;
    const float amount = ShownAmount();
    if (amount <= 0) return;
    const Sprite& s = *sprite;
    const Vector2 size = s.WorldSize();
    const float left = -s.pivot.x * size.x, bottom = -s.pivot.y * size.y;
    const float tw = static_cast<float>(std::max(s.texture->Width(), 1));
    const float th = static_cast<float>(std::max(s.texture->Height(), 1));
    const render::Color32 c = render::Color32::From(color * MaterialColor());
    const Affine t = WorldAffine();
    // Local sprite point -> vertex with its place in the texture.
    const auto vertex = [&](Vector2 local)
    {
        const float u = (local.x - left) / size.x;
        const float v = (local.y - bottom) / size.y;
        return render::Vertex{
            view.ToFrame(t.Apply({local.x, local.y, 0})),
            c,
            {(s.rect.x + u * s.rect.width) / tw, (s.rect.y + (1 - v) * s.rect.height) / th}};
    };
    std::vector<render::Vertex> vertices;
    std::vector<int> indices;
    if (fillMethod == FillMethod::Radial360)
    {
        const float hw = size.x * 0.5f, hh = size.y * 0.5f;
        const Vector2 centre{left + hw, bottom + hh};
        const float sweep = amount * 360.0f;
        const float dir = clockwise ? -1.0f : 1.0f;
        // Samples every 10 degrees plus the rectangle's corners, so the cut edge follows the picture.
        std::vector<float> steps;
        for (float a = 0; a < sweep; a += 10.0f)
            steps.push_back(a);
        steps.push_back(sweep);
        const float corner = std::atan2(hh, hw) * Mathf::Rad2Deg;
        for (const float k : {corner, 180.0f - corner, 180.0f + corner, 360.0f - corner})
        {
            // The corner's angle counted from the top in the fill's direction.
            const float swept = Mathf::Repeat(clockwise ? 90.0f - k : k - 90.0f, 360.0f);
            if (swept > 0 && swept < sweep) steps.push_back(swept);
        }
        std::sort(steps.begin(), steps.end());
        vertices.push_back(vertex(centre));
        for (const float a : steps)
            vertices.push_back(vertex(centre + Edge(90.0f + dir * a, hw, hh)));
        for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
        {
            indices.push_back(0);
            indices.push_back(i);
            indices.push_back(i + 1);
        }
    }
    else
    {
        const float w = fillMethod == FillMethod::Horizontal ? size.x * amount : size.x;
        const float h = fillMethod == FillMethod::Vertical ? size.y * amount : size.y;
        vertices = {vertex({left, bottom + h}), vertex({left + w, bottom + h}), vertex({left + w, bottom}),
                    vertex({left, bottom})};
        indices = {0, 1, 2, 0, 2, 3};
    }
    backend.DrawGeometry(s.texture.get(), vertices, indices);
}

} // namespace engine
