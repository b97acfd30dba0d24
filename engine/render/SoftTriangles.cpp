// Edge functions in half pixels, the covered run of each row solved from them, and texel coordinates
// stepped by quotient and remainder so that each is the renderer's own truncated division.
#include "engine/render/SoftTriangles.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

bool Fits32(std::int64_t v)
{
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

// n / d truncated towards zero; in 32 bits where both fit, a division several times quicker than the 64-bit
// one, and the one a row pays for most often.
std::int64_t Quotient(std::int64_t n, std::int64_t d)
{
    if (Fits32(n) && Fits32(d) && d != -1) return static_cast<std::int32_t>(n) / static_cast<std::int32_t>(d);
    return n / d;
}

// Floor division with its remainder, 0 <= r < d for d > 0.
void FloorDiv(std::int64_t n, std::int64_t d, std::int64_t& q, std::int64_t& r)
{
    q = Quotient(n, d);
    r = n - q * d;
    if (r < 0)
    {
        r += d;
        --q;
    }
}

// n / d truncated towards zero, stepped along a row by a constant numerator step: the quotient and remainder
// of the floor division, carried as the numerator grows, in integers of `Int`.
template <typename Int> struct StepperIn
{
    Int q = 0, r = 0, dq = 0, dr = 0, d = 1;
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

struct Stepper : StepperIn<std::int64_t>
{
    void Start(std::int64_t n, std::int64_t step, std::int64_t divisor)
    {
        d = divisor;
        FloorDiv(n, d, q, r);
        FloorDiv(step, d, dq, dr);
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

// Calls `f` with std::true_type or std::false_type for each of the texels' byte order, the tint and the
// blending, so that each row loop is compiled for the case at hand.
template <typename F> void WithChoices(bool argb, bool tint, bool blend, F&& f)
{
    const auto withBlend = [&](auto a, auto t)
    {
        if (blend)
            f(a, t, std::true_type{});
        else
            f(a, t, std::false_type{});
    };
    const auto withTint = [&](auto a)
    {
        if (tint)
            withBlend(a, std::true_type{});
        else
            withBlend(a, std::false_type{});
    };
    if (argb)
        withTint(std::true_type{});
    else
        withTint(std::false_type{});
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
                    if (k < 0) lo = std::max(lo, Quotient(-k + s - 1, s));
                }
                else if (s < 0)
                    hi = k < 0 ? -1 : std::min(hi, Quotient(k, -s));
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
// A row's texels are fetched into a short run of words first and then tinted and blended four at a time:
// the arithmetic below is the per-pixel one (each product divided by 255 and truncated, the frame's share
// added after), done in 16-bit lanes.
constexpr int kRun = 64;

#if defined(__SSE2__)
// x / 255 rounded down, for x up to 255 * 255, in each 16-bit lane.
inline __m128i Div255x8(__m128i x)
{
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_set1_epi16(257));
}

// How four texels cover what lies under them (whatever their byte order, alpha is the top byte of each word):
// not at all, wholly, or in part.
enum class Cover4
{
    Clear,
    Opaque,
    Partly
};
inline Cover4 CoverOf4(__m128i s)
{
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i a = _mm_and_si128(s, alpha);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_setzero_si128())) == 0xffff) return Cover4::Clear;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alpha)) == 0xffff) return Cover4::Opaque;
    return Cover4::Partly;
}

