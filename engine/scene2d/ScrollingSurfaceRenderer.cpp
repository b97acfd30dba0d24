// Tiling cut into whole and partial tiles, each with its share of the sprite, as one batch of triangles.
#include "engine/scene2d/ScrollingSurfaceRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene2d/Camera.h"

namespace engine
{

namespace
{
// Cuts [0, length) into pieces at the tile edges of a pattern shifted by offset (in tiles); each piece gets
// its start, end and its span inside the tile (0..1).
struct Piece
{
    float from, to, u0, u1;
};
void Cut(float length, float tile, float offset, std::vector<Piece>& out)
{
    out.clear();
    if (!(length > 0) || !(tile > 0)) return;
    const float shift = Mathf::Repeat(offset, 1.0f) * tile;
    float x = 0;
    // At most 512 pieces: a surface with tiny tiles still draws, as a stretched last piece.
    while (x < length - 1e-5f && out.size() < 512)
    {
        const float inTile = Mathf::Repeat(x + shift, tile);
        const float end = std::min(length, x + (tile - inTile));
        const float u0 = inTile / tile;
        const float u1 = u0 + (end - x) / tile;
        out.push_back({x, end, u0, std::min(u1, 1.0f)});
        if (end <= x) break;
        x = end;
    }
}
} // namespace

Vector2 ScrollingSurfaceRenderer::Offset() const
{
    return sharedMaterial ? sharedMaterial->GetTextureOffset(OffsetProperty) : Vector2{};
}

void ScrollingSurfaceRenderer::SetOffset(Vector2 offset)
{
    GetMaterial().SetTextureOffset(OffsetProperty,
                                   {Mathf::Repeat(offset.x, 1.0f), Mathf::Repeat(offset.y, 1.0f)});
}

void ScrollingSurfaceRenderer::Update()
{
    if (scrollSpeed.x == 0 && scrollSpeed.y == 0) return;
    const TimeState& time = Engine::Current()->GetTime();
    const float dt = scrollOnRealTime ? time.unscaledDeltaTime : time.deltaTime;
    SetOffset(Offset() + scrollSpeed * dt);
}

void ScrollingSurfaceRenderer::DrawView(render::RenderBackend& backend, const CameraView& view) const
{
    if (!sprite || !sprite->texture) return;
    const Sprite& s = *sprite;
    const Vector2 offset = Offset();
    std::vector<Piece> across, along;
    Cut(size.x, tileSize.x, offset.x, across);
    Cut(size.y, tileSize.y, offset.y, along);
    if (across.empty() || along.empty()) return;
    const float tw = static_cast<float>(std::max(s.texture->Width(), 1));
    const float th = static_cast<float>(std::max(s.texture->Height(), 1));
    const render::Color32 c = render::Color32::From(color * MaterialColor());
    const Affine t = WorldAffine();
    const float left = -size.x * 0.5f, bottom = -size.y * 0.5f;
    std::vector<render::Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(across.size() * along.size() * 4);
    indices.reserve(across.size() * along.size() * 6);
    const auto uv = [&](float u, float v) {
        return Vector2{(s.rect.x + u * s.rect.width) / tw, (s.rect.y + (1 - v) * s.rect.height) / th};
    };
    for (const Piece& a : across)
        for (const Piece& b : along)
        {
            const int base = static_cast<int>(vertices.size());
            vertices.push_back({view.ToFrame(t.Apply({left + a.from, bottom + b.to, 0})), c, uv(a.u0, b.u1)});
            vertices.push_back({view.ToFrame(t.Apply({left + a.to, bottom + b.to, 0})), c, uv(a.u1, b.u1)});
            vertices.push_back({view.ToFrame(t.Apply({left + a.to, bottom + b.from, 0})), c, uv(a.u1, b.u0)});
            vertices.push_back(
                {view.ToFrame(t.Apply({left + a.from, bottom + b.from, 0})), c, uv(a.u0, b.u0)});
            for (const int k : {0, 1, 2, 0, 2, 3})
                indices.push_back(base + k);
        }
    backend.DrawGeometry(s.texture.get(), vertices, indices);
}

} // namespace engine
