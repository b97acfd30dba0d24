// Image meshes: plain quads, nine slices and the horizontal, vertical and radial fills.
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui
{

namespace
{
// The sprite's rectangle as 0..1 texture coordinates (v down, as textures are stored).
Rect SpriteUV(const Sprite& s)
{
    // Without a usable texture size the whole 0..1 range is used, which also avoids dividing by
    // zero.
    if (!s.texture || s.texture->Width() == 0 || s.texture->Height() == 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(s.texture->Width()), h = static_cast<float>(s.texture->Height());
    return {s.rect.x / w, s.rect.y / h, s.rect.width / w, s.rect.height / h};
}

// A point of the rect at (u, v) in 0..1 (v up), with its texture coordinate.
Vector2 At(const Rect& r, float u, float v)
{
    return {r.x + r.width * u, r.y + r.height * v};
}
Vector2 UvAt(const Rect& uv, float u, float v)
{
    // Turns v round: v = 0, the bottom of the box, reads the lower edge of the sprite at uv.y +
    // uv.height.
    return {uv.x + uv.width * u, uv.y + uv.height * (1 - v)};
}
} // namespace

const render::Texture* Image::MainTexture() const
{
    return sprite && sprite->texture ? sprite->texture.get() : nullptr;
}

void Image::SetNativeSize()
{
    if (!sprite) return;
    if (RectTransform* rt = GetRectTransform())
    {
        // The anchors are brought together so that the size delta is the size itself and not an
        // addition to a stretched box.
        rt->SetAnchorMax(rt->GetAnchorMin());
        rt->SetSizeDelta(
            {sprite->rect.width / pixelsPerUnitMultiplier, sprite->rect.height / pixelsPerUnitMultiplier});
    }
}

void Image::PopulateMesh(VertexHelper& mesh) const
{
    // Cleared before the early return, so a missing rect leaves an empty mesh and not the previous
    // one.
    mesh.Clear();
    const RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Rect r = rt->GetRect();
    const Rect uv = sprite ? SpriteUV(*sprite) : Rect{0, 0, 1, 1};
    if (preserveAspect && sprite && sprite->rect.width > 0 && sprite->rect.height > 0 &&
        (type == Type::Simple || type == Type::Filled))
    {
        const float aspect = sprite->rect.width / sprite->rect.height;
        // The box is wider than the sprite, so its width shrinks and the pivot decides where the
        // freed room goes: a square sprite in a box of 200 by 100 gets width 100 and, with pivot
        // 0.5, moves right by 50. The other branch does the same for the height.
        if (r.width / r.height > aspect)
        {
            const float w = r.height * aspect;
            r.x += (r.width - w) * rt->GetPivot().x;
            r.width = w;
        }
        else
        {
            const float h = r.width / aspect;
            r.y += (r.height - h) * rt->GetPivot().y;
            r.height = h;
        }
    }
    switch (type)
    {
    case Type::Sliced:
        // A sliced image with no sprite or no border has nothing to keep unstretched and falls
        // through to the plain quad.
        if (sprite &&
            (sprite->border.x > 0 || sprite->border.y > 0 || sprite->border.z > 0 || sprite->border.w > 0))
        {
            SlicedMesh(mesh, r, uv);
            return;
        }
        break;
    case Type::Filled:
        FilledMesh(mesh, r, uv);
        return;
    default:
        break;
    }
    mesh.AddQuad(r, color, uv);
}

void Image::SlicedMesh(VertexHelper& mesh, const Rect& r, const Rect& uv) const
{
    const Sprite& s = *sprite;
    // A multiplier of 0 or less counts as 1. A multiplier of 2 halves the borders on screen, so 20
    // pixels become 10 units.
    const float m = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
    // Borders in canvas units, shrunk together when the box is smaller than both of them.
    float l = s.border.x / m, b = s.border.y / m, rr = s.border.z / m, t = s.border.w / m;
    // Both borders shrink by the same factor: 30 and 10 in a width of 20 become 15 and 5, which
    // leaves no middle column.
    if (l + rr > r.width && l + rr > 0)
    {
        const float k = r.width / (l + rr);
        l *= k;
        rr *= k;
    }
    if (b + t > r.height && b + t > 0)
    {
        const float k = r.height / (b + t);
        b *= k;
        t *= k;
    }
    // Four lines on each axis bound the nine cells. Positions use the scaled borders while texture
    // coordinates use the sprite's own pixels, so a border shows the same part of the sprite at
    // any box size: a left border of 16 in a sprite 64 wide ends at u = 0.25.
    const float xs[4] = {r.x, r.x + l, r.xMax() - rr, r.xMax()};
    const float ys[4] = {r.y, r.y + b, r.yMax() - t, r.yMax()};
    const float us[4] = {0, s.border.x / s.rect.width, 1 - s.border.z / s.rect.width, 1};
    const float vs[4] = {0, s.border.y / s.rect.height, 1 - s.border.w / s.rect.height, 1};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
        {
            if (x == 1 && y == 1 && !fillCenter) continue;
            // A border of 0, or a middle squeezed away, gives a cell with no area, which needs no
            // vertices.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            const int a = mesh.AddVert({xs[x], ys[y]}, color, UvAt(uv, us[x], vs[y]));
            const int bb = mesh.AddVert({xs[x], ys[y + 1]}, color, UvAt(uv, us[x], vs[y + 1]));
            const int c = mesh.AddVert({xs[x + 1], ys[y + 1]}, color, UvAt(uv, us[x + 1], vs[y + 1]));
            const int d = mesh.AddVert({xs[x + 1], ys[y]}, color, UvAt(uv, us[x + 1], vs[y]));
            mesh.AddTriangle(a, bb, c);
            mesh.AddTriangle(c, d, a);
        }
}

void Image::FilledMesh(VertexHelper& mesh, const Rect& r, const Rect& uv) const
{
    const float amount = Mathf::Clamp01(fillAmount);
    // An empty fill leaves the mesh without vertices.
    if (amount <= 0) return;
    // The same fractions pick the position and the texture coordinate, so a partial fill crops the
    // sprite instead of squeezing it.
    auto quad = [&](float u0, float v0, float u1, float v1)
    {
        const int a = mesh.AddVert(At(r, u0, v0), color, UvAt(uv, u0, v0));
        const int b = mesh.AddVert(At(r, u0, v1), color, UvAt(uv, u0, v1));
        const int c = mesh.AddVert(At(r, u1, v1), color, UvAt(uv, u1, v1));
        const int d = mesh.AddVert(At(r, u1, v0), color, UvAt(uv, u1, v0));
        mesh.AddTriangle(a, b, c);
        mesh.AddTriangle(c, d, a);
    };
    if (fillMethod == FillMethod::Horizontal)
    {
        // Origin 1 fills from the right, any other value from the left: an amount of 0.25 covers u
        // from 0.75 to 1, or from 0 to 0.25.
        if (fillOrigin == 1)
            quad(1 - amount, 0, 1, 1);
        else
            quad(0, 0, amount, 1);
        return;
    }
    if (fillMethod == FillMethod::Vertical)
    {
        // Origin 1 fills from the top down, any other value from the bottom up.
        if (fillOrigin == 1)
            quad(0, 1 - amount, 1, 1);
        else
            quad(0, 0, 1, amount);
        return;
    }
    // Radial fills sweep a fan about a centre: the box's centre for 360, an edge's middle for 180,
    // a corner for 90.
    float cu = 0.5f, cv = 0.5f, startDeg = 0, sweep = 360;
    if (fillMethod == FillMethod::Radial360)
    {
        const float starts[4] = {-90, 0, 90,
                                 180}; // bottom, right, top, left (degrees, counter-clockwise from +x)
        startDeg = starts[std::clamp(fillOrigin, 0, 3)];
    }
    else if (fillMethod == FillMethod::Radial180)
    {
        sweep = 180;
        // Each row holds the centre's u and v and the start angle of a clockwise sweep, for the
        // bottom, right, top and left edge. Row 0 sits at the middle of the bottom edge and turns
        // from 180 degrees down to 0, from left to right.
        const float cs[4][3] = {{0.5f, 0, 180}, {1, 0.5f, 270}, {0.5f, 1, 0}, {0, 0.5f, 90}};
        const auto& o = cs[std::clamp(fillOrigin, 0, 3)];
        cu = o[0];
        cv = o[1];
        startDeg = o[2];
        if (!fillClockwise) startDeg -= 180;
    }
    else
    {
        sweep = 90;
        // The same layout for the corners bottom left, top left, top right and bottom right. Row 0
        // turns clockwise from 90 degrees, straight up, to 0, along the bottom edge.
        const float cs[4][3] = {{0, 0, 90}, {0, 1, 0}, {1, 1, 270}, {1, 0, 180}};
        const auto& o = cs[std::clamp(fillOrigin, 0, 3)];
        cu = o[0];
        cv = o[1];
        startDeg = o[2];
        if (!fillClockwise) startDeg -= 90;
    }
    // Angles grow counter-clockwise because v points up, so a clockwise sweep counts down.
    const float dir = fillClockwise ? -1.0f : 1.0f;
    if (fillMethod != FillMethod::Radial360 && fillClockwise == false) startDeg += sweep;
    // Points on the box's edge along rays from the centre.
    auto edgePoint = [&](float deg)
    {
        const float rad = deg * Mathf::Deg2Rad;
        const float dx = std::cos(rad), dy = std::sin(rad);
        // The nearest side the ray heads for ends it, so the smallest t wins; sides almost
        // parallel to the ray are left out to avoid dividing by nearly zero. From the centre at 0
        // degrees t is 0.5, which gives the point (1, 0.5). Angles are measured in the unit
        // square, so 45 degrees meets the corner whatever the shape of the box.
        float t = 1e9f;
        if (dx > 1e-6f) t = std::min(t, (1 - cu) / dx);
        if (dx < -1e-6f) t = std::min(t, -cu / dx);
        if (dy > 1e-6f) t = std::min(t, (1 - cv) / dy);
        if (dy < -1e-6f) t = std::min(t, -cv / dy);
        return Vector2{cu + dx * t, cv + dy * t};
    };
    const int centre = mesh.AddVert(At(r, cu, cv), color, UvAt(uv, cu, cv));
    // One step covers at most 5 degrees, with at least two steps: half of a 360 fill takes 180 / 5
    // = 36.
    const int steps = std::max(2, static_cast<int>(std::ceil(sweep * amount / 5)));
    int prev = -1;
    // Both ends are included, so there is one more edge point than there are triangles; the first
    // point has no predecessor to join.
    for (int i = 0; i <= steps; ++i)
    {
        const float deg = startDeg + dir * sweep * amount * static_cast<float>(i) / steps;
        const Vector2 p = edgePoint(deg);
        const int idx = mesh.AddVert(At(r, p.x, p.y), color, UvAt(uv, p.x, p.y));
        if (prev >= 0) mesh.AddTriangle(centre, prev, idx);
        prev = idx;
    }
}

void RawImage::PopulateMesh(VertexHelper& mesh) const
{
    mesh.Clear();
    // The quad fills the whole box with uvRect as given; neither a sprite nor its aspect plays a
    // part.
    if (const RectTransform* rt = GetRectTransform()) mesh.AddQuad(rt->GetRect(), color, uvRect);
}

} // namespace engine::ui

namespace engine::ui
{

namespace
{
float PreferredAlong(const Image& image, int axis)
{
    if (!image.sprite) return 0;
    const Sprite& s = *image.sprite;
    const float m = image.pixelsPerUnitMultiplier > 0 ? image.pixelsPerUnitMultiplier : 1;
    // Sliced and tiled images ask only for room for their borders: 12 on each side with a
    // multiplier of 2 gives 24 / 2 = 12. Other types ask for the sprite's full size, so a width of
    // 64 gives 32.
    if (image.type == Image::Type::Sliced || image.type == Image::Type::Tiled)
        return (axis == 0 ? s.border.x + s.border.z : s.border.y + s.border.w) / m;
    return (axis == 0 ? s.rect.width : s.rect.height) / m;
}
} // namespace

float Image::PreferredWidth() const
{
    return PreferredAlong(*this, 0);
}
float Image::PreferredHeight() const
{
    return PreferredAlong(*this, 1);
}

std::uint64_t Image::LayoutInputKey() const
{
    // The sprite enters by its address, so assigning another one changes the key. Type and
    // multiplier are joined because the preferred sizes depend on them.
    std::uint64_t k =
        HashCombine(0x494dull, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(sprite.get())));
    k = HashCombine(k, static_cast<std::uint64_t>(type));
    return HashCombine(k, pixelsPerUnitMultiplier);
}

} // namespace engine::ui