// Four texels as fetched (R G B A bytes, or with `Argb` 0xAARRGGBB words) over four frame pixels.
template <bool Argb, bool Tint, bool Blend> inline __m128i Mix4(__m128i s, __m128i d, __m128i mod)
{
    if constexpr (!Tint && !Blend)
    {
        if constexpr (Argb) return s;
        // R and B change places.
        const __m128i lowByte = _mm_set1_epi32(0xff);
        return _mm_or_si128(_mm_and_si128(s, _mm_set1_epi32(static_cast<int>(0xff00ff00u))),
                            _mm_or_si128(_mm_slli_epi32(_mm_and_si128(s, lowByte), 16),
                                         _mm_and_si128(_mm_srli_epi32(s, 16), lowByte)));
    }
    else
    {
        const __m128i zero = _mm_setzero_si128();
        const __m128i full = _mm_set1_epi16(255);
        const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
        // Each pixel's lanes blue, green, red, alpha from the lowest.
        const auto half = [&](__m128i s16, __m128i d16)
        {
            if constexpr (!Argb)
                s16 = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 0, 1, 2)),
                                          _MM_SHUFFLE(3, 0, 1, 2));
            if constexpr (Tint) s16 = Div255x8(_mm_mullo_epi16(s16, mod));
            if constexpr (!Blend)
                return s16;
            else
            {
                // Colours times alpha, alpha as it is (times 255), then the frame's share of what is left.
                const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xff), 0xff);
                const __m128i by =
                    _mm_or_si128(_mm_andnot_si128(alphaLane, a), _mm_and_si128(alphaLane, full));
                return _mm_add_epi16(Div255x8(_mm_mullo_epi16(s16, by)),
                                     Div255x8(_mm_mullo_epi16(d16, _mm_sub_epi16(full, a))));
            }
        };
        return _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    }
}
// Four texels put over the four frame pixels at `dst`. Blended, clear ones leave the frame as it is, and
// opaque ones whose tint keeps them opaque (`opaqueTint`) take its place: the blend gives back each texel's
// own colour (its product with 255 divided by 255, the frame's share naught), so neither reads the frame.
template <bool Argb, bool Tint, bool Blend>
inline void Put4(__m128i s, std::uint32_t* dst, __m128i mod, bool opaqueTint)
{
    if constexpr (Blend)
    {
        const Cover4 cover = CoverOf4(s);
        if (cover == Cover4::Clear) return;
        if (cover == Cover4::Opaque && opaqueTint)
        {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), Mix4<Argb, Tint, false>(s, s, mod));
            return;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), Mix4<Argb, Tint, true>(s, d, mod));
    }
    else
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), Mix4<Argb, Tint, false>(s, s, mod));
}
#endif

// A run of fetched texels put over dst[0..n), tinted by `color`, as Put puts them one by one.
template <bool Argb, bool Tint, bool Blend>
void PutRun(const std::uint32_t* texels, std::uint32_t* dst, int n, Color32 color)
{
#if defined(__SSE2__)
    const __m128i mod = _mm_set_epi16(color.a, color.r, color.g, color.b, color.a, color.r, color.g, color.b);
    const bool opaqueTint = !Tint || color.a == 255;
    int i = 0;
    for (; i + 4 <= n; i += 4)
        Put4<Argb, Tint, Blend>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i)), dst + i, mod,
                                opaqueTint);
    if (i < n)
    {
        // The last one to three through the same arithmetic, by way of four words of their own.
        std::uint32_t s4[4] = {}, d4[4] = {};
        const auto rest = static_cast<std::size_t>(n - i) * 4;
        std::memcpy(s4, texels + i, rest);
        std::memcpy(d4, dst + i, rest);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d4),
                         Mix4<Argb, Tint, Blend>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s4)),
                                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(d4)), mod));
        std::memcpy(dst + i, d4, rest);
    }
#else
    const auto& t = Table().t;
    for (int i = 0; i < n; ++i)
    {
        const std::uint32_t p = texels[i];
        std::uint32_t r, g, b, a = p >> 24;
        if constexpr (Argb)
            r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        else
            r = p & 255, g = (p >> 8) & 255, b = (p >> 16) & 255;
        if constexpr (Tint) r = t[r][color.r], g = t[g][color.g], b = t[b][color.b], a = t[a][color.a];
        Put(dst[i], r, g, b, a, Blend);
    }
#endif
}

// The texels along a row of a triangle of one colour, and the pixels they make. A texel's column and row
// are each a quotient stepped along the row (its remainder carried without a branch); the step's own
// quotient is the same on every row and found once.
struct RowTexels
{
    const SoftTriangles::Source& source;
    Color32 color;
    std::int64_t area, ax, bx, ay, by, kx, ky;
    std::int64_t dqx = 0, drx = 0, dqy = 0, dry = 0;

