#include "engine/render/SoftBlit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::render
{

namespace
{

// The bilinear filter's fixed point: positions in 16.16, weights of 7 bits.
constexpr int kOne = 1 << 16;
constexpr int kWeightBits = 7;
constexpr int kWeightOne = 1 << kWeightBits;

// Where the filter starts and how far it steps along one side, and how many pixels at either end take the
// edge texel alone (their position falls before the first texel's centre, or past the last but one).
struct Axis
{
    int start = 0, step = 0;
    int leading = 0, trailing = 0;
};

Axis AxisFor(int texels, int pixels)
{
    Axis axis;
    axis.step =
        static_cast<int>((static_cast<std::uint32_t>(texels) << 16) / static_cast<std::uint32_t>(pixels));
    // The first pixel's centre in texels, rounded to the fixed point, then back by half a texel.
    axis.start = ((axis.step + 1) >> 1) - kOne / 2;
    int at = axis.start;
    for (int i = 0; i < pixels; ++i, at += axis.step)
    {
        if (at < 0)
            ++axis.leading;
        else if (static_cast<int>(static_cast<std::uint32_t>(at) >> 16) > texels - 2)
            ++axis.trailing;
    }
    return axis;
}

// For pixel i along an axis: the first of the two texels it reads and the weight of the second.
struct Sample
{
    int texel = 0;
    int weight = 0;
};

Sample SampleAt(const Axis& axis, int texels, int pixels, int i)
{
    if (i < axis.leading) return {0, 0};
    if (i > pixels - 1 - axis.trailing) return {texels - 1, 0};
    const int at = axis.start + i * axis.step;
    return {static_cast<int>(static_cast<std::uint32_t>(at) >> 16),
            static_cast<int>((static_cast<std::uint32_t>(at) >> (16 - kWeightBits)) & (kWeightOne - 1))};
}

// The filter mixes the two rows first and keeps the sums whole (four 16-bit lanes of one word, each a texel's
// byte times its weight), then the two columns of those, and cuts the 14 bits of weight off only at the end.
inline std::uint64_t Down(std::uint32_t upper, std::uint32_t lower, int weight)
{
    const auto spread = [](std::uint32_t p)
    {
        std::uint64_t v = p;
        v = (v | (v << 16)) & 0x0000ffff0000ffffull;
        return (v | (v << 8)) & 0x00ff00ff00ff00ffull;
    };
    return spread(upper) * static_cast<std::uint64_t>(kWeightOne - weight) +
           spread(lower) * static_cast<std::uint64_t>(weight);
}

inline std::uint32_t Across(std::uint64_t left, std::uint64_t right, int weight)
{
    const std::uint32_t keep = static_cast<std::uint32_t>(kWeightOne - weight);
    const std::uint32_t take = static_cast<std::uint32_t>(weight);
    std::uint32_t out = 0;
    for (int lane = 0; lane < 4; ++lane)
    {
        const auto l = static_cast<std::uint32_t>((left >> (16 * lane)) & 0xffffu);
        const auto r = static_cast<std::uint32_t>((right >> (16 * lane)) & 0xffffu);
        out |= ((l * keep + r * take) >> (2 * kWeightBits)) << (8 * lane);
    }
    return out;
}

// R G B A bytes (as a little-endian word, 0xAABBGGRR) to 0xAARRGGBB.
inline std::uint32_t ToArgb(std::uint32_t abgr)
{
    return (abgr & 0xff00ff00u) | ((abgr & 0xffu) << 16) | ((abgr >> 16) & 0xffu);
}

// Plain alpha blending, untinted: the renderer's quick formula, which differs from the general one by
// shifting where that divides.
inline std::uint32_t BlendQuick(std::uint32_t s, std::uint32_t d)
{
    const int a = static_cast<int>(s >> 24);
    if (a == 0) return d;
    if (a == 255) return s;
    const auto channel = [a](std::uint32_t sv, std::uint32_t dv, int shift)
    {
        const int sc = static_cast<int>((sv >> shift) & 255), dc = static_cast<int>((dv >> shift) & 255);
        return static_cast<std::uint32_t>(dc + (((sc - dc) * a) >> 8)) << shift;
    };
    const std::uint32_t da = d >> 24;
    const std::uint32_t alpha =
        static_cast<std::uint32_t>(a) + ((da * static_cast<std::uint32_t>(255 - a)) >> 8);
    return (alpha << 24) | channel(s, d, 16) | channel(s, d, 8) | channel(s, d, 0);
}

// The same for a picture the renderer made itself (0xAARRGGBB): products shifted apart, alpha too.
inline std::uint32_t BlendQuickOwn(std::uint32_t s, std::uint32_t d)
{
    const std::uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const auto channel = [a](std::uint32_t sv, std::uint32_t dv, int shift, std::uint32_t weight)
    { return ((((sv >> shift) & 255) * weight >> 8) + (((dv >> shift) & 255) * (255 - a) >> 8)) << shift; };
    return channel(s, d, 24, 255) | channel(s, d, 16, a) | channel(s, d, 8, a) | channel(s, d, 0, a);
}

// Every other case: the tint, then the blend mode, in whole numbers divided by 255 at each step.
inline std::uint32_t BlendGeneral(std::uint32_t s, std::uint32_t d, const Color32& tint, BlendMode blend)
{
    std::uint32_t sr = (s >> 16) & 255, sg = (s >> 8) & 255, sb = s & 255, sa = s >> 24;
    sr = sr * tint.r / 255;
    sg = sg * tint.g / 255;
    sb = sb * tint.b / 255;
    sa = sa * tint.a / 255;
    if ((blend == BlendMode::Alpha || blend == BlendMode::Additive) && sa < 255)
    {
        sr = sr * sa / 255;
        sg = sg * sa / 255;
        sb = sb * sa / 255;
    }
    std::uint32_t dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255, da = d >> 24;
    switch (blend)
    {
    case BlendMode::None:
        dr = sr, dg = sg, db = sb, da = sa;
        break;
    case BlendMode::Alpha:
        dr = sr + (255 - sa) * dr / 255;
        dg = sg + (255 - sa) * dg / 255;
        db = sb + (255 - sa) * db / 255;
        da = sa + (255 - sa) * da / 255;
        break;
    case BlendMode::Additive:
        dr = std::min(sr + dr, 255u);
        dg = std::min(sg + dg, 255u);
        db = std::min(sb + db, 255u);
        break;
    case BlendMode::Modulate:
        dr = sr * dr / 255;
        dg = sg * dg / 255;
        db = sb * db / 255;
        break;
    case BlendMode::Multiply:
        dr = std::min((sr * dr + dr * (255 - sa)) / 255, 255u);
        dg = std::min((sg * dg + dg * (255 - sa)) / 255, 255u);
        db = std::min((sb * db + db * (255 - sa)) / 255, 255u);
        break;
    }
    return (da << 24) | (dr << 16) | (dg << 8) | db;
}

bool Intersect(const RectInt& a, const RectInt& b, RectInt& out)
{
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0)
    {
        out = {x0, y0, 0, 0};
        return false;
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

int Round(double v)
{
    return static_cast<int>(std::round(v));
}

} // namespace

bool SoftBlit::Prepare(const Copy& copy, Plan& plan)
{
    const SoftTriangles::Source& source = copy.source;
    const RectInt& from = copy.from;
    const RectInt& to = copy.to;
    if (!copy.linear || source.argb || !source.pixels || from.width <= 0 || from.height <= 0 ||
        to.width <= 0 || to.height <= 0 || from.x < 0 || from.y < 0 || from.x + from.width > source.width ||
        from.y + from.height > source.height || from.width > 0xffff || from.height > 0xffff ||
        to.width > 0xffff || to.height > 0xffff)
        return false;
    const bool flipped = copy.flipX || copy.flipY;
    plan = Plan{};
    plan.source = source;
    plan.tint = copy.tint;
    plan.blend = copy.blend;
    plan.flipX = copy.flipX;
    plan.flipY = copy.flipY;
    RectInt clip;
    if (!Intersect(copy.clip, {0, 0, copy.frameWidth, copy.frameHeight}, clip)) return true;
    const bool scaled = from.width != to.width || from.height != to.height;
    if (flipped)
    {
        // Stretched whole into a picture of its own unless it is the whole texture at its size, mirrored,
        // then cut by the clip.
        plan.ownPicture = scaled || from.x != 0 || from.y != 0 || from.width != source.width ||
                          from.height != source.height;
        plan.from = from;
        plan.width = to.width;
        plan.height = to.height;
        plan.left = to.x;
        plan.top = to.y;
        plan.empty = !Intersect(to, clip, plan.visible);
        return true;
    }
    const bool inFrame =
        to.x >= 0 && to.y >= 0 && to.x + to.width <= copy.frameWidth && to.y + to.height <= copy.frameHeight;
    if (!scaled || !inFrame)
    {
        // Stretched whole (or not at all), then cut by the clip like any copy at its own size.
        plan.from = from;
        plan.width = to.width;
        plan.height = to.height;
        plan.left = to.x;
        plan.top = to.y;
        plan.empty = !Intersect(to, clip, plan.visible);
        return true;
    }
    // Cut to the clip first, the texture's rectangle narrowed in proportion, both rounded to whole pixels.
    const double scaleX = static_cast<double>(to.width) / from.width;
    const double scaleY = static_cast<double>(to.height) / from.height;
    double sx0 = from.x, sy0 = from.y, sx1 = from.x + from.width, sy1 = from.y + from.height;
    double dx0 = to.x - clip.x, dy0 = to.y - clip.y;
    double dx1 = dx0 + to.width, dy1 = dy0 + to.height;
    if (dx0 < 0)
    {
        sx0 -= dx0 / scaleX;
        dx0 = 0;
    }
    if (dx1 > clip.width)
    {
        sx1 -= (dx1 - clip.width) / scaleX;
        dx1 = clip.width;
    }
    if (dy0 < 0)
    {
        sy0 -= dy0 / scaleY;
        dy0 = 0;
    }
    if (dy1 > clip.height)
    {
        sy1 -= (dy1 - clip.height) / scaleY;
        dy1 = clip.height;
    }
    dx0 += clip.x, dx1 += clip.x, dy0 += clip.y, dy1 += clip.y;
    RectInt src{Round(sx0), Round(sy0), Round(sx1 - sx0), Round(sy1 - sy0)};
    RectInt dst{Round(dx0), Round(dy0), Round(dx1 - dx0), Round(dy1 - dy0)};
    Intersect(src, {0, 0, source.width, source.height}, src);
    Intersect(dst, clip, dst);
    if (src.width <= 0 || src.height <= 0 || dst.width <= 0 || dst.height <= 0) return true;
    plan.from = src;
    plan.width = dst.width;
    plan.height = dst.height;
    plan.left = dst.x;
    plan.top = dst.y;
    plan.visible = dst;
    plan.empty = false;
    return true;
}

namespace
{

// One row of the stretched picture: the two texture rows mixed into `mixed` (texels first to last), then each
// pixel's two columns of those into `out` as 0xAARRGGBB.
void DownRow(const std::uint32_t* upper, const std::uint32_t* lower, int weight, int first, int last,
             std::uint64_t* mixed)
{
    int t = first;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(static_cast<short>(kWeightOne - weight));
    const __m128i take = _mm_set1_epi16(static_cast<short>(weight));
    for (; t + 1 <= last; t += 2)
    {
        const __m128i u =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper + t)), zero);
        const __m128i l =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower + t)), zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(mixed + t),
                         _mm_add_epi16(_mm_mullo_epi16(u, keep), _mm_mullo_epi16(l, take)));
    }
