// Scanline rasterising of coloured triangles with edge functions, and alpha-over blending.
#include "engine/render/MeshRaster.h"

#include <algorithm>
#include <cmath>

namespace engine::render
{

namespace
{

struct Point
{
    double x, y;
    float r, g, b, a;
};

// Twice the signed area of (a, b, p); positive inside once the triangle is put in that order.
double Edge(const Point& a, const Point& b, double px, double py)
{
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// With y down and the inside on the positive side, a top edge runs to the right along the top and a
// left edge runs upwards.
bool TopOrLeft(const Point& a, const Point& b)
{
    return (a.y == b.y && b.x > a.x) || b.y < a.y;
}

// Rounds half away from zero as lround does: for 0..255 adding a half is exact in a float, and the
// truncation is an instruction where lround is a call per channel of every pixel.
std::uint8_t Byte(float v)
{
    return static_cast<std::uint8_t>(static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f));
}

void Blend(std::uint8_t* px, float r, float g, float b, float a)
{
    if (a <= 0) return;
    const float da = px[3] / 255.0f;
    const float oa = a + da * (1 - a);
    const float keep = da * (1 - a);
    px[0] = Byte((r * a + px[0] / 255.0f * keep) / oa);
    px[1] = Byte((g * a + px[1] / 255.0f * keep) / oa);
    px[2] = Byte((b * a + px[2] / 255.0f * keep) / oa);
    px[3] = Byte(oa);
}

void Triangle(Point p0, Point p1, Point p2, Image& picture)
{
    double area = Edge(p0, p1, p2.x, p2.y);
    if (area == 0 || !std::isfinite(area)) return;
    if (area < 0)
    {
        std::swap(p1, p2);
        area = -area;
    }
    const int w = picture.Width(), h = picture.Height();
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({p0.y, p1.y, p2.y}))));
    const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({p0.y, p1.y, p2.y}))));
    const int xMin = std::max(0, static_cast<int>(std::floor(std::min({p0.x, p1.x, p2.x}))));
    const int xMax = std::min(w - 1, static_cast<int>(std::ceil(std::max({p0.x, p1.x, p2.x}))));
    const bool tl0 = TopOrLeft(p1, p2), tl1 = TopOrLeft(p2, p0), tl2 = TopOrLeft(p0, p1);
    const bool flat = p0.r == p1.r && p0.r == p2.r && p0.g == p1.g && p0.g == p2.g && p0.b == p1.b &&
                      p0.b == p2.b && p0.a == p1.a && p0.a == p2.a;
    std::uint8_t* pixels = picture.Pixels().data();
    // Each edge function is linear along a row: e(x) = e(0) + x * step.
    const double s0 = -(p2.y - p1.y), s1 = -(p0.y - p2.y), s2 = -(p1.y - p0.y);
    for (int y = y0; y <= y1; ++y)
    {
        const double py = y + 0.5;
        double e0 = Edge(p1, p2, 0.5, py), e1 = Edge(p2, p0, 0.5, py), e2 = Edge(p0, p1, 0.5, py);
        // The columns where all three are non-negative, widened by one for the exact test below.
        double lo = xMin, hi = xMax;
        for (const auto& [e, s] : {std::pair{e0, s0}, std::pair{e1, s1}, std::pair{e2, s2}})
        {
            if (s > 0)
                lo = std::max(lo, std::floor(-e / s) - 1);
            else if (s < 0)
                hi = std::min(hi, std::ceil(-e / s) + 1);
            else if (e < 0)
                hi = -1;
        }
        if (lo > hi) continue;
        const int xa = static_cast<int>(lo), xb = static_cast<int>(hi);
        e0 += s0 * xa;
        e1 += s1 * xa;
        e2 += s2 * xa;
        std::uint8_t* row = pixels + (static_cast<std::size_t>(y) * w + xa) * 4;
        for (int x = xa; x <= xb; ++x, e0 += s0, e1 += s1, e2 += s2, row += 4)
        {
            if (e0 < 0 || e1 < 0 || e2 < 0) continue;
            if ((e0 == 0 && !tl0) || (e1 == 0 && !tl1) || (e2 == 0 && !tl2)) continue;
            if (flat)
            {
                Blend(row, p0.r, p0.g, p0.b, p0.a);
                continue;
            }
            const float w0 = static_cast<float>(e0 / area), w1 = static_cast<float>(e1 / area);
            const float w2 = 1 - w0 - w1;
            Blend(row, p0.r * w0 + p1.r * w1 + p2.r * w2, p0.g * w0 + p1.g * w1 + p2.g * w2,
                  p0.b * w0 + p1.b * w1 + p2.b * w2, p0.a * w0 + p1.a * w1 + p2.a * w2);
        }
    }
}

} // namespace

void MeshRaster::Draw(std::span<const Vertex> vertices, std::span<const int> indices, Vector2 origin,
                      Image& picture)
{
    const auto point = [&](int i)
    {
        const Vertex& v = vertices[static_cast<std::size_t>(i)];
        return Point{static_cast<double>(v.position.x) - origin.x,
                     static_cast<double>(v.position.y) - origin.y,
                     v.color.r / 255.0f,
                     v.color.g / 255.0f,
                     v.color.b / 255.0f,
                     v.color.a / 255.0f};
    };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const auto n = static_cast<int>(vertices.size());
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        Triangle(point(a), point(b), point(c), picture);
    }
}

} // namespace engine::render