    RowTexels(const SoftTriangles::Source& s, Color32 c, std::int64_t area_, std::int64_t ax_,
              std::int64_t bx_, std::int64_t ay_, std::int64_t by_, std::int64_t kx_, std::int64_t ky_,
              std::int64_t sx0, std::int64_t sx1)
        : source(s), color(c), area(area_), ax(ax_), bx(bx_), ay(ay_), by(by_), kx(kx_), ky(ky_)
    {
        FloorDiv(sx0 * ax + sx1 * bx, area, dqx, drx);
        FloorDiv(sx0 * ay + sx1 * by, area, dqy, dry);
    }

    template <bool Argb, bool Tint, bool Blend>
    void Row(std::uint32_t* dst, int lo, int hi, std::int64_t w0, std::int64_t w1) const
    {
        std::int64_t qx, rx, qy, ry;
        FloorDiv(w0 * ax + w1 * bx + kx, area, qx, rx);
        FloorDiv(w0 * ay + w1 * by + ky, area, qy, ry);
        const std::int64_t d = area;
        const std::int64_t maxX = source.width - 1, maxY = source.height - 1;
        const std::uint8_t* pixels = source.pixels;
        const std::ptrdiff_t pitch = source.pitch;
        std::uint32_t run[kRun];
        for (int x = lo; x <= hi; x += kRun)
        {
            const int n = std::min(kRun, hi - x + 1);
            for (int i = 0; i < n; ++i)
            {
                // Truncated towards zero, then kept within the texture.
                const std::int64_t sx = std::clamp<std::int64_t>(qx + (qx < 0 && rx != 0), 0, maxX);
                const std::int64_t sy = std::clamp<std::int64_t>(qy + (qy < 0 && ry != 0), 0, maxY);
                std::memcpy(&run[i], pixels + sy * pitch + sx * 4, 4);
                rx += drx;
                ry += dry;
                const std::int64_t cx = rx >= d, cy = ry >= d;
                qx += dqx + cx;
                qy += dqy + cy;
                rx -= d & -cx;
                ry -= d & -cy;
            }
            PutRun<Argb, Tint, Blend>(run, dst + x, n, color);
        }
    }

#if defined(__SSE2__)
    // With every texel the triangle takes inside the texture (see Draw), no clamping: four pixels step at
    // once, each lane four pixels on, their texels' byte offsets kept in 32 bits and moved by a row and a
    // column wherever a remainder carries.
    std::int32_t Q4 = 0, R4x = 0, R4y = 0, step4 = 0;
    bool lanes = false;

    void Lanes(bool inRange)
    {
        if (!inRange || area >= (std::int64_t{1} << 30) ||
            static_cast<std::int64_t>(source.pitch) * source.height >= (std::int64_t{1} << 30))
            return;
        std::int64_t qx, rx, qy, ry;
        FloorDiv((dqx * area + drx) * 4, area, qx, rx);
        FloorDiv((dqy * area + dry) * 4, area, qy, ry);
        const std::int64_t step = qx * 4 + qy * source.pitch;
        if (!Fits32(step)) return;
        step4 = static_cast<std::int32_t>(step);
        R4x = static_cast<std::int32_t>(rx);
        R4y = static_cast<std::int32_t>(ry);
        lanes = true;
    }

