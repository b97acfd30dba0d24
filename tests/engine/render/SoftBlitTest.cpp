// The CPU's texture copies against SDL's own software renderer: the same copy over the same frame must leave
// every pixel the same, drawn whole or band by band.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/SoftBlit.h"

using namespace engine;
using namespace engine::render;

namespace
{

// Frame size in pixels, shared by SDL's frame and the one drawn by SoftBlit. The case rectangles
// below are chosen against it, so changing it moves what "past the right" or "within the frame"
// means for them.
constexpr int kW = 120, kH = 90;
constexpr int kTexW = 37, kTexH = 23;

// What a texture's texels are like.
enum class Texels
{
    // Every kind of alpha (opaque, clear, in between) and colours that differ per texel, so that a texel read
    // from the wrong place or mixed with the wrong weight shows.
    Varied,
    // The same, all opaque.
    Opaque,
    // Alike along each row, opaque: a backdrop shading from top to bottom.
    Shaded,
    // Alike along each row, the rows see-through in every degree.
    ShadedSeeThrough,
};

// Returns w * h texels of four bytes in the order red, green, blue, alpha, with no padding between
// rows, which is why the callers pass w * 4 as the pitch.
std::vector<std::uint8_t> TexturePixels(int w, int h, Texels kind = Texels::Varied)
{
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    const bool shaded = kind == Texels::Shaded || kind == Texels::ShadedSeeThrough;
    for (int y = 0; y < h; ++y)
        for (int x0 = 0; x0 < w; ++x0)
        {
            // Pinning x to 0 gives each texel of a row the value of its first column, while x0
            // still says where it is stored.
            const int x = shaded ? 0 : x0;
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x0) * 4];
            // The sums leave the range of a byte and the cast keeps them modulo 256: at x = 36, y
            // = 22 red is 252 + 66 = 318, stored as 62. The wrapping makes sharp steps between
            // neighbours.
            p[0] = static_cast<std::uint8_t>(x * 7 + y * 3);
            p[1] = static_cast<std::uint8_t>(255 - x * 5 - y * 9);
            p[2] = static_cast<std::uint8_t>(y * 11 + x * x);
            // One step in x moves the band by 3, so five texels in a row meet all five bands. For
            // x = 1, y = 0 the band is 3 and alpha is 1 * 6 + 0 = 6. With x pinned to 0 the band
            // is y % 5, so alpha changes from row to row instead.
            const int band = (x * 3 + y) % 5;
            p[3] = kind == Texels::Opaque || kind == Texels::Shaded ? 255
                   : band == 0                                      ? 255
                   : band == 1                                      ? 0
                   : band == 2                                      ? 128
                                                                    : static_cast<std::uint8_t>(x * 6 + y);
        }
    return rgba;
}

// A frame that is not one colour, with see-through pixels too.
void FillBackground(SDL_Surface* s)
{
    // Pixels are ARGB8888 words with alpha in the top byte. The pitch is in bytes, hence the
    // division by 4 before it is used as a step in words. Both frames start from this pattern, so
    // a difference after the copy comes from the copy.
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            px[y * (s->pitch / 4) + x] = (static_cast<std::uint32_t>((x * 9 + y) % 256) << 24) |
                                         (static_cast<std::uint32_t>(x * 2) << 16) |
                                         (static_cast<std::uint32_t>(y * 3) << 8) |
                                         static_cast<std::uint32_t>((x * y) & 255);
}

// One copy to try. The cases are written as brace lists, so the order of the fields matters:
// moving one shifts the values of the lists that reach that far.
struct Case
{
    std::string name;
    // In texels of the texture, which is texW by texH. A case with its own texture size has to
    // give a matching rectangle here.
    SDL_Rect from;
    SDL_Rect to; // within the viewport
    BlendMode blend = BlendMode::Alpha;
    // Used when a list stops before this field. A {} written in its place builds a default Color32
    // and does not fall back to this value.
    Color32 tint{255, 255, 255, 255};
    SDL_Rect viewport{0, 0, kW, kH};
    bool clip = false;
    // Relative to the viewport, as SDL takes it, and read only when clip is set.
    SDL_Rect clipRect{};
    int texW = kTexW, texH = kTexH;
    int flip = 0; // SDL_RendererFlip
    Texels texels = Texels::Varied;
};

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// at a mode added later. The return after it covers values outside the enumerators.
SDL_BlendMode ToSdl(BlendMode b)
{
    switch (b)
    {
    case BlendMode::None:
        return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha:
        return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive:
        return SDL_BLENDMODE_ADD;
    case BlendMode::Modulate:
        return SDL_BLENDMODE_MOD;
    case BlendMode::Multiply:
        return SDL_BLENDMODE_MUL;
    }
    return SDL_BLENDMODE_BLEND;
}