#endif
    for (; t <= last; ++t)
        mixed[t] = Down(upper[t], lower[t], weight);
}

#if defined(__SSE2__)
// A column's two weights in the lanes _mm_madd_epi16 pairs them with.
inline __m128i WeightPair(int weight)
{
    return _mm_set1_epi32(static_cast<int>((static_cast<std::uint32_t>(weight) << 16) |
                                           static_cast<std::uint32_t>(kWeightOne - weight)));
}
#endif

void AcrossRow(const std::uint64_t* mixed, const Sample* columns, const std::uint32_t* weights, int n,
               std::uint32_t* out)
{
    int x = 0;
#if defined(__SSE2__)
    // Four pixels a time: each pixel's column and the next against their weights as below, the four sums
    // packed together and turned from R G B A into A R G B once.
    const auto sums = [&](int at)
    {
        const __m128i both = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed + columns[at].texel));
        const __m128i pairs = _mm_unpacklo_epi16(both, _mm_srli_si128(both, 8));
        return _mm_srli_epi32(_mm_madd_epi16(pairs, _mm_set1_epi32(static_cast<int>(weights[at]))),
                              2 * kWeightBits);
    };
    for (; x + 4 <= n; x += 4)
    {
        __m128i first = _mm_packs_epi32(sums(x), sums(x + 1));
        __m128i second = _mm_packs_epi32(sums(x + 2), sums(x + 3));
        first =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(first, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
        second = _mm_shufflehi_epi16(_mm_shufflelo_epi16(second, _MM_SHUFFLE(3, 0, 1, 2)),
                                     _MM_SHUFFLE(3, 0, 1, 2));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(first, second));
    }
