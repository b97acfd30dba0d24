// Tiling cut into whole and partial tiles, each with its share of the sprite, as one batch of triangles.
#include "engine/scene2d/ScrollingSurfaceRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTypes.h"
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

std::optional<std::uint64_t> ScrollingSurfaceRenderer::FloorLook() const
{
    if (scrollSpeed.x != 0 || scrollSpeed.y != 0 || !sprite || !sprite->texture) return std::nullopt;
    // Everything DrawView reads, as bits.
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](const void* data, std::size_t size)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            h = (h ^ p[i]) * 1099511628211ull;
    };
    const Affine t = WorldAffine();
    mix(t.m, sizeof t.m);
    const Sprite* s = sprite.get();
    mix(&s, sizeof s);
    const std::uint32_t texture = s->texture->Id();
    mix(&texture, sizeof texture);
    mix(&s->rect, sizeof s->rect);
    const render::Color32 c = render::Color32::From(color * MaterialColor());
    mix(&c, sizeof c);
    mix(&size, sizeof size);
    mix(&tileSize, sizeof tileSize);
    const Vector2 offset = Offset();
    mix(&offset, sizeof offset);
    const Rect none{0, 0, -1, -1};
    const Rect& part = hidden ? *hidden : none;
    mix(&part, sizeof part);
    return h;
}

std::optional<Rect> ScrollingSurfaceRenderer::FloorBounds(const CameraView& view) const
{
    const Affine t = WorldAffine();
    const float left = -size.x * 0.5f, bottom = -size.y * 0.5f;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool first = true;
    for (const Vector2 corner : {Vector2{left, bottom}, Vector2{left + size.x, bottom},
                                 Vector2{left, bottom + size.y}, Vector2{left + size.x, bottom + size.y}})
    {
        const Vector2 p = view.ToFrame(t.Apply({corner.x, corner.y, 0}));
        x0 = first ? p.x : std::min(x0, p.x);
        y0 = first ? p.y : std::min(y0, p.y);
        x1 = first ? p.x : std::max(x1, p.x);
        y1 = first ? p.y : std::max(y1, p.y);
        first = false;
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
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
    const float left = -size.x * 0.5f, bottom = -size.y * 0.5f;
    // The hidden part, in the pieces' own measure (from the left and the bottom edge).
    const bool hides = hidden && hidden->width > 0 && hidden->height > 0;
    const float hx0 = hides ? hidden->x - left : 0, hx1 = hides ? hx0 + hidden->width : 0;
    const float hy0 = hides ? hidden->y - bottom : 0, hy1 = hides ? hy0 + hidden->height : 0;
    const float tw = static_cast<float>(std::max(s.texture->Width(), 1));
    const float th = static_cast<float>(std::max(s.texture->Height(), 1));
    const render::Color32 c = render::Color32::From(color * MaterialColor());
    const Affine t = WorldAffine();
    std::vector<render::Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(across.size() * along.size() * 4);
    indices.reserve(across.size() * along.size() * 6);
    const auto uv = [&](float u, float v) {
        return Vector2{(s.rect.x + u * s.rect.width) / tw, (s.rect.y + (1 - v) * s.rect.height) / th};
    };
    const auto corner = [&](float x, float y, float u, float v) {
        return render::Vertex{view.ToFrame(t.Apply({left + x, bottom + y, 0})), c, uv(u, v)};
    };
    for (const Piece& a : across)
        for (const Piece& b : along)
        {
            // A piece wholly hidden is left out.
            if (hides && a.from >= hx0 && a.to <= hx1 && b.from >= hy0 && b.to <= hy1) continue;
            const int base = static_cast<int>(vertices.size());
            vertices.push_back(corner(a.from, b.to, a.u0, b.u1));
            vertices.push_back(corner(a.to, b.to, a.u1, b.u1));
            vertices.push_back(corner(a.to, b.from, a.u1, b.u0));
            vertices.push_back(corner(a.from, b.from, a.u0, b.u0));
            if (!(hides && hx0 > a.from && hx1 < a.to && hy0 > b.from && hy1 < b.to))
            {
                for (const int k : {0, 1, 2, 0, 2, 3})
                    indices.push_back(base + k);
                continue;
            }
            // One that holds the hidden part within it is drawn around that part: a triangle from each
            // side to the hidden part's near corner and one back, its own edges and corners as they are.
            const auto u = [&](float x) { return a.u0 + (a.u1 - a.u0) * (x - a.from) / (a.to - a.from); };
            const auto v = [&](float y) { return b.u0 + (b.u1 - b.u0) * (y - b.from) / (b.to - b.from); };
            vertices.push_back(corner(hx0, hy1, u(hx0), v(hy1)));
            vertices.push_back(corner(hx1, hy1, u(hx1), v(hy1)));
            vertices.push_back(corner(hx1, hy0, u(hx1), v(hy0)));
            vertices.push_back(corner(hx0, hy0, u(hx0), v(hy0)));
            for (int side = 0; side < 4; ++side)
            {
                const int next = (side + 1) % 4;
                for (const int k : {side, next, 4 + next, side, 4 + next, 4 + side})
                    indices.push_back(base + k);
            }
        }
    // A scrolling pattern looks different on every frame: a picture kept of it would be made and thrown away
    // frame after frame.
    const bool scrolling = offset.x != m_drawnOffset.x || offset.y != m_drawnOffset.y;
    m_drawnOffset = offset;
    if (scrolling) backend.BeginChangingDraw();
    backend.DrawGeometry(s.texture.get(), vertices, indices);
    if (scrolling) backend.EndChangingDraw();
}

} // namespace engine