// Builds the list in two passes: 42 plain cases first, then a mirrored twin of each, then three
// more mirrored ones. The plain ones have to come first, since the loop near the end copies what
// is there by then.
std::vector<Case> Cases()
{
    const SDL_Rect all{0, 0, kTexW, kTexH};
    // One changes the colour, one the alpha, one both, so a mistake in either half of the tint can
    // be told apart.
    const Color32 tint{200, 120, 60, 255}, faded{255, 255, 255, 140}, both{90, 250, 180, 200};
    std::vector<Case> cases;
    cases.push_back({"grown", all, {10, 8, 80, 50}});
    cases.push_back({"shrunk", all, {5, 6, 19, 11}});
    cases.push_back({"grown across, shrunk down", all, {3, 4, 101, 9}});
    cases.push_back({"a part of the texture", {5, 3, 20, 14}, {12, 20, 61, 33}});
    // With a source one texel across, there is no neighbour inside the rectangle to mix with
    // sideways.
    cases.push_back({"one texel wide", {9, 0, 1, kTexH}, {40, 2, 12, 70}});
    cases.push_back({"one texel high", {0, 7, kTexW, 1}, {2, 40, 90, 6}});
    cases.push_back({"at its own size", {4, 2, 30, 20}, {50, 30, 30, 20}});
    cases.push_back({"at its own size across only", all, {7, 9, kTexW, 61}});
    cases.push_back({"one pixel", all, {60, 60, 1, 1}});
    // Past the frame's edges: stretched whole, then cut.
    cases.push_back({"past the left and top", all, {-17, -9, 70, 44}});
    cases.push_back({"past the right and bottom", all, {81, 63, 53, 41}});
    // Columns 100 to 136 are asked for and the frame ends at 119, so 20 of the 37 columns remain.
    cases.push_back({"past the right, at its own size", all, {100, 10, kTexW, kTexH}});
    // Within the frame but cut by the clip: cut in texture space first.
    cases.push_back({"cut by the clip",
                     all,
                     {10, 10, 90, 60},
                     BlendMode::Alpha,
                     {},
                     {0, 0, kW, kH},
                     true,
                     {23, 17, 51, 29}});
    // The clip spans columns 14 to 22 and the full height, so it cuts this copy at the left and
    // right but not at the top or bottom.
    cases.push_back({"cut by the clip, shrunk",
                     all,
                     {10, 10, 25, 13},
                     BlendMode::Alpha,
                     {},
                     {0, 0, kW, kH},
                     true,
                     {14, 0, 9, 90}});
    cases.push_back({"cut by the clip at its own size",
                     all,
                     {10, 10, kTexW, kTexH},
                     BlendMode::Alpha,
                     {},
                     {0, 0, kW, kH},
                     true,
                     {20, 15, 10, 10}});
    // The copy ends before column 50 and the clip starts at 70. Prepare must still accept it, and
    // the frame must keep its background.
    cases.push_back({"clip leaves nothing",
                     all,
                     {10, 10, 40, 40},
                     BlendMode::Alpha,
                     {},
                     {0, 0, kW, kH},
                     true,
                     {70, 70, 10, 10}});
    // A viewport moves the copy and cuts it too.
    cases.push_back({"in a viewport", all, {5, 5, 70, 30}, BlendMode::Alpha, {}, {20, 30, 60, 40}});
    // In frame coordinates the copy covers (15, 12) to (85, 62) and the clip (23, 14) to (63, 47),
    // so all four sides are cut.
    cases.push_back({"in a viewport, clipped",
                     all,
                     {-5, 2, 70, 50},
                     BlendMode::Alpha,
                     {},
                     {20, 10, 80, 60},
                     true,
                     {3, 4, 40, 33}});
    cases.push_back(
        {"in a viewport, past the frame", all, {40, 20, 70, 50}, BlendMode::Alpha, {}, {30, 30, 90, 60}});
    // Tints and the blend modes the game draws with.
    cases.push_back({"tinted", all, {10, 8, 80, 50}, BlendMode::Alpha, tint});
    cases.push_back({"faded", all, {10, 8, 80, 50}, BlendMode::Alpha, faded});
    cases.push_back({"tinted and faded, past the edge", all, {-10, 8, 80, 50}, BlendMode::Alpha, both});
    cases.push_back({"faded at its own size", all, {10, 8, kTexW, kTexH}, BlendMode::Alpha, faded});
    cases.push_back({"replacing", all, {10, 8, 80, 50}, BlendMode::None});
    cases.push_back({"replacing, tinted and faded", all, {10, 8, 80, 50}, BlendMode::None, both});
    cases.push_back({"added", all, {10, 8, 80, 50}, BlendMode::Additive});
    cases.push_back({"added, faded and clipped",
                     all,
                     {10, 8, 80, 50},
                     BlendMode::Additive,
                     faded,
                     {0, 0, kW, kH},
                     true,
                     {0, 20, 60, 60}});
    cases.push_back({"modulated", all, {10, 8, 80, 50}, BlendMode::Modulate, tint});
    cases.push_back({"multiplied", all, {10, 8, 80, 50}, BlendMode::Multiply, both});
    // A large texture shrunk a long way, and a small one grown a long way.
    cases.push_back({"a large texture shrunk",
                     {0, 0, 613, 411},
                     {7, 3, 97, 71},
                     BlendMode::Alpha,
                     {},
                     {0, 0, kW, kH},
                     false,
                     {},
                     613,
                     411});
    // Three texels over 117 columns make 39 columns per texel, so small errors in the mixing
    // weights have long runs in which to show.
    cases.push_back({"a small texture grown",
                     {0, 0, 3, 2},
                     {1, 2, 117, 85},
                     BlendMode::Alpha,
                     {},
                     {0, 0, kW, kH},
                     true,
                     {9, 13, 77, 51},
                     3,
                     2});
    // Texels alike along each row (worked out once a row) and opaque ones (taking the frame's place), in
    // every way they are blended.
    const auto like = [](Case c, Texels texels)
    {
        c.texels = texels;
        return c;
    };
    // The backdrops use a texture of their own, four texels wide, which is why they also set texW
    // to 4.
    const SDL_Rect strip{0, 0, 4, kTexH};
    // Covers columns -7 to 132 and rows -5 to 96, past the frame on all four sides.
    const Case backdrop{"a backdrop stretched past the frame",
                        strip,
                        {-7, -5, kW + 20, kH + 12},
                        BlendMode::Alpha,
                        {},
                        {0, 0, kW, kH},
                        false,
                        {},
                        4,
                        kTexH};
    cases.push_back(like(backdrop, Texels::Shaded));
    // Starts from the unshaded backdrop, so it has to go through like() before it is added. Its
    // clip cuts columns but no rows: the copy spans rows 4 to 73 and the clip rows 2 to 81.
    Case inside = backdrop;
    inside.name = "a backdrop within the frame, clipped";
    inside.to = {3, 4, 100, 70};
    inside.clip = true;
    inside.clipRect = {5, 2, 90, 80};
    cases.push_back(like(inside, Texels::Shaded));
    // The tuple type is named in the first entry and the bare braces after it are read as that
    // same type, so the first entry must keep the name.
    for (const auto& [name, blend, tinted] :
         {std::tuple{", replacing", BlendMode::None, Color32{255, 255, 255, 255}},
          {", faded", BlendMode::Alpha, faded},
          {", added", BlendMode::Additive, Color32{255, 255, 255, 255}},
          {", tinted", BlendMode::Alpha, tint}})
    {
        Case c = like(inside, Texels::Shaded);
        c.name += name;
        c.blend = blend;
        c.tint = tinted;
        cases.push_back(c);
    }
    Case seeThrough = like(backdrop, Texels::ShadedSeeThrough);
    seeThrough.name += ", see-through";
    cases.push_back(seeThrough);
    // The case already added is a copy, so reusing this one is fine. The name goes on growing,
    // ending in ", see-through, replacing".
    seeThrough.name += ", replacing";
    seeThrough.blend = BlendMode::None;
    cases.push_back(seeThrough);
    cases.push_back(like({"opaque, shrunk", all, {5, 6, 30, 17}}, Texels::Opaque));
    cases.push_back(like({"opaque, grown", all, {2, 3, 111, 80}}, Texels::Opaque));
    cases.push_back(like({"opaque at its own size", all, {50, 30, kTexW, kTexH}}, Texels::Opaque));
    // Mirrored: stretched whole into a picture of the renderer's own, mirrored, then blended and cut.
    const int h = SDL_FLIP_HORIZONTAL, v = SDL_FLIP_VERTICAL;
    const auto flipped = [&](Case c, int flip)
    {
        c.name += ", mirrored";
        c.flip = flip;
        return c;
    };
    // Walks a copy, because push_back may reallocate the vector and invalidate the loop's
    // iterators. The size before each push picks the mirror: at 42 it is both ways, at 43
    // horizontal, at 44 vertical, then round again. Adding one plain case therefore changes the
    // mirror of the existing ones.
    for (const Case& c : std::vector<Case>(cases))
        cases.push_back(flipped(c, cases.size() % 3 == 0 ? h | v : cases.size() % 3 == 1 ? h : v));
    // Neither stretched nor cut, so the mirroring is tested by itself.
    cases.push_back(flipped({"the whole texture at its own size", all, {30, 20, kTexW, kTexH}}, h));
    cases.push_back(flipped(
        {"the whole texture at its own size, faded", all, {30, 20, kTexW, kTexH}, BlendMode::Alpha, faded},
        v));
    cases.push_back(flipped({"modulated untinted", all, {30, 20, 50, 40}, BlendMode::Modulate}, h));
    return cases;
}

