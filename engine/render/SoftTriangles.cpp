// Edge functions in half pixels, the covered run of each row solved from them, and texel coordinates
// stepped by quotient and remainder so that each is the renderer's own truncated division.
#include "engine/render/SoftTriangles.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <type_traits>

namespace engine::render
{

namespace
{

// a * b / 255, truncated, as the renderer's per-pixel blending computes it.
struct Div255
{
    std::array<std::array<std::uint8_t, 256>, 256> t{};
    Div255()
    {
        for (int a = 0; a < 256; ++a)
            for (int b = 0; b < 256; ++b)
                t[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
                    static_cast<std::uint8_t>(a * b / 255);
    }
};
const Div255& Table()
{
    static const Div255 table;
    return table;
}

std::int64_t Cross(int ax, int ay, int bx, int by, int cx, int cy)
{
    return static_cast<std::int64_t>(bx - ax) * (cy - ay) - static_cast<std::int64_t>(by - ay) * (cx - ax);
}

// The top-left rule: which edges keep the pixels whose centres lie exactly on them.
bool TopLeft(const SoftTriangles::Corner& a, const SoftTriangles::Corner& b, bool clockwise)
{
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// Floor division with its remainder, 0 <= r < d for d > 0.
void FloorDiv(std::int64_t n, std::int64_t d, std::int64_t& q, std::int64_t& r)
{
    q = n / d;
    r = n % d;
    if (r < 0)
    {
        r += d;
        --q;
    }
}

// n / d truncated towards zero, stepped along a row by a constant numerator step.
struct Stepper
{
    std::int64_t q = 0, r = 0, dq = 0, dr = 0, d = 1;
    void Start(std::int64_t n, std::int64_t step, std::int64_t divisor)
    {
        d = divisor;
        FloorDiv(n, d, q, r);
        FloorDiv(step, d, dq, dr);
    }
    int Value() const { return static_cast<int>(q + (q < 0 && r != 0 ? 1 : 0)); }
    void Next()
    {
        q += dq;
        r += dr;
        if (r >= d)
        {
            r -= d;
            ++q;
        }
    }
};

// The texel at (x, y) of the source, in range.
void Texel(const SoftTriangles::Source& source, int x, int y, std::uint32_t& r, std::uint32_t& g,
           std::uint32_t& b, std::uint32_t& a)
{
    const std::uint8_t* row = source.pixels + static_cast<std::ptrdiff_t>(y) * source.pitch;
    if (source.argb)
    {
        const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
        a = p >> 24;
        r = (p >> 16) & 255;
        g = (p >> 8) & 255;
        b = p & 255;
        return;
    }
    const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
    r = p[0];
    g = p[1];
    b = p[2];
    a = p[3];
}

// A pixel written over `out` (blended over it, or replacing it), as the renderer writes one.
void Put(std::uint32_t& out, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a, bool blend)
{
    if (blend)
    {
        if (a == 0) return;
        if (a < 255)
        {
            const auto& t = Table().t;
            r = t[r][a];
            g = t[g][a];
            b = t[b][a];
            const auto& keep = t[255 - a];
            const std::uint32_t d = out;
            a += keep[d >> 24];
            r += keep[(d >> 16) & 255];
            g += keep[(d >> 8) & 255];
            b += keep[d & 255];
        }
    }
    out = (a << 24) | (r << 16) | (g << 8) | b;
}

bool Intersect(RectInt& a, const RectInt& b)
{
    if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0) return false;
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    a = {x0, y0, x1 - x0, y1 - y0};
    return x1 > x0 && y1 > y0;
}

} // namespace

SoftTriangles::Corner SoftTriangles::Snap(const Vertex& v, int width, int height, int viewportX,
                                          int viewportY)
{
    return {(static_cast<int>(v.position.x) + viewportX) * 2,
            (static_cast<int>(v.position.y) + viewportY) * 2,
            static_cast<int>(v.uv.x * static_cast<float>(width)),
            static_cast<int>(v.uv.y * static_cast<float>(height)), v.color};
}

namespace
{
// A triangle's edge functions over its bounding box, cut to the frame and the clip; Rows calls
// row(y, lo, hi, w0, w1, w2) for the covered columns lo..hi of each row, with the edge functions at lo.
struct Edges
{
    RectInt box;
    std::int64_t area = 0;
    std::int64_t sx0 = 0, sx1 = 0, sx2 = 0, sy0 = 0, sy1 = 0, sy2 = 0;
    std::int64_t row0 = 0, row1 = 0, row2 = 0;
    int bias0 = 0, bias1 = 0, bias2 = 0;