#endif
    for (; x < n; ++x)
    {
#if defined(__SSE2__)
        // The column and the next, lane by lane, against their weights; the texture's R G B A into A R G B.
        const __m128i both = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed + columns[x].texel));
        const __m128i pairs = _mm_unpacklo_epi16(both, _mm_srli_si128(both, 8));
        __m128i sum = _mm_srli_epi32(_mm_madd_epi16(pairs, _mm_set1_epi32(static_cast<int>(weights[x]))),
                                     2 * kWeightBits);
        sum = _mm_shuffle_epi32(sum, _MM_SHUFFLE(3, 0, 1, 2));
        sum = _mm_packs_epi32(sum, sum);
        out[x] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
#else
        (void)weights;
        const Sample& c = columns[x];
        out[x] = ToArgb(Across(mixed[c.texel], mixed[c.texel + 1], c.weight));
#endif
    }
}

// Whether the mixed texels first to last are all the same.
bool Alike(const std::uint64_t* mixed, int first, int last)
{
    for (int t = first + 1; t <= last; ++t)
        if (mixed[t] != mixed[first]) return false;
    return true;
}

// A row of pixels blended over the frame's, as `blend` blends them (quick: plain alpha, untinted).
enum class RowBlend
{
    Replace,
    Quick,
    QuickOwn,
    General
};