    template <bool Argb, bool Tint, bool Blend>
    void RowLanes(std::uint32_t* dst, int lo, int hi, std::int64_t w0, std::int64_t w1) const
    {
        std::int64_t qx, rx, qy, ry;
        FloorDiv(w0 * ax + w1 * bx + kx, area, qx, rx);
        FloorDiv(w0 * ay + w1 * by + ky, area, qy, ry);
        const std::int64_t d = area;
        const std::int64_t pitch = source.pitch;
        // The four lanes' first pixels, put together in registers (a vector loaded from four words just
        // stored would wait for them).
        std::int32_t off[4], remX[4], remY[4];
        for (int k = 0; k < 4; ++k)
        {
            off[k] = static_cast<std::int32_t>(qy * pitch + qx * 4);
            remX[k] = static_cast<std::int32_t>(rx);
            remY[k] = static_cast<std::int32_t>(ry);
            rx += drx;
            ry += dry;
            const std::int64_t cx = rx >= d, cy = ry >= d;
            qx += dqx + cx;
            qy += dqy + cy;
            rx -= d & -cx;
            ry -= d & -cy;
        }
        __m128i offsets = _mm_set_epi32(off[3], off[2], off[1], off[0]);
        __m128i rX = _mm_set_epi32(remX[3], remX[2], remX[1], remX[0]);
        __m128i rY = _mm_set_epi32(remY[3], remY[2], remY[1], remY[0]);
        const __m128i divisor = _mm_set1_epi32(static_cast<std::int32_t>(d));
        const __m128i below = _mm_set1_epi32(static_cast<std::int32_t>(d - 1));
        const __m128i stepX = _mm_set1_epi32(R4x), stepY = _mm_set1_epi32(R4y);
        const __m128i step = _mm_set1_epi32(step4), column = _mm_set1_epi32(4),
                      row = _mm_set1_epi32(static_cast<std::int32_t>(pitch));
        const __m128i mod =
            _mm_set_epi16(color.a, color.r, color.g, color.b, color.a, color.r, color.g, color.b);
        const bool opaqueTint = !Tint || color.a == 255;
        const std::uint8_t* pixels = source.pixels;
        const auto texel = [pixels](std::int32_t at)
        {
            std::int32_t word;
            std::memcpy(&word, pixels + at, 4);
            return word;
        };
        const int n = hi - lo + 1;
        std::uint32_t* out = dst + lo;
        int i = 0;
        for (; i + 4 <= n; i += 4)
        {
            const __m128i s = _mm_set_epi32(texel(_mm_cvtsi128_si32(_mm_shuffle_epi32(offsets, 3))),
                                            texel(_mm_cvtsi128_si32(_mm_shuffle_epi32(offsets, 2))),
                                            texel(_mm_cvtsi128_si32(_mm_shuffle_epi32(offsets, 1))),
                                            texel(_mm_cvtsi128_si32(offsets)));
            Put4<Argb, Tint, Blend>(s, out + i, mod, opaqueTint);
            rX = _mm_add_epi32(rX, stepX);
            rY = _mm_add_epi32(rY, stepY);
            const __m128i carryX = _mm_cmpgt_epi32(rX, below), carryY = _mm_cmpgt_epi32(rY, below);
            rX = _mm_sub_epi32(rX, _mm_and_si128(carryX, divisor));
            rY = _mm_sub_epi32(rY, _mm_and_si128(carryY, divisor));
            offsets = _mm_add_epi32(_mm_add_epi32(offsets, step),
                                    _mm_add_epi32(_mm_and_si128(carryX, column), _mm_and_si128(carryY, row)));
        }
        // The last one to three through the same arithmetic: lanes past the row's end are neither read (their
        // texels may lie outside) nor written.
        const int rest = n - i;
        if (rest == 0) return;
        std::uint32_t* at = out + i;
        const std::int32_t o0 = _mm_cvtsi128_si32(offsets),
                           o1 = _mm_cvtsi128_si32(_mm_shuffle_epi32(offsets, 1)),
                           o2 = _mm_cvtsi128_si32(_mm_shuffle_epi32(offsets, 2));
        const auto word = [](std::uint32_t v) { return static_cast<std::int32_t>(v); };
        const __m128i s = _mm_set_epi32(0, rest > 2 ? texel(o2) : 0, rest > 1 ? texel(o1) : 0, texel(o0));
        const __m128i dv =
            _mm_set_epi32(0, rest > 2 ? word(at[2]) : 0, rest > 1 ? word(at[1]) : 0, word(at[0]));
        const __m128i mixed = Mix4<Argb, Tint, Blend>(s, dv, mod);
        at[0] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(mixed));
        if (rest > 1) at[1] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_shuffle_epi32(mixed, 1)));
        if (rest > 2) at[2] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_shuffle_epi32(mixed, 2)));
    }
#endif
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
    RowTexels rows{source, c0.color, e.area, ax, bx, ay, by, kx, ky, sx0, sx1};
