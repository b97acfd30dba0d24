// Meshes of the flat form art.
#include "game/ui/widgets/FormArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"

namespace Quindle
{

namespace
{
using engine::Color;
using engine::Rect;
using engine::Vector2;
using engine::ui::VertexHelper;

constexpr float kPi = 3.14159265358979f;

// One segment for every 3 units of radius, held between 4 and 16: a radius of 24 gives 8. Below 1
// the corner is nearly a point and one segment is enough.
int CornerSegments(float radius)
{
    return radius < 1 ? 1 : std::clamp(static_cast<int>(radius / 3), 4, 16);
}

// The outline of a rounded rectangle, counter-clockwise from the bottom-left corner's arc; `seg` points per
// corner arc (0: as many as the radius asks for).
std::vector<Vector2> RoundedOutline(const Rect& r, float radius, int seg = 0)
{
    // Half the shorter side is the limit, so that neighbouring arcs cannot overlap: a 100 by 40
    // box asked for radius 24 gets 20.
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
    std::vector<Vector2> pts;
    if (seg <= 0) seg = CornerSegments(radius);
    const Vector2 centres[4] = {{r.x + radius, r.y + radius},
                                {r.xMax() - radius, r.y + radius},
                                {r.xMax() - radius, r.yMax() - radius},
                                {r.x + radius, r.yMax() - radius}};
    for (int c = 0; c < 4; ++c)
    {
        // The start angle follows the order of the centres: corner 0 sweeps from 180 to 270
        // degrees, corner 1 from 270 to 360. Both ends of each arc are kept, giving 4 * (seg + 1)
        // points, and the straight sides are the joins between one arc's last point and the next
        // one's first.
        const float start = kPi + c * kPi * 0.5f;
        for (int i = 0; i <= seg; ++i)
        {
            const float a = start + kPi * 0.5f * static_cast<float>(i) / static_cast<float>(seg);
            pts.push_back({centres[c].x + std::cos(a) * radius, centres[c].y + std::sin(a) * radius});
        }
    }
    return pts;
}

// The blend runs from 0 at the bottom edge to 1 at the top. A box without height takes the top
// colour, which avoids a division by zero.
Color Blend(const Rect& r, float y, Color top, Color bottom)
{
    const float t = r.height > 0 ? std::clamp((y - r.y) / r.height, 0.0f, 1.0f) : 1.0f;
    return Color::Lerp(bottom, top, t);
}

// Fills the outline with triangles from its centre to each pair of neighbouring points; the modulo
// joins the last point to the first. This needs a convex outline round the centre, as
// RoundedOutline gives.
void Fan(VertexHelper& mesh, const Rect& r, const std::vector<Vector2>& ring, Color top, Color bottom)
{
    const Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const int c = mesh.AddVert(centre, Blend(r, centre.y, top, bottom), {0.5f, 0.5f});
    const int first = static_cast<int>(mesh.vertices.size());
    for (const Vector2& p : ring)
        mesh.AddVert(p, Blend(r, p.y, top, bottom), {0.5f, 0.5f});
    const int n = static_cast<int>(ring.size());
    for (int i = 0; i < n; ++i)
        mesh.AddTriangle(c, first + i, first + (i + 1) % n);
}

// Point i of one outline is paired with point i of the other, so both must be built with the same
// segment count. Vertices alternate, outer at first + 2i and inner right after it, and each pair
// makes two triangles with the next.
void Strip(VertexHelper& mesh, const std::vector<Vector2>& outer, const std::vector<Vector2>& inner,
           Color color)
{
    const int n = static_cast<int>(std::min(outer.size(), inner.size()));
    const int first = static_cast<int>(mesh.vertices.size());
    for (int i = 0; i < n; ++i)
    {
        mesh.AddVert(outer[static_cast<std::size_t>(i)], color, {0.5f, 0.5f});
        mesh.AddVert(inner[static_cast<std::size_t>(i)], color, {0.5f, 0.5f});
    }
    for (int i = 0; i < n; ++i)
    {
        const int a = first + 2 * i, b = first + 2 * ((i + 1) % n);
        mesh.AddTriangle(a, b, a + 1);
        mesh.AddTriangle(b, b + 1, a + 1);
    }
}
} // namespace

void RoundedBox::PopulateMesh(VertexHelper& mesh) const
{
    mesh.Clear();
    const engine::ui::RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const Rect r = rt->GetRect();
    if (r.width <= 0 || r.height <= 0) return;
    const Color top = color;
    const Color bottom = gradient ? bottomColor : color;
    if (shadowOffset.x != 0 || shadowOffset.y != 0)
    {
        const Rect s{r.x + shadowOffset.x, r.y + shadowOffset.y, r.width, r.height};
        Color shade = shadowColor;
        // The shadow fades with the box: 0.35 under a box of alpha 0.5 is drawn at 0.175.
        shade.a *= color.a;
        Fan(mesh, s, RoundedOutline(s, radius), shade, shade);
    }
    if (borderWidth <= 0)
    {
        Fan(mesh, r, RoundedOutline(r, radius), top, bottom);
        return;
    }
    // Held to half the shorter side, so the inner box never gets a negative size.
    const float w = std::min(borderWidth, std::min(r.width, r.height) * 0.5f);
    const Rect in{r.x + w, r.y + w, r.width - 2 * w, r.height - 2 * w};
    Color edge = borderColor;
    edge.a *= color.a;
    if (top.a >= 1 && bottom.a >= 1)
    {
        // An opaque box: the whole box in the edge colour with the inner box over it, so that no seam can
        // open between a band and the fill.
        Fan(mesh, r, RoundedOutline(r, std::max(radius, w)), edge, edge);
        if (in.width > 0 && in.height > 0)
            Fan(mesh, in, RoundedOutline(in, std::max(radius - w, 0.0f)), top, bottom);
        return;
    }
    // A see-through box: the fill, and a band inside its edge (both outlines with the same number of points).
    Fan(mesh, r, RoundedOutline(r, radius), top, bottom);
    const float outer = std::max(radius, w + 0.01f);
    const float inner = std::max(radius - w, 0.01f);
    // Counted once, from the outer radius, for both outlines: with radius 24 and border 4 the
    // inner arc alone would take 6 segments against 8, and Strip would pair the wrong points.
    const int seg = CornerSegments(outer);
    Strip(mesh, RoundedOutline(r, outer, seg), RoundedOutline(in, inner, seg), edge);
}

void LoadingRing::PopulateMesh(VertexHelper& mesh) const
{
    mesh.Clear();
    const engine::ui::RectTransform* rt = GetRectTransform();
    if (!rt || dots <= 0) return;
    const Rect r = rt->GetRect();
    const Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    // Pulled in by a dot's radius so the largest dot stays inside the box.
    const float ring = std::min(r.width, r.height) * 0.5f - dotRadius;
    for (int i = 0; i < dots; ++i)
    {
        // Dot 0 is the head at the top; the tail fades behind it, clockwise.
        const float a = kPi * 0.5f + 2 * kPi * static_cast<float>(i) / static_cast<float>(dots);
        const Vector2 p{centre.x + std::cos(a) * ring, centre.y + std::sin(a) * ring};
        Color c = color;
        c.a *= 1.0f - 0.8f * static_cast<float>(i) / static_cast<float>(dots);
        // With 12 dots of radius 14 the last one is about 9.5 in radius, at about 0.27 of the
        // colour's alpha.
        const float rad = dotRadius * (1.0f - 0.35f * static_cast<float>(i) / static_cast<float>(dots));
        const Rect box{p.x - rad, p.y - rad, 2 * rad, 2 * rad};
        Fan(mesh, box, RoundedOutline(box, rad), c, c);
    }
}

void TextShadow::AddCopies(std::vector<std::pair<Vector2, Color>>& copies, Color) const
{
    if (offset.x != 0 || offset.y != 0) copies.push_back({offset, color});
}

} // namespace Quindle