#if defined(__SSE2__)
// x / 255 rounded down, for x up to 255 * 255, in each 16-bit lane.
inline __m128i Div255(__m128i x)
{
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_set1_epi16(257));
}

// The general formula four pixels at a time, for the blend modes a tint is drawn with (replacing, alpha,
// additive); the pixels it leaves are for the caller.
int BlendRowTinted(const std::uint32_t* src, std::uint32_t* dst, int n, const Color32& tint, BlendMode blend)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    // The tint in each pixel's lanes (blue, green, red, alpha from the lowest).
    const __m128i mod = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
    const auto half = [&](__m128i s, __m128i d)
    {
        s = Div255(_mm_mullo_epi16(s, mod));
        if (blend == BlendMode::None) return s;
        // Colours times alpha (which leaves them as they are where it is opaque), alpha as it is.
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
        s = _mm_or_si128(_mm_andnot_si128(alphaLane, Div255(_mm_mullo_epi16(s, a))),
                         _mm_and_si128(alphaLane, s));
        if (blend == BlendMode::Alpha)
            return _mm_add_epi16(s, Div255(_mm_mullo_epi16(d, _mm_sub_epi16(full, a))));
        // Added, each colour at most 255, the frame's alpha kept.
        const __m128i added = _mm_min_epi16(_mm_add_epi16(s, d), full);
        return _mm_or_si128(_mm_andnot_si128(alphaLane, added), _mm_and_si128(alphaLane, d));
    };
    int i = 0;
    for (; i + 4 <= n; i += 4)
    {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                         _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                          half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero))));
    }
    return i;
}
#endif

void BlendRow(const std::uint32_t* src, std::uint32_t* dst, int n, RowBlend how, const Color32& tint,
              BlendMode blend)
{
    if (how == RowBlend::Replace)
    {
        std::memcpy(dst, src, static_cast<std::size_t>(n) * 4);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    if (how == RowBlend::General &&
        (blend == BlendMode::None || blend == BlendMode::Alpha || blend == BlendMode::Additive))
        i = BlendRowTinted(src, dst, n, tint, blend);
    if (how != RowBlend::General)
    {
        const __m128i zero = _mm_setzero_si128();
        const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
        const __m128i full = _mm_set1_epi16(255);
        const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
        const bool own = how == RowBlend::QuickOwn;
        const auto half = [&](__m128i s, __m128i d)
        {
            // Each pixel's alpha in its four lanes.
            const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
            if (own)
            {
                // (s * a >> 8) + (d * (255 - a) >> 8), with 255 for a in the alpha lane.
                const __m128i sw =
                    _mm_or_si128(_mm_and_si128(a, colourLanes), _mm_andnot_si128(colourLanes, full));
                return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, sw), 8),
                                     _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, a)), 8));
            }
            // Colours: (d * (256 - a) + s * a) >> 8, which is d + ((s - d) * a >> 8); alpha: a + (d * (255 -
            // a) >> 8).
            const __m128i colours =
                _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(256), a)),
                                             _mm_mullo_epi16(s, a)),
                               8);
            const __m128i alpha =
                _mm_add_epi16(a, _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, a)), 8));
            return _mm_or_si128(_mm_and_si128(colourLanes, colours), _mm_andnot_si128(colourLanes, alpha));
        };
        for (; i + 4 <= n; i += 4)
        {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            const __m128i alphas = _mm_and_si128(s, alphaMask);
            const __m128i clear = _mm_cmpeq_epi32(alphas, zero);
            if (_mm_movemask_epi8(clear) == 0xffff) continue; // four clear pixels leave the frame as it is
            const __m128i opaque = _mm_cmpeq_epi32(alphas, alphaMask);
            if (_mm_movemask_epi8(opaque) == 0xffff)
            {
                // Four opaque pixels take the frame's place as they are.
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
                continue;
            }
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            __m128i mixed = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                             half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
            mixed = _mm_or_si128(_mm_andnot_si128(opaque, mixed), _mm_and_si128(opaque, s));
            mixed = _mm_or_si128(_mm_andnot_si128(clear, mixed), _mm_and_si128(clear, d));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), mixed);
        }
    }