    bool Set(const SoftTriangles::Corner& c0, const SoftTriangles::Corner& c1,
             const SoftTriangles::Corner& c2, const SoftTriangles::Target& target)
    {
        area = Cross(c0.x, c0.y, c1.x, c1.y, c2.x, c2.y);
        if (area == 0) return false;
        const int minX = std::min({c0.x, c1.x, c2.x}), maxX = std::max({c0.x, c1.x, c2.x});
        const int minY = std::min({c0.y, c1.y, c2.y}), maxY = std::max({c0.y, c1.y, c2.y});
        box = {minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
        if (!Intersect(box, {0, 0, target.width, target.height}) || !Intersect(box, target.clip))
            return false;
        const bool clockwise = area > 0;
        area = std::abs(area);
        const int sign = clockwise ? 1 : -1;
        // Steps for a pixel to the right (x) and a row down (y), in half pixels.
        sx0 = sign * ((c1.y - c2.y) * 2);
        sx1 = sign * ((c2.y - c0.y) * 2);
        sx2 = sign * ((c0.y - c1.y) * 2);
        sy0 = sign * ((c2.x - c1.x) * 2);
        sy1 = sign * ((c0.x - c2.x) * 2);
        sy2 = sign * ((c1.x - c0.x) * 2);
        // Sampled at the centre of the box's first pixel, in 32 bits as the renderer keeps them.
        const int px = box.x * 2 + 1, py = box.y * 2 + 1;
        row0 = sign * static_cast<std::int64_t>(static_cast<int>(Cross(c1.x, c1.y, c2.x, c2.y, px, py)));
        row1 = sign * static_cast<std::int64_t>(static_cast<int>(Cross(c2.x, c2.y, c0.x, c0.y, px, py)));
        row2 = sign * static_cast<std::int64_t>(static_cast<int>(Cross(c0.x, c0.y, c1.x, c1.y, px, py)));
        bias0 = TopLeft(c1, c2, clockwise) ? 0 : -1;
        bias1 = TopLeft(c2, c0, clockwise) ? 0 : -1;
        bias2 = TopLeft(c0, c1, clockwise) ? 0 : -1;
        return true;
    }

    template <typename Row> void Rows(Row&& row)
    {
        for (int y = 0; y < box.height; ++y, row0 += sy0, row1 += sy1, row2 += sy2)
        {
            // The run of columns inside all three edges.
            std::int64_t lo = 0, hi = box.width - 1;
            for (const auto& [k, s] :
                 {std::pair{row0 + bias0, sx0}, std::pair{row1 + bias1, sx1}, std::pair{row2 + bias2, sx2}})
            {
                if (s > 0)
                {
                    if (k < 0) lo = std::max(lo, (-k + s - 1) / s);
                }
                else if (s < 0)
                    hi = k < 0 ? -1 : std::min(hi, k / -s);
                else if (k < 0)
                    hi = -1;
            }
            if (lo > hi) continue;
            row(box.y + y, box.x + static_cast<int>(lo), box.x + static_cast<int>(hi), row0 + sx0 * lo,
                row1 + sx1 * lo, row2 + sx2 * lo);
        }
    }
};
} // namespace

namespace
{
// The texels along a row of a triangle of one colour, and the pixels they make.
struct RowTexels
{
    const SoftTriangles::Source& source;
    Color32 color;
    std::int64_t area, ax, bx, ay, by, kx, ky, sx0, sx1;