// Owns the surface and the renderer drawing into it. The renderer goes first, while its surface
// still exists, and the null checks allow for a half-built frame when SdlCopy returns early.
struct SdlFrame
{
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~SdlFrame()
    {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

// The frame SDL's renderer leaves after the copy.
std::vector<std::uint32_t> SdlCopy(const Case& c, const std::vector<std::uint8_t>& texels)
{
    SdlFrame frame;
    frame.surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    frame.renderer = SDL_CreateSoftwareRenderer(frame.surface);
    // An empty result stands for failure; the test asserts on it and prints SDL's error.
    if (!frame.renderer) return {};
    FillBackground(frame.surface);
    // RGBA32 names the byte order in memory whatever the machine's endianness, which matches the
    // bytes TexturePixels writes.
    SDL_Texture* texture = SDL_CreateTexture(frame.renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STREAMING, c.texW, c.texH);
    SDL_UpdateTexture(texture, nullptr, texels.data(), c.texW * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, ToSdl(c.blend));
    SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(texture, c.tint.a);
    SDL_RenderSetViewport(frame.renderer, &c.viewport);
    if (c.clip) SDL_RenderSetClipRect(frame.renderer, &c.clipRect);
    const SDL_FRect to{static_cast<float>(c.to.x), static_cast<float>(c.to.y), static_cast<float>(c.to.w),
                       static_cast<float>(c.to.h)};
    if (c.flip == 0)
        SDL_RenderCopyF(frame.renderer, texture, &c.from, &to);
    else
        SDL_RenderCopyExF(frame.renderer, texture, &c.from, &to, 0, nullptr,
                          static_cast<SDL_RendererFlip>(c.flip));
    // SDL may queue draw commands. The pixels are read straight from the surface below, so the
    // queue has to be run first.
    SDL_RenderFlush(frame.renderer);
    SDL_DestroyTexture(texture);
    const auto* px = static_cast<const std::uint32_t*>(frame.surface->pixels);
    // Takes the rows as one block, which holds because a 120-pixel row of 32-bit pixels fills its
    // 480-byte pitch exactly. The vector copies them before the frame is destroyed.
    return {px, px + static_cast<std::size_t>(kW) * kH};
}

// Says the same copy in SoftBlit's terms. SDL takes the target and the clip relative to the
// viewport, whereas here both are moved into frame coordinates. The texels are passed by pointer,
// and the tests keep their vector alive until the last Draw.
SoftBlit::Copy CopyFor(const Case& c, const std::vector<std::uint8_t>& texels)
{
    SoftBlit::Copy copy;
    copy.source = {texels.data(), c.texW * 4, c.texW, c.texH, false};
    copy.from = {c.from.x, c.from.y, c.from.w, c.from.h};
    // For "in a viewport" the target {5, 5, 70, 30} and the viewport at (20, 30) give {25, 35, 70,
    // 30}.
    copy.to = {c.to.x + c.viewport.x, c.to.y + c.viewport.y, c.to.w, c.to.h};
    // The viewport cuts the copy even without a clip, so it is the starting area and a clip can
    // only shrink it.
    SDL_Rect area = c.viewport;
    if (c.clip)
    {
        const SDL_Rect clip{c.clipRect.x + c.viewport.x, c.clipRect.y + c.viewport.y, c.clipRect.w,
                            c.clipRect.h};
        // When the two share nothing the area is set to empty explicitly, instead of using what
        // the call left in it.
        if (!SDL_IntersectRect(&c.viewport, &clip, &area)) area = {0, 0, 0, 0};
    }
    copy.clip = {area.x, area.y, area.w, area.h};
    copy.frameWidth = kW;
    copy.frameHeight = kH;
    copy.tint = c.tint;
    copy.blend = c.blend;
    copy.flipX = (c.flip & SDL_FLIP_HORIZONTAL) != 0;
    copy.flipY = (c.flip & SDL_FLIP_VERTICAL) != 0;
    return copy;
}

// Gives an empty string when the frames agree, so a failed check prints one pixel instead of
// 10,800. The index runs row by row: 250 is column 10 of row 2. Only the length of want is
// checked, so got must be at least as long.
std::string FirstDifference(const std::vector<std::uint32_t>& want, const std::vector<std::uint32_t>& got)
{
    for (std::size_t i = 0; i < want.size(); ++i)
        if (want[i] != got[i])
        {
            char text[96];
            std::snprintf(text, sizeof text, "at (%d, %d): SDL %08x, here %08x", static_cast<int>(i % kW),
                          static_cast<int>(i / kW), want[i], got[i]);
            return text;
        }
    return {};
}

} // namespace

// Each case is planned once and that plan is drawn twice, whole and then in bands, against the
// same SDL result. A failed ASSERT ends the whole test, while a pixel difference is reported and
// the next case still runs.
TEST(SoftBlitTest, CopiesGiveSdlsOwnPixelsWholeAndInBands)
{
    for (const Case& c : Cases())
    {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> texels = TexturePixels(c.texW, c.texH, c.texels);
        const std::vector<std::uint32_t> want = SdlCopy(c, texels);
        ASSERT_FALSE(want.empty()) << SDL_GetError();
        SoftBlit::Plan plan;
        ASSERT_TRUE(SoftBlit::Prepare(CopyFor(c, texels), plan));
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> mine(
            SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
        FillBackground(mine.get());
        auto* px = static_cast<std::uint32_t*>(mine->pixels);
        // Draw is given the pitch in pixels, not bytes.
        const int pitch = mine->pitch / 4;
        SoftBlit::Draw(plan, {px, pitch, kW, kH, {0, 0, kW, kH}});
        std::vector<std::uint32_t> got(px, px + static_cast<std::size_t>(kW) * kH);
        EXPECT_EQ(FirstDifference(want, got), "") << "drawn whole";
        // Bands of a few rows and columns, in no particular order: each gives what the whole gave there.
        FillBackground(mine.get());
        // Bands start at rows 83, 76 and so on down to -1, and at columns 0, 50 and 100. They
        // touch without overlapping, since a pixel drawn twice would be blended twice; the
        // refilled background guards against the same thing. The top band starts a row above the
        // frame and the last column of bands runs to 150, so Draw must cope with bands that stick
        // out.
        for (int y = kH - 7; y > -7; y -= 7)
            for (int x = 0; x < kW; x += 50)
                SoftBlit::Draw(plan, {px, pitch, kW, kH, {x, y, 50, 7}});
        got.assign(px, px + static_cast<std::size_t>(kW) * kH);
        EXPECT_EQ(FirstDifference(want, got), "") << "drawn in bands";
    }
}

// Each copy below differs from an ordinary one in a single respect, so a refusal can be put down
// to that. The plan is not used afterwards.
TEST(SoftBlitTest, LeavesToTheRendererWhatItDoesNotPlan)
{
    const std::vector<std::uint8_t> texels = TexturePixels(kTexW, kTexH);
    Case c{"", {0, 0, kTexW, kTexH}, {0, 0, 50, 50}};
    SoftBlit::Plan plan;
    SoftBlit::Copy nearest = CopyFor(c, texels);
    // CopyFor leaves this field at its default, so it has to be turned off by hand.
    nearest.linear = false;
    EXPECT_FALSE(SoftBlit::Prepare(nearest, plan));
    SoftBlit::Copy past = CopyFor(c, texels);
    past.from = {-2, 0, kTexW, kTexH}; // texture coordinates past the texture
    EXPECT_FALSE(SoftBlit::Prepare(past, plan));
    SoftBlit::Copy argb = CopyFor(c, texels);
    argb.source.argb = true;
    EXPECT_FALSE(SoftBlit::Prepare(argb, plan));
}
