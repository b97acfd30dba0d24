// Tessellation of the filled and outlined shapes the UI and debug drawing use.
#include "engine/render/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::render
{

namespace
{
// The point rings are rebuilt every call; keeping them here spares an allocation per shape.
thread_local std::vector<Vector2> g_outer;
// Kept apart from g_outer because an outline holds both rings at once until AppendStrip has read
// them; a filled shape uses g_outer alone.
thread_local std::vector<Vector2> g_inner;

// Cosine and sine around a full turn, per segment count; shapes are drawn every frame, so the
// trigonometry is done once.
const std::vector<Vector2>& UnitCircle(int segments)
{
    // Indexed directly by segment count, so 128 is the largest count allowed; SegmentsFor and the
    // limit of 32 segments per corner both stay within it. The outer vector is never resized, so
    // returned references stay valid, and each thread fills its own tables.
    thread_local std::vector<std::vector<Vector2>> tables(129);
    auto& table = tables[static_cast<std::size_t>(segments)];
    if (table.empty())
    {
        for (int s = 0; s < segments; ++s)
        {
            // Angle 0 points right and, with y down, the points run clockwise: with 8 segments, s
            // = 2 gives (0, 1), straight below the centre.
            const float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            table.push_back({std::cos(a), std::sin(a)});
        }
    }
    return table;
}

void EllipsePoints(std::vector<Vector2>& out, Vector2 center, Vector2 radii, int segments)
{
    out.clear();
    for (const Vector2& u : UnitCircle(segments))
        out.push_back({center.x + u.x * radii.x, center.y + u.y * radii.y});
}
} // namespace

// The count grows with the square root of the radius: radius 16 gives 20 segments, radius 100
// gives 50. Radii up to about 2.56 get the minimum of 8, and those above about 655 the maximum of
// 128.
int ShapeBuilder::SegmentsFor(float radius)
{
    // Written as a negation so that NaN also ends here and never reaches the cast to int.
    if (!(radius > 0)) return 8;
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(radius) * 5.0f)), 8, 128);
}

// Adds the centre once, then the ring, and one triangle per ring edge. The ring must be fully
// visible from the centre, or triangles would overlap.
void ShapeBuilder::AppendFan(std::vector<Vertex>& v, std::vector<int>& i, Vector2 center,
                             const std::vector<Vector2>& ring, Color32 c)
{
    if (ring.size() < 3) return;
    const int base = static_cast<int>(v.size());
    v.push_back({center, c, {}});
    for (const Vector2& p : ring)
        v.push_back({p, c, {}});
    const int n = static_cast<int>(ring.size());
    for (int s = 0; s < n; ++s)
    {
        i.push_back(base);
        i.push_back(base + 1 + s);
        // The modulo closes the fan: with 8 points, the last triangle joins base + 8 back to base
        // + 1.
        i.push_back(base + 1 + (s + 1) % n);
    }
}

// Outer and inner points alternate in the vertex array, so pair s sits at base + 2s and base + 2s
// + 1, and each step around the ring becomes two triangles.
void ShapeBuilder::AppendStrip(std::vector<Vertex>& v, std::vector<int>& i, const std::vector<Vector2>& outer,
                               const std::vector<Vector2>& inner, Color32 c)
{
    // Points are paired by index, so rings of different lengths cannot be joined and nothing is
    // added.
    if (outer.size() < 3 || outer.size() != inner.size()) return;
    const int base = static_cast<int>(v.size());
    const int n = static_cast<int>(outer.size());
    for (int s = 0; s < n; ++s)
    {
        v.push_back({outer[s], c, {}});
        v.push_back({inner[s], c, {}});
    }
    for (int s = 0; s < n; ++s)
    {
        const int o0 = base + 2 * s;
        const int i0 = o0 + 1;
        // Wraps to the first pair at the end: with 8 points and base 0, s = 7 joins vertices 14
        // and 15 to 0 and 1.
        const int o1 = base + 2 * ((s + 1) % n);
        const int i1 = o1 + 1;
        i.insert(i.end(), {o0, o1, i1, o0, i1, i0});
    }
}

void ShapeBuilder::AppendEllipse(std::vector<Vertex>& v, std::vector<int>& i, Vector2 center, Vector2 radii,
                                 Color32 c)
{
    if (!(radii.x > 0) || !(radii.y > 0)) return;
    EllipsePoints(g_outer, center, radii, SegmentsFor(std::max(radii.x, radii.y)));
    AppendFan(v, i, center, g_outer, c);
}