    template <bool Argb, bool Tint, bool Blend>
    void Row(std::uint32_t* dst, int lo, int hi, std::int64_t w0, std::int64_t w1) const
    {
        Stepper tx, ty;
        tx.Start(w0 * ax + w1 * bx + kx, sx0 * ax + sx1 * bx, area);
        ty.Start(w0 * ay + w1 * by + ky, sx0 * ay + sx1 * by, area);
        const int maxX = source.width - 1, maxY = source.height - 1;
        const std::uint8_t* pixels = source.pixels;
        const std::ptrdiff_t pitch = source.pitch;
        const auto& t = Table().t;
        const auto &modR = t[color.r], &modG = t[color.g], &modB = t[color.b], &modA = t[color.a];
        for (int x = lo; x <= hi; ++x, tx.Next(), ty.Next())
        {
            const int sxi = std::clamp(tx.Value(), 0, maxX);
            const int syi = std::clamp(ty.Value(), 0, maxY);
            const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(syi) * pitch;
            std::uint32_t r, g, b, a;
            if constexpr (Argb)
            {
                const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[sxi];
                a = p >> 24;
                r = (p >> 16) & 255;
                g = (p >> 8) & 255;
                b = p & 255;
            }
            else
            {
                const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(sxi) * 4;
                r = p[0];
                g = p[1];
                b = p[2];
                a = p[3];
            }
            if constexpr (Tint)
            {
                r = modR[r];
                g = modG[g];
                b = modB[b];
                a = modA[a];
            }
            if constexpr (Blend)
            {
                if (a == 0) continue;
                if (a < 255)
                {
                    const auto& by = t[a];
                    const auto& keep = t[255 - a];
                    const std::uint32_t d = dst[x];
                    r = by[r] + keep[(d >> 16) & 255];
                    g = by[g] + keep[(d >> 8) & 255];
                    b = by[b] + keep[d & 255];
                    a += keep[d >> 24];
                }
            }
            dst[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
};
} // namespace

void SoftTriangles::Draw(const Source& source, const Corner& d0, const Corner& d1, const Corner& d2,
                         const Target& target, bool blend)
{
    if (!source.pixels || source.width <= 0 || source.height <= 0 || !target.pixels) return;
    // The texels at the far sides of the triangle's texture box are taken one in: the stepping below
    // reaches those sides' own values.
    Corner c0 = d0, c1 = d1, c2 = d2;
    const int maxU = std::max({c0.u, c1.u, c2.u}), maxV = std::max({c0.v, c1.v, c2.v});
    if (maxU > std::min({c0.u, c1.u, c2.u}))
        for (Corner* c : {&c0, &c1, &c2})
            c->u -= c->u == maxU ? 1 : 0;
    if (maxV > std::min({c0.v, c1.v, c2.v}))
        for (Corner* c : {&c0, &c1, &c2})
            c->v -= c->v == maxV ? 1 : 0;
    Edges e;
    if (!e.Set(c0, c1, c2, target)) return;
    const std::int64_t area = e.area;
    // Texel x = (w0 * (u0 - u2) + w1 * (u1 - u2) + u2 * area) / area; the last term is kept in 32 bits, as
    // the renderer keeps it.
    const std::int64_t ax = c0.u - c2.u, bx = c1.u - c2.u, ay = c0.v - c2.v, by = c1.v - c2.v;
    const std::int64_t kx =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(c2.u) * area));
    const std::int64_t ky =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(c2.v) * area));
    const std::int64_t sx0 = e.sx0, sx1 = e.sx1, sx2 = e.sx2;

    const bool uniform = c0.color == c1.color && c1.color == c2.color;
    const bool white = uniform && c0.color == Color32{255, 255, 255, 255};
    const auto& t = Table().t;