#if defined(__SSE2__)
    // Every pixel a triangle covers takes a texel between its corners' (its edge functions are all at least
    // naught there and add up to the area), so corners inside the texture keep all of them inside, as long as
    // no sum wraps past 32 bits: corners near the frame and a third corner's term kept whole.
    const auto near = [](const Corner& c) { return std::abs(c.x) < (1 << 14) && std::abs(c.y) < (1 << 14); };
    const int minU = std::min({c0.u, c1.u, c2.u}), maxU1 = std::max({c0.u, c1.u, c2.u});
    const int minV = std::min({c0.v, c1.v, c2.v}), maxV1 = std::max({c0.v, c1.v, c2.v});
    rows.Lanes(near(c0) && near(c1) && near(c2) && minU >= 0 && minV >= 0 && maxU1 < source.width &&
               maxV1 < source.height && kx == static_cast<std::int64_t>(c2.u) * area &&
               ky == static_cast<std::int64_t>(c2.v) * area);
#endif
    const auto draw = [&](auto argb, auto tint, auto over)
    {
        e.Rows(
            [&](int y, int lo, int hi, std::int64_t w0, std::int64_t w1, std::int64_t)
            {
                std::uint32_t* dst = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
                constexpr bool a = decltype(argb)::value, t = decltype(tint)::value,
                               o = decltype(over)::value;
#if defined(__SSE2__)
                if (rows.lanes)
                {
                    rows.RowLanes<a, t, o>(dst, lo, hi, w0, w1);
                    return;
                }
#endif
                rows.Row<a, t, o>(dst, lo, hi, w0, w1);
            });
    };
    WithChoices(source.argb, !white, blend, draw);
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
    const bool tinted = !(tl.color == Color32{255, 255, 255, 255}) || !(bl.color == tl.color);
    const auto rows = [&](auto argb, auto tint, auto over)
    {
        constexpr bool Argb = decltype(argb)::value, Tint = decltype(tint)::value,
                       Blend = decltype(over)::value;
        std::uint32_t run[kRun];
        for (int y = box.y; y < box.y + box.height; ++y)
        {
            // The colour at the row's centre, between the top's and the bottom's.
            const std::int64_t k = 2 * (y - y0 / 2) + 1, n = 2 * static_cast<std::int64_t>(h);
            const auto mix = [&](std::uint8_t top, std::uint8_t bottom)
            { return static_cast<std::uint8_t>((top * (n - k) + bottom * k) / n); };
            const Color32 color{mix(tl.color.r, bl.color.r), mix(tl.color.g, bl.color.g),
                                mix(tl.color.b, bl.color.b), mix(tl.color.a, bl.color.a)};
            const int sy = std::clamp(tl.v + (y - y0 / 2), 0, source.height - 1);
            const std::uint8_t* texels = source.pixels + static_cast<std::ptrdiff_t>(sy) * source.pitch;
            std::uint32_t* dst = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
            for (int x = box.x; x < box.x + box.width; x += kRun)
            {
                const int count = std::min(kRun, box.x + box.width - x);
                for (int i = 0; i < count; ++i)
                {
                    const int sx = std::clamp(tl.u + (x + i - x0 / 2), 0, source.width - 1);
                    std::memcpy(&run[i], texels + static_cast<std::ptrdiff_t>(sx) * 4, 4);
                }
                PutRun<Argb, Tint, Blend>(run, dst + x, count, color);
            }
        }
    };
    WithChoices(source.argb, tinted, blend, rows);
    return true;
}