void ShapeBuilder::AppendEllipseOutline(std::vector<Vertex>& v, std::vector<int>& i, Vector2 center,
                                        Vector2 radii, float thickness, Color32 c)
{
    if (!(radii.x > 0) || !(radii.y > 0) || !(thickness > 0)) return;
    // The inner ellipse would have a zero or negative radius here, so there is no hole left and
    // the shape is filled.
    if (thickness >= std::min(radii.x, radii.y))
    {
        AppendEllipse(v, i, center, radii, c);
        return;
    }
    // One count for both rings, taken from the outer radii; choosing it separately for the smaller
    // inner ring could break the pairing in AppendStrip.
    const int segments = SegmentsFor(std::max(radii.x, radii.y));
    EllipsePoints(g_outer, center, radii, segments);
    EllipsePoints(g_inner, center, {radii.x - thickness, radii.y - thickness}, segments);
    AppendStrip(v, i, g_outer, g_inner, c);
}

// Writes 4 * (cornerSegments + 1) points, since each arc includes both its ends; the straight
// sides are simply the gaps between one arc's last point and the next one's first.
void ShapeBuilder::AppendRoundedOutlinePoints(std::vector<Vector2>& out, const Rect& r, float radius,
                                              int cornerSegments)
{
    out.clear();
    // Corner centres clockwise from the top right; each arc runs a quarter turn on screen.
    const Vector2 centres[4] = {{r.xMax() - radius, r.y + radius},
                                {r.xMax() - radius, r.yMax() - radius},
                                {r.x + radius, r.yMax() - radius},
                                {r.x + radius, r.y + radius}};
    // A full circle of 4 * cornerSegments points: corner k runs from a quarter turn before k's.
    const auto& unit = UnitCircle(4 * cornerSegments);
    const int n = 4 * cornerSegments;
    for (int corner = 0; corner < 4; ++corner)
    {
        const int start = (corner - 1) * cornerSegments;
        for (int s = 0; s <= cornerSegments; ++s)
        {
            // Adding n keeps the index from going negative for the first corner: with
            // cornerSegments 2, start is -2, so the arc reads entries 6, 7 and 0, from straight up
            // to straight right.
            const Vector2& u = unit[static_cast<std::size_t>((start + s + n) % n)];
            out.push_back({centres[corner].x + u.x * radius, centres[corner].y + u.y * radius});
        }
    }
}

void ShapeBuilder::AppendRoundedRect(std::vector<Vertex>& v, std::vector<int>& i, const Rect& r, float radius,
                                     Color32 c)
{
    if (!(r.width > 0) || !(r.height > 0)) return;
    // Half the shorter side is the most a corner can take before the arc centres cross: a 100 x 20
    // box asked for radius 30 gets 10.
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
    // A quarter of the full-turn count: radius 10 gives 16 / 4 = 4. Radius 0 still gives 2, with
    // each corner's points coinciding.
    const int cornerSegments = std::clamp(SegmentsFor(radius) / 4, 1, 32);
    AppendRoundedOutlinePoints(g_outer, r, radius, cornerSegments);
    AppendFan(v, i, r.center(), g_outer, c);
}

void ShapeBuilder::AppendRoundedRectOutline(std::vector<Vertex>& v, std::vector<int>& i, const Rect& r,
                                            float radius, float thickness, Color32 c)
{
    if (!(r.width > 0) || !(r.height > 0) || !(thickness > 0)) return;
    if (thickness * 2 >= std::min(r.width, r.height))
    {
        // The radius is passed on unclamped because AppendRoundedRect clamps it itself.
        AppendRoundedRect(v, i, r, radius, c);
        return;
    }
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
    const int cornerSegments = std::clamp(SegmentsFor(radius) / 4, 1, 32);
    AppendRoundedOutlinePoints(g_outer, r, radius, cornerSegments);
    // The inner edge keeps the same number of points so the two rings pair up; a corner sharper than
    // the thickness collapses into one point, which only makes empty triangles.
    const Rect inner{r.x + thickness, r.y + thickness, r.width - 2 * thickness, r.height - 2 * thickness};
    // Reducing the radius by the thickness keeps both arcs on the same centre: radius 10 and
    // thickness 3 give an inner radius of 7, centred 3 + 7 = 10 from the outer edge.
    AppendRoundedOutlinePoints(g_inner, inner, std::max(0.0f, radius - thickness), cornerSegments);
    AppendStrip(v, i, g_outer, g_inner, c);
}

void ShapeBuilder::AppendLine(std::vector<Vertex>& v, std::vector<int>& i, Vector2 a, Vector2 b,
                              float thickness, Color32 c)
{
    if (!(thickness > 0)) return;
    const Vector2 d = b - a;
    const float len = d.Magnitude();
    // A segment this short has no usable direction, and the division by len below would blow up.
    if (len < 1e-6f) return;
    // Perpendicular to the segment and half the thickness long: from (0, 0) to (10, 0) at
    // thickness 4 it is (0, 2), so the band spans y from -2 to 2.
    const Vector2 n = Vector2{-d.y, d.x} * (thickness * 0.5f / len);
    const int base = static_cast<int>(v.size());
    v.push_back({a + n, c, {}});
    v.push_back({b + n, c, {}});
    v.push_back({b - n, c, {}});
    v.push_back({a - n, c, {}});
    i.insert(i.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

} // namespace engine::render