    if (!uniform)
    {
        // Colours that change over the triangle: each channel found between the corners at every pixel.
        e.Rows(
            [&](int y, int lo, int hi, std::int64_t w0, std::int64_t w1, std::int64_t w2)
            {
                Stepper tx, ty;
                tx.Start(w0 * ax + w1 * bx + kx, sx0 * ax + sx1 * bx, area);
                ty.Start(w0 * ay + w1 * by + ky, sx0 * ay + sx1 * by, area);
                std::uint32_t* dst = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
                for (int x = lo; x <= hi; ++x, tx.Next(), ty.Next(), w0 += sx0, w1 += sx1, w2 += sx2)
                {
                    const int sxi = std::clamp(tx.Value(), 0, source.width - 1);
                    const int syi = std::clamp(ty.Value(), 0, source.height - 1);
                    std::uint32_t r, g, b, a;
                    Texel(source, sxi, syi, r, g, b, a);
                    const auto lerp = [&](std::uint8_t v0, std::uint8_t v1, std::uint8_t v2)
                    { return static_cast<std::size_t>((w0 * v0 + w1 * v1 + w2 * v2) / area); };
                    r = t[r][lerp(c0.color.r, c1.color.r, c2.color.r)];
                    g = t[g][lerp(c0.color.g, c1.color.g, c2.color.g)];
                    b = t[b][lerp(c0.color.b, c1.color.b, c2.color.b)];
                    a = t[a][lerp(c0.color.a, c1.color.a, c2.color.a)];
                    Put(dst[x], r, g, b, a, blend);
                }
            });
        return;
    }
    // One colour over the whole triangle (nearly every draw): the row's loop made for the texture's byte
    // order, the tint and the blending at hand, so that a pixel pays for none of the choices.
    const RowTexels rows{source, c0.color, e.area, ax, bx, ay, by, kx, ky, sx0, sx1};
    const auto draw = [&](auto argb, auto tint, auto over)
    {
        e.Rows(
            [&](int y, int lo, int hi, std::int64_t w0, std::int64_t w1, std::int64_t)
            {
                rows.Row<decltype(argb)::value, decltype(tint)::value, decltype(over)::value>(
                    target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch, lo, hi, w0, w1);
            });
    };
    using Yes = std::true_type;
    using No = std::false_type;
    const auto withBlend = [&](auto argb, auto tint)
    {
        if (blend)
            draw(argb, tint, Yes{});
        else
            draw(argb, tint, No{});
    };
    const auto withTint = [&](auto argb)
    {
        if (white)
            withBlend(argb, No{});
        else
            withBlend(argb, Yes{});
    };
    if (source.argb)
        withTint(Yes{});
    else
        withTint(No{});
}

namespace
{
// The rectangle of a pixel quad (see DrawPixelQuad), its corners in half pixels: [bottom][right].
struct PixelQuadShape
{
    int x0 = 0, y0 = 0, w = 0, h = 0;
    const SoftTriangles::Corner* at[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
};

bool ShapeOf(const SoftTriangles::Corner* six, PixelQuadShape& q)
{
    int x0 = six[0].x, x1 = x0, y0 = six[0].y, y1 = y0;
    for (int k = 0; k < 6; ++k)
    {
        const SoftTriangles::Corner& c = six[k];
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    if (x1 <= x0 || y1 <= y0) return false;
    // Each of the six is a corner of the rectangle, and the two triangles leave out opposite ones.
    int missing = 0;
    for (int tri = 0; tri < 2; ++tri)
    {
        int seen = 0;
        for (int k = 0; k < 3; ++k)
        {
            const SoftTriangles::Corner& c = six[tri * 3 + k];
            const bool right = c.x == x1, bottom = c.y == y1;
            if ((!right && c.x != x0) || (!bottom && c.y != y0)) return false;
            const int bit = 1 << (bottom * 2 + right);
            if (seen & bit) return false;
            seen |= bit;
            const SoftTriangles::Corner*& slot = q.at[bottom][right];
            if (!slot)
                slot = &c;
            else if (slot->u != c.u || slot->v != c.v || !(slot->color == c.color))
                return false;
        }
        missing |= 15 & ~seen;
    }
    if (missing != 9 && missing != 6) return false;
    const auto &tl = *q.at[0][0], &tr = *q.at[0][1], &bl = *q.at[1][0], &br = *q.at[1][1];
    // One texel to a pixel, upright, the colours the same along each row.
    q.x0 = x0 / 2;
    q.y0 = y0 / 2;
    q.w = (x1 - x0) / 2;
    q.h = (y1 - y0) / 2;
    return tr.u - tl.u == q.w && br.u - bl.u == q.w && tl.u == bl.u && bl.v - tl.v == q.h &&
           br.v - tr.v == q.h && tl.v == tr.v && tl.color == tr.color && bl.color == br.color;
}
} // namespace

bool SoftTriangles::IsPixelQuad(const Corner* six)
{
    PixelQuadShape q;
    return ShapeOf(six, q);
}

bool SoftTriangles::DrawPixelQuad(const Source& source, const Corner* six, const Target& target, bool blend)
{
    if (!source.pixels || source.width <= 0 || source.height <= 0 || !target.pixels) return false;
    PixelQuadShape q;
    if (!ShapeOf(six, q)) return false;
    const Corner &tl = *q.at[0][0], &bl = *q.at[1][0];
    const int x0 = q.x0 * 2, y0 = q.y0 * 2, w = q.w, h = q.h;
    RectInt box{x0 / 2, y0 / 2, w, h};
    if (!Intersect(box, {0, 0, target.width, target.height}) || !Intersect(box, target.clip)) return true;
    const auto& t = Table().t;
    const bool tinted = !(tl.color == Color32{255, 255, 255, 255}) || !(bl.color == tl.color);
    for (int y = box.y; y < box.y + box.height; ++y)
    {
        // The colour at the row's centre, between the top's and the bottom's.
        const std::int64_t k = 2 * (y - y0 / 2) + 1, n = 2 * static_cast<std::int64_t>(h);
        const auto mix = [&](std::uint8_t top, std::uint8_t bottom)
        { return static_cast<std::size_t>((top * (n - k) + bottom * k) / n); };
        const auto &modR = t[mix(tl.color.r, bl.color.r)], &modG = t[mix(tl.color.g, bl.color.g)],
                   &modB = t[mix(tl.color.b, bl.color.b)], &modA = t[mix(tl.color.a, bl.color.a)];
        const int sy = std::clamp(tl.v + (y - y0 / 2), 0, source.height - 1);
        std::uint32_t* dst = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        for (int x = box.x; x < box.x + box.width; ++x)
        {
            const int sx = std::clamp(tl.u + (x - x0 / 2), 0, source.width - 1);
            std::uint32_t r, g, b, a;
            Texel(source, sx, sy, r, g, b, a);
            if (tinted)
            {
                r = modR[r];
                g = modG[g];
                b = modB[b];
                a = modA[a];
            }
            Put(dst[x], r, g, b, a, blend);
        }
    }
    return true;
}

void SoftTriangles::DrawAll(const Source* source, const Corner* corners, std::size_t count,
                            const Target& target, bool blend)
{
    for (std::size_t i = 0; i + 2 < count; i += 3)
    {
        if (!source)
        {
            FillOpaque(corners[i], corners[i + 1], corners[i + 2], target);
            continue;
        }
        if (i + 5 < count && DrawPixelQuad(*source, corners + i, target, blend))
        {
            i += 3;
            continue;
        }
        Draw(*source, corners[i], corners[i + 1], corners[i + 2], target, blend);
    }
}

void SoftTriangles::FillOpaque(const Corner& c0, const Corner& c1, const Corner& c2, const Target& target)
{
    if (!target.pixels) return;
    Edges e;
    if (!e.Set(c0, c1, c2, target)) return;
    const std::uint32_t flat =
        0xff000000u | (std::uint32_t{c0.color.r} << 16) | (std::uint32_t{c0.color.g} << 8) | c0.color.b;
    const bool uniform = c0.color == c1.color && c1.color == c2.color;
    const std::int64_t sx0 = e.sx0, sx1 = e.sx1, sx2 = e.sx2, area = e.area;
    e.Rows(
        [&](int y, int lo, int hi, std::int64_t w0, std::int64_t w1, std::int64_t w2)
        {
            std::uint32_t* dst = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
            if (uniform)
            {
                std::fill(dst + lo, dst + hi + 1, flat);
                return;
            }
            // Each channel (w0 * c0 + w1 * c1 + w2 * c2) / area, stepped along the row.
            Stepper ch[3];
            const std::uint8_t Color32::*channel[3] = {&Color32::r, &Color32::g, &Color32::b};
            for (int k = 0; k < 3; ++k)
            {
                const std::int64_t v0 = c0.color.*channel[k], v1 = c1.color.*channel[k],
                                   v2 = c2.color.*channel[k];
                ch[k].Start(w0 * v0 + w1 * v1 + w2 * v2, sx0 * v0 + sx1 * v1 + sx2 * v2, area);
            }
            // A gradient that runs down the rows only is one colour along each of them.
            if (ch[0].dq == 0 && ch[0].dr == 0 && ch[1].dq == 0 && ch[1].dr == 0 && ch[2].dq == 0 &&
                ch[2].dr == 0)
            {
                std::fill(dst + lo, dst + hi + 1,
                          0xff000000u | (static_cast<std::uint32_t>(ch[0].Value()) << 16) |
                              (static_cast<std::uint32_t>(ch[1].Value()) << 8) |
                              static_cast<std::uint32_t>(ch[2].Value()));
                return;
            }
            for (int x = lo; x <= hi; ++x)
            {
                dst[x] = 0xff000000u | (static_cast<std::uint32_t>(ch[0].Value()) << 16) |
                         (static_cast<std::uint32_t>(ch[1].Value()) << 8) |
                         static_cast<std::uint32_t>(ch[2].Value());
                ch[0].Next();
                ch[1].Next();
                ch[2].Next();
            }
        });
}

} // namespace engine::render