#endif
    for (; i < n; ++i)
        dst[i] = how == RowBlend::Quick      ? BlendQuick(src[i], dst[i])
                 : how == RowBlend::QuickOwn ? BlendQuickOwn(src[i], dst[i])
                                             : BlendGeneral(src[i], dst[i], tint, blend);
}

} // namespace

void SoftBlit::Draw(const Plan& plan, const SoftTriangles::Target& target)
{
    if (plan.empty) return;
    RectInt area;
    if (!Intersect(plan.visible, target.clip, area)) return;
    if (!Intersect(area, {0, 0, target.width, target.height}, area)) return;
    const int tw = plan.from.width, th = plan.from.height;
    const Axis across = AxisFor(tw, plan.width), down = AxisFor(th, plan.height);
    const auto n = static_cast<std::size_t>(area.width);
    // Each column's two texels and weights, once for every row.
    thread_local std::vector<Sample> columns;
    thread_local std::vector<std::uint32_t> weights;
    columns.resize(n);
    weights.resize(n);
    for (std::size_t x = 0; x < n; ++x)
    {
        const int at = area.x + static_cast<int>(x) - plan.left;
        columns[x] = SampleAt(across, tw, plan.width, plan.flipX ? plan.width - 1 - at : at);
        weights[x] = (static_cast<std::uint32_t>(columns[x].weight) << 16) |
                     static_cast<std::uint32_t>(kWeightOne - columns[x].weight);
    }
    // One more than the texels: a column on a texel reads the next with no weight.
    thread_local std::vector<std::uint64_t> mixed;
    mixed.resize(static_cast<std::size_t>(tw) + 1);
    thread_local std::vector<std::uint32_t> row;
    row.resize(n);
    const bool untinted =
        plan.tint.r == 255 && plan.tint.g == 255 && plan.tint.b == 255 && plan.tint.a == 255;
    const RowBlend how = !untinted                        ? RowBlend::General
                         : plan.blend == BlendMode::None  ? RowBlend::Replace
                         : plan.blend != BlendMode::Alpha ? RowBlend::General
                         : plan.ownPicture                ? RowBlend::QuickOwn
                                                          : RowBlend::Quick;
    // The texture's columns a row reads: from the first column's first texel to the last's second.
    const int firstTexel = std::min(columns.front().texel, columns.back().texel);
    const int lastTexel = std::min(std::max(columns.front().texel, columns.back().texel) + 1, tw - 1);
    const auto* texels = plan.source.pixels + static_cast<std::ptrdiff_t>(plan.from.y) * plan.source.pitch +
                         static_cast<std::ptrdiff_t>(plan.from.x) * 4;
    for (int y = area.y; y < area.y + area.height; ++y)
    {
        const int at = y - plan.top;
        const Sample down0 = SampleAt(down, th, plan.height, plan.flipY ? plan.height - 1 - at : at);
        const auto* upper = reinterpret_cast<const std::uint32_t*>(
            texels + static_cast<std::ptrdiff_t>(down0.texel) * plan.source.pitch);
        const auto* lower =
            down0.weight == 0
                ? upper
                : reinterpret_cast<const std::uint32_t*>(
                      texels + static_cast<std::ptrdiff_t>(down0.texel + 1) * plan.source.pitch);
        DownRow(upper, lower, down0.weight, firstTexel, lastTexel, mixed.data());
        std::uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + area.x;
        if (Alike(mixed.data(), firstTexel, lastTexel))
        {
            // Texels alike along the row (a backdrop shading from top to bottom, stretched across): each
            // pixel's two weights add up to one, so every pixel is the same, worked out once; an opaque one
            // blended plainly is the pixel itself.
            AcrossRow(mixed.data(), columns.data(), weights.data(), 1, row.data());
            const std::uint32_t pixel = row.front();
            if ((pixel >> 24) == 255 && how != RowBlend::General)
            {
                std::fill_n(out, area.width, pixel);
                continue;
            }
            std::fill(row.begin(), row.end(), pixel);
        }
        else
            AcrossRow(mixed.data(), columns.data(), weights.data(), area.width, row.data());
        BlendRow(row.data(), out, area.width, how, plan.tint, plan.blend);
    }
}

} // namespace engine::render