void SoftTriangles::DrawAll(const Source* source, const Corner* corners, std::size_t count,
                            const Target& target, bool blend)
{
    for (std::size_t i = 0; i + 2 < count; i += 3)
    {
        if (!source)
        {
            if (blend &&
                (corners[i].color.a != 255 || corners[i + 1].color.a != 255 || corners[i + 2].color.a != 255))
                FillBlended(corners[i], corners[i + 1], corners[i + 2], target);
            else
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

namespace
{

// The stepper's state in 32 bits, for rows whose divisor fits in 30.
struct Stepper32 : StepperIn<std::int32_t>
{
    void From(const Stepper& s)
    {
        q = static_cast<std::int32_t>(s.q), r = static_cast<std::int32_t>(s.r);
        dq = static_cast<std::int32_t>(s.dq), dr = static_cast<std::int32_t>(s.dr),
        d = static_cast<std::int32_t>(s.d);
    }
};

// A pixel of colour rgb and alpha a laid over d as the renderer lays a picture of its own over the frame:
// (s * a >> 8) + (d * (255 - a) >> 8) for each channel, with 255 for s * a in alpha's.
inline std::uint32_t Over(int a, std::uint32_t rgb, std::uint32_t d)
{
    if (a == 255) return 0xff000000u | rgb;
    if (a == 0) return d;
    const std::uint32_t ua = static_cast<std::uint32_t>(a), keep = 255 - ua;
    const auto mix = [ua, keep](std::uint32_t sv, std::uint32_t dv)
    { return (((sv & 255) * ua) >> 8) + (((dv & 255) * keep) >> 8); };
    return (mix(255, d >> 24) << 24) | (mix(rgb >> 16, d >> 16) << 16) | (mix(rgb >> 8, d >> 8) << 8) |
           mix(rgb, d);
}

} // namespace

void SoftTriangles::FillBlended(const Corner& c0, const Corner& c1, const Corner& c2, const Target& target)
{
    if (!target.pixels) return;
    Edges e;
    if (!e.Set(c0, c1, c2, target)) return;
    const std::int64_t sx0 = e.sx0, sx1 = e.sx1, sx2 = e.sx2, area = e.area;
    e.Rows(
        [&](int y, int lo, int hi, std::int64_t w0, std::int64_t w1, std::int64_t w2)
        {
            std::uint32_t* dst = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
            // Each channel (w0 * c0 + w1 * c1 + w2 * c2) / area, stepped along the row.
            Stepper ch[4];
            const std::uint8_t Color32::*channel[4] = {&Color32::a, &Color32::r, &Color32::g, &Color32::b};
            for (int k = 0; k < 4; ++k)
            {
                const std::int64_t v0 = c0.color.*channel[k], v1 = c1.color.*channel[k],
                                   v2 = c2.color.*channel[k];
                ch[k].Start(w0 * v0 + w1 * v1 + w2 * v2, sx0 * v0 + sx1 * v1 + sx2 * v2, area);
            }
            // A gradient that runs down the rows only is one colour along each of them.
            if (ch[0].dq == 0 && ch[0].dr == 0 && ch[1].dq == 0 && ch[1].dr == 0 && ch[2].dq == 0 &&
                ch[2].dr == 0 && ch[3].dq == 0 && ch[3].dr == 0)
            {
                const std::uint32_t rgb = (static_cast<std::uint32_t>(ch[1].Value()) << 16) |
                                          (static_cast<std::uint32_t>(ch[2].Value()) << 8) |
                                          static_cast<std::uint32_t>(ch[3].Value());
                const int a = ch[0].Value();
                for (int x = lo; x <= hi; ++x)
                    dst[x] = Over(a, rgb, dst[x]);
                return;
            }
            // Alpha, red, green and blue stepped along the covered run, each pixel laid over the frame.
            const auto blendRun = [&](auto& c)
            {
                for (int x = lo; x <= hi; ++x)
                {
                    dst[x] = Over(c[0].Value(),
                                  (static_cast<std::uint32_t>(c[1].Value()) << 16) |
                                      (static_cast<std::uint32_t>(c[2].Value()) << 8) |
                                      static_cast<std::uint32_t>(c[3].Value()),
                                  dst[x]);
                    for (auto& one : c)
                        one.Next();
                }
            };
            // Along the covered run the quotients stay within a channel's 0..255 and the remainders below
            // the area: 32 bits hold them unless the area or a step is huge.
            const auto small = [](const Stepper& c) { return c.dq > -(1 << 24) && c.dq < (1 << 24); };
            if (area < (std::int64_t{1} << 30) && small(ch[0]) && small(ch[1]) && small(ch[2]) &&
                small(ch[3]))
            {
                Stepper32 c[4];
                for (int k = 0; k < 4; ++k)
                    c[k].From(ch[k]);
                blendRun(c);
                return;
            }
            blendRun(ch);
        });
}

namespace
{
bool SamePlace(const Vertex& a, const Vertex& b)
{
    return a.position.x == b.position.x && a.position.y == b.position.y;
}

// Twice the signed area of a triangle; each difference of two floats and each product of two such differences
// is exact in a double, so that naught means the corners truly lie on one line.
double TwiceArea(const Vertex& a, const Vertex& b, const Vertex& c)
{
    const double bx = static_cast<double>(b.position.x) - a.position.x,
                 by = static_cast<double>(b.position.y) - a.position.y;
    const double cx = static_cast<double>(c.position.x) - a.position.x,
                 cy = static_cast<double>(c.position.y) - a.position.y;
    return bx * cy - by * cx;
}
} // namespace

namespace
{
// Second triangles with no area because their new corner lies where one of the first's lies, by the first's
// slots of the second's corners (3: the new one) and the slot of the first it lies on: the classes the
// renderer was seen to fill as a rectangle at least once, over every order and every place on a grid of four
// rows and columns. It never took any other such pair together (a fan stepping onto a point its ring repeats,
// at a pill's ends; an outline's inner corner collapsed to a point).
struct TwinClass
{
    std::uint8_t s0, s1, s2, on;
};
constexpr TwinClass kTwinsTakenTogether[] = {{0, 1, 3, 0}, {0, 2, 3, 0}, {0, 3, 1, 1}, {1, 3, 0, 0},
                                             {2, 3, 0, 0}, {3, 0, 1, 0}, {3, 0, 1, 1}, {3, 0, 2, 0},
                                             {3, 1, 0, 0}, {3, 1, 0, 1}, {3, 2, 0, 0}};
} // namespace

SoftTriangles::Pairing SoftTriangles::PlainPair(std::span<const Vertex> vertices, const int* first,
                                                const int* second, PlainRectangle* rectangle)
{
    const int* a = first;
    const int* b = second;
    const auto at = [&](int i) -> const Vertex& { return vertices[static_cast<std::size_t>(i)]; };
    int matches = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            matches += a[i] == b[j] ? 1 : 0;
    // Measured against the renderer over every order of the corners of rectangles, near-rectangles and
    // triangles on a grid of four rows and columns: a pair is filled as a rectangle only when the two share
    // exactly two corners (by index, not by place), the second has a right angle between an upright and a
    // level side with the long side running down to the right, and the first corner of the first triangle off
    // that long side sits on a corner of the rectangle it spans, all four of one colour.
    if (matches < 2) return Pairing::AsTriangles;
    const auto unmeasured = [&]
    {
        bool level = true, upright = true;
        for (int k = 0; k < 3; ++k)
        {
            level = level && at(a[k]).position.y == at(a[0]).position.y &&
                    at(b[k]).position.y == at(a[0]).position.y;
            upright = upright && at(a[k]).position.x == at(a[0]).position.x &&
                      at(b[k]).position.x == at(a[0]).position.x;
        }
        return level || upright ? Pairing::EitherWay : Pairing::Unknown;
    };
    if (a[0] == a[1] || a[1] == a[2] || a[0] == a[2] || b[0] == b[1] || b[1] == b[2] || b[0] == b[2])
        return unmeasured();
    if (matches != 2) return Pairing::AsTriangles; // the same three corners twice
    const Vertex &b0 = at(b[0]), &b1 = at(b[1]), &b2 = at(b[2]);
    if (SamePlace(b0, b1) || SamePlace(b1, b2) || SamePlace(b0, b2) || TwiceArea(b0, b1, b2) == 0)
    {
        // A second triangle with no area takes rules of its own, measured where its new corner lies where
        // exactly one corner of a first triangle with an area lies, a corner the second shares.
        if (TwiceArea(at(a[0]), at(a[1]), at(a[2])) == 0) return unmeasured();
        int slot[3] = {3, 3, 3}, fresh = -1;
        for (int j = 0; j < 3; ++j)
        {
            for (int i = 0; i < 3; ++i)
                if (b[j] == a[i]) slot[j] = i;
            if (slot[j] == 3) fresh = b[j];
        }
        int on = -1;
        for (int i = 0; i < 3; ++i)
            if (SamePlace(at(fresh), at(a[i]))) on = i;
        if (on < 0 || (slot[0] != on && slot[1] != on && slot[2] != on)) return unmeasured();
        for (const TwinClass& c : kTwinsTakenTogether)
            if (c.s0 == slot[0] && c.s1 == slot[1] && c.s2 == slot[2] && c.on == on) return unmeasured();
        return Pairing::AsTriangles;
    }
    for (int h = 0; h < 3; ++h)
    {
        const int p = b[h], q = b[(h + 1) % 3], r = b[(h + 2) % 3];
        const Vector2 pp = at(p).position, qp = at(q).position, rp = at(r).position;
        if (!(pp.x != qp.x && pp.y != qp.y && (qp.x > pp.x) == (qp.y > pp.y))) continue;
        const float x0 = std::min(pp.x, qp.x), x1 = std::max(pp.x, qp.x);
        const float y0 = std::min(pp.y, qp.y), y1 = std::max(pp.y, qp.y);
        const auto offCorner = [&](Vector2 c)
        { return (c.x == x1 && c.y == y0) || (c.x == x0 && c.y == y1); };
        if (!offCorner(rp)) continue;
        int o = a[0];
        for (int i = 0; i < 3; ++i)
            if (a[i] != p && a[i] != q)
            {
                o = a[i];
                break;
            }
        if (!offCorner(at(o).position)) return Pairing::AsTriangles;
        const Color32 c = at(p).color;
        if (!(at(q).color == c && at(r).color == c && at(o).color == c)) return Pairing::AsTriangles;
        // The rectangle spans the long side, whichever corners the first triangle brings.
        if (rectangle) *rectangle = {x0, y0, x1, y1, c};
        return Pairing::AsRectangle;
    }
    return Pairing::AsTriangles;
}

namespace
{
// Walks a plain mesh pair by pair as the renderer does, calling run(begin, end) for each run of triangles
// and rect(rectangle) for each pair it fills as a rectangle; false when a pair is in doubt. Where a pair
// could go either way unseen, the renderer's next step is the same both ways only when the second triangle
// would then be drawn alone too.
template <typename Run, typename Rect>
bool WalkPlain(std::span<const Vertex> vertices, std::span<const int> indices, Run&& run, Rect&& rect)
{
    using Pairing = SoftTriangles::Pairing;
    const std::size_t end = indices.size() - indices.size() % 3;
    std::size_t start = 0, i = 0;
    while (i < end)
    {
        if (i + 3 >= end)
        {
            i += 3;
            break;
        }
        SoftTriangles::PlainRectangle r;
        const Pairing p = SoftTriangles::PlainPair(vertices, &indices[i], &indices[i + 3], &r);
        if (p == Pairing::Unknown) return false;
        if (p == Pairing::EitherWay && i + 6 < end &&
            SoftTriangles::PlainPair(vertices, &indices[i + 3], &indices[i + 6]) != Pairing::AsTriangles)
            return false;
        if (p != Pairing::AsRectangle)
        {
            i += 3;
            continue;
        }
        if (i > start) run(start, i);
        rect(r);
        i += 6;
        start = i;
    }
    if (end > start) run(start, end);
    return true;
}
} // namespace

bool SoftTriangles::PlanPlainMesh(std::span<const Vertex> vertices, std::span<const int> indices,
                                  std::vector<PlainPiece>& pieces)
{
    pieces.clear();
    return WalkPlain(
        vertices, indices,
        [&](std::size_t begin, std::size_t end) {
            pieces.push_back({begin, end, false, {}});
        },
        [&](const PlainRectangle& r) {
            pieces.push_back({0, 0, true, r});
        });
}

bool SoftTriangles::PlainMeshAllTriangles(std::span<const Vertex> vertices, std::span<const int> indices)
{
    bool rectangles = false;
    return WalkPlain(
               vertices, indices, [](std::size_t, std::size_t) {},
               [&](const PlainRectangle&) { rectangles = true; }) &&
           !rectangles;
}

bool SoftTriangles::AllAtOnePoint(std::span<const Vertex> vertices, std::span<const int> indices)
{
    const std::size_t used = indices.size() - indices.size() % 3;
    for (std::size_t i = 1; i < used; ++i)
        if (!SamePlace(vertices[static_cast<std::size_t>(indices[i])],
                       vertices[static_cast<std::size_t>(indices[0])]))
            return false;
    return true;
}

} // namespace engine::render
