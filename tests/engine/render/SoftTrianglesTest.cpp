// The CPU's triangles against SDL's own software renderer: the same triangles over the same frame must
// leave every pixel the same.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/render/ShapeBuilder.h"
#include "engine/render/SoftTriangles.h"

using namespace engine;
using namespace engine::render;

namespace
{

// FillBackground packs x * 2 and y * 3 into single bytes of a pixel, 190 and 237 at the far
// corner. A frame wider than 128 or taller than 86 would spill those products into the
// neighbouring channel, and the cases' coordinates and kClip are picked for this size too.
constexpr int kW = 96, kH = 80;
// The blocks in TexturePixels and the texel positions of the pixel quad cases are literals that
// fit this size, so a change here has to be carried through to them.
constexpr int kTexW = 37, kTexH = 23;

// A texture with every kind of alpha (opaque, clear and in between, alone and in blocks), and colours that
// differ per texel.
std::vector<std::uint8_t> TexturePixels()
{
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kTexW) * kTexH * 4);
    for (int y = 0; y < kTexH; ++y)
        for (int x = 0; x < kTexW; ++x)
        {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kTexW + x) * 4];
            // The cast wraps on purpose of nothing but range: at the last texel x * 7 + y * 3 is
            // 252 + 66 = 318, stored as 62. Green and blue stay within a byte for this texture
            // size, green falling to 75 and blue rising to 242.
            p[0] = static_cast<std::uint8_t>(x * 7 + y * 3);
            p[1] = static_cast<std::uint8_t>(255 - x * 5);
            p[2] = static_cast<std::uint8_t>(y * 11);
            // Alpha runs in diagonal stripes, so neighbours along a row and down a column differ
            // in kind. Texel (4,0) is opaque, (5,0) clear, (6,0) has alpha 128 and (7,0) has 7 * 6
            // = 42.
            const int band = (x + y) % 4;
            p[3] = band == 0 ? 255 : band == 1 ? 0 : band == 2 ? 128 : static_cast<std::uint8_t>(x * 6);
            // A clear block, as round a sprite, and an opaque one.
            if (x >= 26 && y < 12) p[3] = 0;
            // Both blocks are written after the stripes and override them. Their columns do not
            // meet (26 and up against below 9), so their order does not matter.
            if (x < 9 && y >= 15) p[3] = 255;
        }
    return rgba;
}

// A frame that is not one colour, with see-through pixels too, so that blending shows.
void FillBackground(SDL_Surface* s)
{
    // The pitch is in bytes and the pixels are 32-bit words, hence pitch / 4 for the step between
    // rows. Alpha climbs by 9 a column and wraps: column 28 has 252 and column 29 has 261 - 256 =
    // 5, so nearly clear and nearly opaque pixels lie side by side.
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            px[y * (s->pitch / 4) + x] = (static_cast<std::uint32_t>((x * 9) % 256) << 24) |
                                         (static_cast<std::uint32_t>(x * 2) << 16) |
                                         (static_cast<std::uint32_t>(y * 3) << 8) | 0x40u;
}

// One mesh for the comparison with SDL. The vertices must not be empty, as the test takes the
// address of the first, and the indices come in threes, each three a triangle.
struct Case
{
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    // Clips to kClip when set, otherwise to the whole frame.
    bool clip = false;
    // Such a mesh goes to FillOpaque, which is given no blend mode, so every corner's alpha has to
    // be 255: then blending and replacing come to the same pixel and either value of blend can be
    // compared.
    bool plain = false; // opaque plain colours, no texture
};

// Takes texture coordinates as fractions of the texture, 0 to 1, the form SDL_RenderGeometryRaw
// reads. White, the default, leaves the texels' colours as they are.
Vertex V(float x, float y, float u, float v, Color32 c = {255, 255, 255, 255})
{
    return {{x, y}, c, {u, v}};
}

// Each entry aims at one way the two rasterisers could part: winding, tint, alpha, shared and flat
// edges, clipping, row length or far corners. The name is what a failure prints, so it should stay
// telling and unique.
std::vector<Case> Cases()
{
    const Color32 tint{200, 120, 60, 255}, faded{255, 255, 255, 140};
    std::vector<Case> cases;
    // A tilted quad as a floor tile under the world camera is: two triangles sharing an edge.
    cases.push_back(
        {"tilted quad",
         {V(10.3f, 20.7f, 0, 0), V(60.9f, 5.2f, 1, 0), V(85.4f, 50.6f, 1, 1), V(30.1f, 70.8f, 0, 1)},
         {0, 1, 2, 0, 2, 3}});
    // The first triangle of the tilted quad with its last two corners swapped, so a rasteriser
    // that took the sign of the area for granted would draw nothing or the wrong pixels here.
    cases.push_back({"the other winding",
                     {V(10.3f, 20.7f, 0, 0), V(60.9f, 5.2f, 1, 0), V(85.4f, 50.6f, 1, 1)},
                     {0, 2, 1}});
    cases.push_back({"tinted",
                     {V(5, 5, 0.1f, 0.2f, tint), V(90, 12, 0.9f, 0.1f, tint), V(40, 75, 0.5f, 0.95f, tint)},
                     {0, 1, 2}});
    cases.push_back(
        {"faded",
         {V(5, 5, 0.1f, 0.2f, faded), V(90, 12, 0.9f, 0.1f, faded), V(40, 75, 0.5f, 0.95f, faded)},
         {0, 1, 2}});
    // Colour and alpha both differ at each corner, so the interpolated colour has to agree with
    // SDL's at each pixel, not just the coverage.
    cases.push_back({"colours per corner",
                     {V(3, 70, 0, 1, {255, 0, 0, 255}), V(50, 2, 0.5f, 0, {0, 255, 0, 200}),
                      V(93, 66, 1, 1, {0, 0, 255, 90})},
                     {0, 1, 2}});
    // Flat edges along a row and a column, where the top-left rule decides.
    cases.push_back(
        {"flat top and bottom",
         {V(20, 10, 0, 0), V(70, 10, 1, 0), V(45, 60, 0.5f, 1), V(45, 10, 0.5f, 0), V(20, 60, 0, 1)},
         {0, 1, 2, 3, 2, 4}});
    // All three corners lie outside the 96 x 80 frame while the triangle crosses it, so the edges
    // have to be evaluated from the clipped start and not from a corner.
    cases.push_back({"off the frame's edges",
                     {V(-30.5f, -12.2f, 0, 0), V(130.8f, 20.1f, 1, 0.3f), V(15.2f, 110.9f, 0.2f, 1)},
                     {0, 1, 2}});
    // Without blending, clear and half-clear texels are written into the frame with their own
    // alpha instead of being skipped or mixed.
    cases.push_back({"replacing rather than blending",
                     {V(10.3f, 20.7f, 0, 0), V(60.9f, 5.2f, 1, 0), V(85.4f, 50.6f, 1, 1)},
                     {0, 1, 2},
                     SDL_BLENDMODE_NONE});
    cases.push_back(
        {"clipped",
         {V(10.3f, 20.7f, 0, 0), V(60.9f, 5.2f, 1, 0), V(85.4f, 50.6f, 1, 1), V(30.1f, 70.8f, 0, 1)},
         {0, 1, 2, 0, 2, 3},
         SDL_BLENDMODE_BLEND,
         true});
    cases.push_back({"a sliver", {V(10, 10, 0, 0), V(80, 13, 1, 0.1f), V(11, 12, 0.1f, 0.2f)}, {0, 1, 2}});
    // Rows of one to seven pixels: every length a run of four leaves over.
    cases.push_back({"narrow rows", {V(40, 2, 0, 0), V(47.5f, 3, 1, 0.2f), V(41, 78, 0.4f, 1)}, {0, 1, 2}});
    // Shrunk as the world's pieces are (several texels to a pixel), tinted and replacing.
    cases.push_back(
        {"shrunk, tinted and replacing",
         {V(20, 20, 0, 0, tint), V(36, 28, 1, 0, tint), V(36, 44, 1, 1, tint), V(20, 36, 0, 1, tint)},
         {0, 1, 2, 0, 2, 3},
         SDL_BLENDMODE_NONE});
    // Corners thousands of pixels off: nearer than 8192 pixels the texels are stepped four pixels at a time,
    // farther the edge functions wrap in 32 bits as the renderer's do and each texel is kept in the texture.
    cases.push_back({"corners 3000 pixels off",
                     {V(-3000, 30, 0, 0), V(3000, 10.5f, 1, 0.5f), V(40, 3000, 0.3f, 1)},
                     {0, 1, 2}});
    cases.push_back({"a corner 8300 pixels off",
                     {V(-8300, 30, 0, 0), V(90, 10.5f, 1, 0.5f), V(40, 70, 0.3f, 1)},
                     {0, 1, 2}});
    cases.push_back({"corners 8300 and 9000 pixels off, faded",
                     {V(-8300, 30, 0, 0, faded), V(9000, 10.5f, 1, 0.5f, faded), V(40, 70, 0.3f, 1, faded)},
                     {0, 1, 2}});
    // Plain colours: a gradient fan as a full-screen sky is made, one colour, and both again unblended.
    const std::vector<Vertex> fan{V(48, 40, 0, 0, {90, 200, 250, 255}),
                                  V(-0.5f, -0.5f, 0, 0, {112, 214, 255, 255}),
                                  V(96, 0, 0, 0, {112, 214, 255, 255}), V(96, 80, 0, 0, {40, 110, 214, 255}),
                                  V(0, 80, 0, 0, {40, 110, 214, 255})};
    cases.push_back(
        {"plain gradient fan", fan, {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1}, SDL_BLENDMODE_BLEND, false, true});
    cases.push_back({"plain gradient fan, clipped",
                     fan,
                     {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1},
                     SDL_BLENDMODE_NONE,
                     true,
                     true});
    cases.push_back({"plain colour",
                     {V(5, 5, 0, 0, tint), V(90, 12, 0, 0, tint), V(40, 75, 0, 0, tint)},
                     {0, 2, 1},
                     SDL_BLENDMODE_BLEND,
                     false,
                     true});
    return cases;
}

// Covers columns 17 to 57 and rows 9 to 41; the right and bottom ends, 58 and 42, are outside. It
// lies within the frame, so it can be handed over as a target's clip as it stands.
const SDL_Rect kClip{17, 9, 41, 33};

// The pixels of a w x h frame where SDL's and ours differ, and the first of them.
struct Difference
{
    int count = 0;
    // Stays empty while count is 0, since it is filled at the first difference found, going row by
    // row from the top.
    std::string first;
};
// Both surfaces must have 32-bit pixels and be at least w x h. Each is walked by its own pitch, as
// two surfaces need not pad their rows alike.
Difference Compare(const SDL_Surface* sdl, const SDL_Surface* ours, int w, int h)
{
    Difference d;
    const auto* a = static_cast<const std::uint32_t*>(sdl->pixels);
    const auto* b = static_cast<const std::uint32_t*>(ours->pixels);
    // The count is raised inside the condition, after the pixels have been found to differ: each
    // difference is counted, and the text is built for the first alone, when the old count was 0.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (a[y * (sdl->pitch / 4) + x] != b[y * (ours->pitch / 4) + x] && d.count++ == 0)
                d.first = "at " + std::to_string(x) + "," + std::to_string(y) + ": SDL " +
                          std::to_string(a[y * (sdl->pitch / 4) + x]) + ", ours " +
                          std::to_string(b[y * (ours->pitch / 4) + x]);
    return d;
}

} // namespace

TEST(Engine_SoftTriangles, DrawEveryPixelAsSdlsSoftwareRendererDoes)
{
    // For each case SDL draws the mesh once into its own surface, and ours is then drawn from the
    // same vertices, over the same background, for each texel layout. Compare looks at the whole
    // frame, so a pixel written outside the clip fails as well.
    const std::vector<std::uint8_t> texels = TexturePixels();
    for (const Case& c : Cases())
    {
        SCOPED_TRACE(c.name);
        SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        // An assertion and not an expectation, because the fills below write through both pointers
        // at once.
        ASSERT_TRUE(sdl && ours);
        FillBackground(sdl);
        FillBackground(ours);
        // The software renderer draws straight into the surface it is given, so sdl's pixels can
        // be read without a copy, and the surface has to outlive the renderer.
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl);
        ASSERT_TRUE(renderer);
        // RGBA32 names the byte order r, g, b, a in memory whatever the machine's endianness,
        // which is how TexturePixels lays its texels out.
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kTexW, kTexH);
        ASSERT_TRUE(texture);
        SDL_UpdateTexture(texture, nullptr, texels.data(), kTexW * 4);
        // SDL takes the blend mode of textured geometry from the texture and that of plain
        // geometry from the renderer's draw blend mode, so both are set and the case's kind
        // decides which one counts.
        SDL_SetTextureBlendMode(texture, c.blend);
        if (c.clip) SDL_RenderSetClipRect(renderer, &kClip);
        SDL_SetRenderDrawBlendMode(renderer, c.blend);
        // SDL is handed pointers into the first vertex with sizeof(Vertex) as the stride for
        // position, colour and texture coordinates. This relies on Color32 being laid out as
        // SDL_Color is, four bytes in the order r, g, b, a.
        const Vertex& first = c.vertices.front();
        ASSERT_EQ(SDL_RenderGeometryRaw(renderer, c.plain ? nullptr : texture, &first.position.x,
                                        sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&first.color),
                                        sizeof(Vertex), c.plain ? nullptr : &first.uv.x, sizeof(Vertex),
                                        static_cast<int>(c.vertices.size()), c.indices.data(),
                                        static_cast<int>(c.indices.size()), sizeof(int)),
                  0)
            << SDL_GetError();
        // SDL queues draw commands; until the flush the surface may still hold the bare
        // background, and the comparison would be against that.
        SDL_RenderFlush(renderer);

        // The texels as the renderer's own textures hold them (0xAARRGGBB words) draw the same pixels.
        std::vector<std::uint8_t> argb(texels.size());
        for (std::size_t i = 0; i < texels.size(); i += 4)
        {
            // Texel (2,0) has red 14, green 245, blue 0 and alpha 128, which gives the word
            // 0x800EF500. It is copied in the machine's own byte order, so reading it back as a
            // 32-bit word gives the same value on any machine.
            const std::uint32_t word = (std::uint32_t{texels[i + 3]} << 24) |
                                       (std::uint32_t{texels[i]} << 16) |
                                       (std::uint32_t{texels[i + 1]} << 8) | texels[i + 2];
            std::memcpy(&argb[i], &word, 4);
        }
        for (const bool words : {false, true})
        {
            // Plain meshes read no texels, so a second pass would repeat the first.
            if (c.plain && words) continue;
            SCOPED_TRACE(words ? "from 0xAARRGGBB words" : "from RGBA bytes");
            // The pass before has drawn over this surface; blending on top of its result would
            // differ from SDL's single draw.
            FillBackground(ours);
            const SoftTriangles::Source source{words ? argb.data() : texels.data(), kTexW * 4, kTexW, kTexH,
                                               words};
            // The target takes the clip as x, y, width and height, and an unclipped case still
            // needs one: the full frame.
            const RectInt clip = c.clip ? RectInt{kClip.x, kClip.y, kClip.w, kClip.h} : RectInt{0, 0, kW, kH};
            // The second member is the row step in pixels, not bytes, hence pitch / 4.
            const SoftTriangles::Target target{static_cast<std::uint32_t*>(ours->pixels), ours->pitch / 4, kW,
                                               kH, clip};
            // Writing the test as i + 2 < size keeps it right for an empty list, where size - 2
            // would wrap round, and leaves out a trailing group of fewer than three indices.
            for (std::size_t i = 0; i + 2 < c.indices.size(); i += 3)
            {
                // Snap turns a vertex into the corner form the rasteriser works on, with the
                // texture's size given so that the fractional coordinates can become texels. The
                // lambda captures i by reference, so it means the current triangle's corners.
                const auto corner = [&](std::size_t k) {
                    return SoftTriangles::Snap(c.vertices[static_cast<std::size_t>(c.indices[i + k])], kTexW,
                                               kTexH);
                };
                if (c.plain)
                    SoftTriangles::FillOpaque(corner(0), corner(1), corner(2), target);
                else
                    SoftTriangles::Draw(source, corner(0), corner(1), corner(2), target,
                                        c.blend == SDL_BLENDMODE_BLEND);
            }

            const Difference d = Compare(sdl, ours, kW, kH);
            EXPECT_EQ(d.count, 0) << d.first;
        }
        // The texture belongs to the renderer and the renderer draws into sdl, so they are
        // released in that order.
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(sdl);
        SDL_FreeSurface(ours);
    }
}

namespace
{

// A pixel quad's pixels one by one: texel (u + column, v + row), kept within the texture, times the row's
// colour (found at its centre between the top's and the bottom's), then over the frame or in its place.
void ReferencePixelQuad(const std::vector<std::uint8_t>& texels, int u, int v, RectInt rect, Color32 top,
                        Color32 bottom, const RectInt& clip, bool blend, std::vector<std::uint32_t>& frame)
{
    // Truncates instead of rounding: 128 * 200 / 255 is 100.39 and gives 100. The exact comparison
    // in the test depends on each product being cut this way by itself.
    const auto div = [](std::uint32_t a, std::uint32_t b) { return a * b / 255; };
    // The loop runs over the overlap of rectangle and clip and not at all when they do not meet.
    // The clip is the sole guard for the writes into frame, so it must lie within the frame.
    for (int y = std::max(rect.y, clip.y); y < std::min(rect.y + rect.height, clip.y + clip.height); ++y)
    {
        // Row i of a rectangle h high has its centre at (2i + 1) / 2h, kept as the whole numbers k
        // and n. With h = 2 and values 200 at the top and 120 at the bottom, the rows get (200 * 3
        // + 120 * 1) / 4 = 180 and (200 * 1 + 120 * 3) / 4 = 140, so neither row shows an end
        // value itself.
        const std::int64_t k = 2 * (y - rect.y) + 1, n = 2 * static_cast<std::int64_t>(rect.height);
        const auto mix = [&](std::uint8_t a, std::uint8_t b)
        { return static_cast<std::uint32_t>((a * (n - k) + b * k) / n); };
        const std::uint32_t mr = mix(top.r, bottom.r), mg = mix(top.g, bottom.g), mb = mix(top.b, bottom.b),
                            ma = mix(top.a, bottom.a);
        for (int x = std::max(rect.x, clip.x); x < std::min(rect.x + rect.width, clip.x + clip.width); ++x)
        {
            // A rectangle reaching past the texture repeats its last column or row: with u = 20
            // and rect.x = 60, column 76 reads texel 36 and so does each column after it. The
            // offset counts from the rectangle's edge, not the clip's, so clipping does not shift
            // the picture.
            const int sx = std::clamp(u + x - rect.x, 0, kTexW - 1),
                      sy = std::clamp(v + y - rect.y, 0, kTexH - 1);
            const std::uint8_t* p = &texels[(static_cast<std::size_t>(sy) * kTexW + sx) * 4];
            std::uint32_t r = div(p[0], mr), g = div(p[1], mg), b = div(p[2], mb), a = div(p[3], ma);
            std::uint32_t& out = frame[static_cast<std::size_t>(y) * kW + x];
            // With alpha 0 the sums below would give the frame's own value back, since x * 255 /
            // 255 is x, so skipping the pixel changes nothing. When replacing, a clear texel falls
            // through and is written.
            if (blend && a == 0) continue;
            if (blend && a < 255)
            {
                // The two products are truncated apart and then added, so 100 over 100 at alpha
                // 128 gives 12800 / 255 = 50 plus 12700 / 255 = 49, which is 99 and not 100.
                // Dividing the sum once would give other pixels.
                r = div(r, a) + div((out >> 16) & 255, 255 - a);
                g = div(g, a) + div((out >> 8) & 255, 255 - a);
                b = div(b, a) + div(out & 255, 255 - a);
                // Alpha comes last because the three lines above still need the source's own
                // alpha.
                a += div(out >> 24, 255 - a);
            }
            out = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
}

} // namespace

// Upright rectangles drawn one texel to a pixel (a text's glyphs) are drawn texel for pixel, which SDL's
// triangles do not do: against the plain per-pixel arithmetic, for widths that leave every remainder of a
// run of four, tints down the rectangle, clips and texture edges, from either byte order.
TEST(Engine_SoftTriangles, PixelQuadsDrawTexelForPixel)
{
    // Both drawers start from the same frame held in plain vectors, ReferencePixelQuad working on
    // one and DrawPixelQuad on the other. SDL takes no part in this test.
    const std::vector<std::uint8_t> texels = TexturePixels();
    std::vector<std::uint8_t> argb(texels.size());
    for (std::size_t i = 0; i < texels.size(); i += 4)
    {
        const std::uint32_t word = (std::uint32_t{texels[i + 3]} << 24) | (std::uint32_t{texels[i]} << 16) |
                                   (std::uint32_t{texels[i + 1]} << 8) | texels[i + 2];
        std::memcpy(&argb[i], &word, 4);
    }
    const Color32 white{255, 255, 255, 255}, tint{200, 120, 60, 230}, faded{90, 250, 30, 40};
    struct QuadCase
    {
        std::string name;
        // The texel that lands on the rectangle's top left pixel. Each step of one pixel is one
        // texel from there, so the rectangle's size is the size of the texture area as well.
        int u, v;
        RectInt rect;
        Color32 top, bottom;
        // This and the clip come last with defaults, so that most entries can leave them out.
        bool blend = true;
        RectInt clip{0, 0, kW, kH};
    };
    // In the last entry the rectangle starts at column -10, so the first visible column, 0, must
    // show texel column 10, and just rows 70 to 79 of its 23 rows are in the frame.
    const std::vector<QuadCase> cases{
        {"white, blended", 3, 2, {10, 7, 21, 15}, white, white},
        {"one pixel wide", 5, 1, {40, 3, 1, 9}, white, white},
        {"two wide, tinted", 5, 1, {40, 3, 2, 9}, tint, tint},
        {"three wide, replacing", 0, 0, {12, 30, 3, 5}, tint, tint, false},
        {"the whole texture, shaded downwards", 0, 0, {50, 40, kTexW, kTexH}, tint, faded},
        {"replacing, shaded", 6, 4, {2, 50, 29, 13}, faded, white, false},
        {"past the texture's edges", 20, 15, {60, 10, 30, 20}, white, tint},
        {"clipped", 0, 0, {30, 20, kTexW, kTexH}, tint, faded, true, {35, 22, 13, 9}},
        {"off the frame", 0, 0, {-10, 70, kTexW, kTexH}, white, white},
    };
    for (const QuadCase& c : cases)
        for (const bool words : {false, true})
        {
            SCOPED_TRACE(c.name + (words ? ", from 0xAARRGGBB words" : ", from RGBA bytes"));
            std::vector<std::uint32_t> expected(static_cast<std::size_t>(kW) * kH), ours;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    expected[static_cast<std::size_t>(y) * kW + x] =
                        (static_cast<std::uint32_t>((x * 9) % 256) << 24) |
                        (static_cast<std::uint32_t>(x * 2) << 16) | (static_cast<std::uint32_t>(y * 3) << 8) |
                        0x40u;
            // The copy has to be taken before the reference draws into expected, so that both
            // begin with the same background.
            ours = expected;
            // Trims the right and bottom ends to the frame, as the reference checks nothing but
            // its clip before it indexes. The left and top are left alone, so a case's clip must
            // not start at a negative place.
            RectInt clip = c.clip;
            clip.width = std::min(clip.x + clip.width, kW) - clip.x;
            clip.height = std::min(clip.y + clip.height, kH) - clip.y;
            ReferencePixelQuad(texels, c.u, c.v, c.rect, c.top, c.bottom, clip, c.blend, expected);
            // dx and dy are 0 or 1 and choose a side. Positions are doubled while texels are whole
            // numbers: for the first case, with u = 3, v = 2 and rectangle {10, 7, 21, 15}, corner
            // (1, 1) is at (62, 44) with texel (24, 17). Colour depends on dy alone, so shading
            // runs down the rectangle.
            const auto corner = [&](int dx, int dy)
            {
                return SoftTriangles::Corner{(c.rect.x + dx * c.rect.width) * 2,
                                             (c.rect.y + dy * c.rect.height) * 2, c.u + dx * c.rect.width,
                                             c.v + dy * c.rect.height, dy ? c.bottom : c.top};
            };
            // Two triangles that share the diagonal from top left to bottom right. DrawPixelQuad
            // takes the six corners in one go, so the order in which they stand here is part of
            // what IsPixelQuad is asked to recognise.
            const SoftTriangles::Corner six[6] = {corner(0, 0), corner(1, 0), corner(1, 1),
                                                  corner(0, 0), corner(1, 1), corner(0, 1)};
            ASSERT_TRUE(SoftTriangles::IsPixelQuad(six));
            const SoftTriangles::Source source{words ? argb.data() : texels.data(), kTexW * 4, kTexW, kTexH,
                                               words};
            // The returned flag is asserted too, so a quad that is turned down fails here instead
            // of showing up as a frame of differing pixels.
            ASSERT_TRUE(
                SoftTriangles::DrawPixelQuad(source, six, {ours.data(), kW, kW, kH, c.clip}, c.blend));
            // The rows are packed with no padding, so an index splits into column i % kW and row i
            // / kW. One pixel is reported per case and the rest are just counted.
            int differing = 0;
            for (std::size_t i = 0; i < ours.size(); ++i)
                if (ours[i] != expected[i] && differing++ == 0)
                    ADD_FAILURE() << "first at " << i % kW << "," << i / kW << ": expected " << expected[i]
                                  << ", ours " << ours[i];
            EXPECT_EQ(differing, 0);
        }
}

namespace
{

// A small deterministic generator, so that a failing mesh can be drawn again.
struct Lcg
{
    // The whole state: the same start value gives the same sequence, which is why the tests name
    // their seeds and run numbers.
    std::uint32_t s;
    std::uint32_t Next()
    {
        // The arithmetic wraps at 32 bits. The low bits of such a generator repeat after a few
        // steps, so the lowest eight are dropped and a result has 24 bits.
        s = s * 1664525u + 1013904223u;
        return s >> 8;
    }
    int Int(int lo, int hi)
    {
        // Both ends can come up: Int(-10, 30) picks among 41 values. hi must not be below lo, as a
        // range of 0 would divide by zero.
        return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo + 1));
    }
    float Float(float lo, float hi)
    {
        // Gives one of 100000 even steps from lo up to just short of hi.
        return lo + (hi - lo) * static_cast<float>(Next() % 100000) / 100000.0f;
    }
};

// A mesh without a texture. Its vertices are placed relative to the viewport's corner and so is
// kClip when clip is set, as SDL reads both; the test adds the viewport's offset for our side.
struct PlainMesh
{
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    bool clip = false;
    SDL_Rect viewport{0, 0, kW, kH};
};

Color32 SeeThrough(Lcg& r)
{
    // Picks the alphas 255, 0, 1 and 254 one time in six each, and any alpha in the remaining two.
    // These are the ends where blending turns into skipping or replacing, and an even spread would
    // seldom reach them.
    const int pick = r.Int(0, 5);
    const int a = pick == 0 ? 255 : pick == 1 ? 0 : pick == 2 ? 1 : pick == 3 ? 254 : r.Int(0, 255);
    // The draws inside a braced list are made from left to right, so the colours do not depend on
    // the compiler.
    return {static_cast<std::uint8_t>(r.Int(0, 255)), static_cast<std::uint8_t>(r.Int(0, 255)),
            static_cast<std::uint8_t>(r.Int(0, 255)), static_cast<std::uint8_t>(a)};
}

std::vector<PlainMesh> PlainMeshes()
{
    std::vector<PlainMesh> meshes;
    const Color32 soft{250, 240, 200, 140};
    // A rounded button's fan: triangles sharing edges with the centre, its rim fading out.
    {
        PlainMesh m{"button fan"};
        // Vertex 0 is the hub of the fan; the rim points follow as vertices 1 to 25.
        m.vertices.push_back({{48.3f, 40.6f}, {230, 120, 40, 255}, {}});
        // The loop runs to 24 inclusive, so the last rim point repeats the first one's angle and
        // the fan closes without a wrapped index. Both of these have an even k and so the same
        // alpha, 200.
        for (int k = 0; k <= 24; ++k)
        {
            const float t = static_cast<float>(k) * 6.2831853f / 24;
            m.vertices.push_back({{48.3f + 40 * std::cos(t), 40.6f + 30 * std::sin(t)},
                                  {230, 120, 40, static_cast<std::uint8_t>(k % 2 ? 89 : 200)},
                                  {}});
        }
        // The last triangle is {0, 24, 25}, and 25 is the last vertex.
        for (int k = 1; k <= 24; ++k)
            m.indices.insert(m.indices.end(), {0, k, k + 1});
        // push_back stores a copy, so m can be altered and pushed again for the variants below.
        meshes.push_back(m);
        m.name = "button fan, clipped";
        m.clip = true;
        meshes.push_back(m);
        m.name = "button fan in a viewport";
        m.clip = false;
        m.viewport = {13, 7, 60, 50};
        meshes.push_back(m);
        m.name = "button fan in a viewport, clipped";
        m.clip = true;
        meshes.push_back(m);
    }
    meshes.push_back({"one colour, the other winding",
                      {{{5, 5}, soft, {}}, {{90, 12}, soft, {}}, {{40, 75}, soft, {}}},
                      {0, 2, 1}});
    meshes.push_back({"a sliver",
                      {{{10, 10}, soft, {}}, {{80, 13}, {10, 20, 30, 90}, {}}, {{11, 12}, soft, {}}},
                      {0, 1, 2}});
    meshes.push_back({"off the frame's edges",
                      {{{-30.5f, -12.2f}, soft, {}},
                       {{130.8f, 20.1f}, {0, 0, 255, 30}, {}},
                       {{15.2f, 110.9f}, {255, 0, 0, 255}, {}}},
                      {0, 1, 2}});
    // Every corner has a negative x, so no pixel may change, though the bounding box comes close
    // to the frame's corner.
    meshes.push_back({"wholly off the frame",
                      {{{-30, -12}, soft, {}}, {{-2, -20}, soft, {}}, {{-15, -1}, soft, {}}},
                      {0, 1, 2}});
    // The same triangle twice: the second blends over the first.
    meshes.push_back(
        {"drawn twice",
         {{{10.3f, 20.7f}, soft, {}}, {{60.9f, 5.2f}, {0, 90, 200, 100}, {}}, {{85.4f, 50.6f}, soft, {}}},
         {0, 1, 2, 0, 1, 2}});
    // Colours that change down the rows only, one colour along each.
    meshes.push_back({"shaded down the rows",
                      {{{10, 10}, {40, 80, 200, 230}, {}},
                       {{85, 10}, {40, 80, 200, 230}, {}},
                       {{40, 75}, {200, 220, 250, 60}, {}}},
                      {0, 1, 2}});
    // Corners far off: the steps no longer fit in 32 bits.
    meshes.push_back(
        {"corners 3000 pixels off",
         {{{-3000, 30}, soft, {}}, {{3000, 10.5f}, {0, 90, 200, 100}, {}}, {{40, 3000}, soft, {}}},
         {0, 1, 2}});
    meshes.push_back({"corners 8300 and 9000 pixels off",
                      {{{-8300, 30}, soft, {}}, {{9000, 10.5f}, {0, 90, 200, 100}, {}}, {{40, 70}, soft, {}}},
                      {0, 1, 2}});
    meshes.push_back({"a sliver 20000 pixels long",
                      {{{-20000, 30}, soft, {}}, {{20000, 31}, {0, 90, 200, 100}, {}}, {{40, 32}, soft, {}}},
                      {0, 1, 2}});
    Lcg r{12345};
    // Every seventh mesh is clipped and every fifth has a viewport; both first fall together at n
    // = 24. Changing the order or number of draws here changes each random mesh after it.
    for (int n = 0; n < 300; ++n)
    {
        PlainMesh m{"random " + std::to_string(n)};
        const int count = r.Int(3, 7);
        // The ranges are laid about the 96 x 80 frame: x runs from -14 to 110 and y from -30 to
        // 110, or, for every tenth mesh, x from -64 and y from -80 up to 160.
        const float reach = n % 10 == 0 ? 160.0f : 110.0f;
        for (int k = 0; k < count; ++k)
            m.vertices.push_back(
                {{r.Float(-reach + 96, reach), r.Float(-reach + 80, reach)}, SeeThrough(r), {}});
        // A fan from the first vertex: three corners make one triangle, seven make five. The
        // corners are random, so the triangles may overlap, which makes the drawing order visible.
        for (int k = 1; k + 1 < count; ++k)
            m.indices.insert(m.indices.end(), {0, k, k + 1});
        m.clip = n % 7 == 3;
        // A viewport may start left of or above the frame and end beyond it, so the area handed to
        // our target is not always within the frame.
        if (n % 5 == 4) m.viewport = {r.Int(-10, 30), r.Int(-10, 30), r.Int(20, 90), r.Int(20, 70)};
        meshes.push_back(m);
    }
    return meshes;
}

// A frame of any colours and alphas.
void FillRandom(SDL_Surface* s, std::uint32_t seed)
{
    // One draw has 24 bits; shifting the first by eight and mixing in a second fills all 32, alpha
    // included. Two surfaces of one size filled with the same seed are equal, which the
    // comparisons rest on.
    Lcg r{seed};
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            px[y * (s->pitch / 4) + x] = (r.Next() << 8) ^ r.Next();
}

} // namespace

TEST(Engine_SoftTriangles, SeeThroughPlainMeshesBlendAsSdlsSoftwareRendererBlendsThem)
{
    // Raised for each mesh, so that each is blended over a different frame while the two surfaces
    // of a mesh share theirs.
    std::uint32_t seed = 7;
    for (const PlainMesh& m : PlainMeshes())
    {
        SCOPED_TRACE(m.name);
        ++seed;
        SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(sdl && ours);
        FillRandom(sdl, seed);
        FillRandom(ours, seed);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl);
        ASSERT_TRUE(renderer);
        // SDL takes the clip rectangle and the vertices relative to the viewport, which is why our
        // side has to shift both further down.
        SDL_RenderSetViewport(renderer, &m.viewport);
        if (m.clip) SDL_RenderSetClipRect(renderer, &kClip);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        const Vertex& first = m.vertices.front();
        ASSERT_EQ(SDL_RenderGeometryRaw(renderer, nullptr, &first.position.x, sizeof(Vertex),
                                        reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex),
                                        nullptr, 0, static_cast<int>(m.vertices.size()), m.indices.data(),
                                        static_cast<int>(m.indices.size()), sizeof(int)),
                  0)
            << SDL_GetError();
        SDL_RenderFlush(renderer);

        // Our target knows no viewport, so the viewport becomes its clip. With viewport {13, 7,
        // 60, 50} the clip moves to {30, 16, 41, 33}, which lies inside it. Even a random viewport
        // of 20 x 20 leaves 3 columns and 11 rows, so the two always meet.
        SDL_Rect area = m.viewport;
        if (m.clip)
        {
            const SDL_Rect clip{kClip.x + m.viewport.x, kClip.y + m.viewport.y, kClip.w, kClip.h};
            SDL_IntersectRect(&m.viewport, &clip, &area);
        }
        const SoftTriangles::Target target{static_cast<std::uint32_t*>(ours->pixels), ours->pitch / 4, kW, kH,
                                           RectInt{area.x, area.y, area.w, area.h}};
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3)
        {
            // The texture size is 0 x 0 since there is no texture; the last two arguments move the
            // vertex from the viewport's coordinates to the frame's.
            const auto corner = [&](std::size_t k)
            {
                return SoftTriangles::Snap(m.vertices[static_cast<std::size_t>(m.indices[i + k])], 0, 0,
                                           m.viewport.x, m.viewport.y);
            };
            // Triangles are drawn in index order, as SDL draws them: where they overlap,
            // see-through colours laid in another order give another pixel.
            SoftTriangles::FillBlended(corner(0), corner(1), corner(2), target);
        }

        const Difference d = Compare(sdl, ours, kW, kH);
        EXPECT_EQ(d.count, 0) << d.first;
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(sdl);
        SDL_FreeSurface(ours);
    }
}

namespace
{

// A plain mesh in the frame's own coordinates, with the expected answer of whether SDL draws it
// all as triangles or takes some pair for one rectangle.
struct PairCase
{
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    bool allTriangles; // what the renderer does: every triangle drawn as one
    bool clip = false;
};

// The default colour is half clear, so a pixel covered twice or missed along a shared edge shows
// in the frame.
Vertex P(float x, float y, Color32 c = {200, 100, 50, 121})
{
    return {{x, y}, c, {}};
}

// The four corners of an upright rectangle, in the order top left, top right, bottom right, bottom left.
std::vector<Vertex> Corners(float x0, float y0, float x1, float y1, Color32 c = {200, 100, 50, 121})
{
    // All four corners share one colour; cases that need a differing corner change it afterwards.
    return {P(x0, y0, c), P(x1, y0, c), P(x1, y1, c), P(x0, y1, c)};
}

std::vector<PairCase> PairCases()
{
    std::vector<PairCase> cases;
    // Split along the diagonal that runs down to the right, in every winding and order of corners the
    // renderer was seen to fill as one rectangle.
    for (const std::vector<int>& order : std::vector<std::vector<int>>{{0, 1, 2, 0, 2, 3},
                                                                       {0, 2, 1, 0, 3, 2},
                                                                       {2, 1, 0, 3, 2, 0},
                                                                       {0, 2, 3, 1, 2, 0},
                                                                       {2, 3, 0, 0, 1, 2}})
        cases.push_back({"split down to the right, order " + std::to_string(order[0]) +
                             std::to_string(order[1]) + std::to_string(order[2]) + std::to_string(order[3]) +
                             std::to_string(order[4]) + std::to_string(order[5]),
                         Corners(5, 5, 40, 30), order, false});
    // Corners between pixels are still taken as a rectangle, so whole coordinates are not what
    // decides it.
    cases.push_back({"split down to the right, sub-pixel corners",
                     Corners(5.3f, 5.6f, 40.7f, 30.2f),
                     {0, 1, 2, 0, 2, 3},
                     false});
    // The other diagonal is never a rectangle to it: drawn as triangles, as a quad built from the bottom left
    // corner is.
    for (const std::vector<int>& order :
         std::vector<std::vector<int>>{{1, 2, 3, 1, 3, 0}, {3, 0, 1, 1, 2, 3}, {0, 1, 3, 1, 2, 3}})
        cases.push_back({"split up to the right, order " + std::to_string(order[0]) +
                             std::to_string(order[1]) + std::to_string(order[2]) + std::to_string(order[3]) +
                             std::to_string(order[4]) + std::to_string(order[5]),
                         Corners(5.3f, 5.6f, 40.7f, 30.2f), order, true});
    {
        std::vector<Vertex> v = Corners(5, 5, 40, 30);
        // The place of the corners is unchanged; the colour alone turns the rectangle into two
        // triangles. The next case does the same with a single step of alpha, 122 against 121.
        v[1].color = {10, 200, 30, 100};
        cases.push_back({"a corner of another colour", v, {0, 1, 2, 0, 2, 3}, true});
        v = Corners(5, 5, 40, 30);
        v[3].color.a = 122;
        cases.push_back({"a corner of another alpha", v, {0, 1, 2, 0, 2, 3}, true});
        v = Corners(5, 5, 40, 30);
        v[1].position.x = 40.25f;
        cases.push_back({"nearly a rectangle", v, {0, 1, 2, 0, 2, 3}, true});
        v = Corners(5, 5, 40, 30);
        // The comparison of places has no tolerance: a thousandth of a pixel on one corner is
        // enough to have triangles drawn.
        v[2].position.y = 30.001f;
        cases.push_back({"nearly a rectangle by a thousandth", v, {0, 1, 2, 0, 2, 3}, true});
        // The same places under other indices share no corner.
        v = Corners(5, 5, 40, 30);
        // Vertices 4 and 5 repeat the places and colours of 0 and 2, so {0, 1, 2} and {4, 5, 3}
        // cover the same rectangle as before. Sharing is judged by index, and here no index is
        // common to both.
        v.push_back(v[0]);
        v.push_back(v[2]);
        cases.push_back({"corners repeated under other indices", v, {0, 1, 2, 4, 5, 3}, true});
        v = Corners(5, 5, 40, 30);
        v.push_back(P(60, 5));
        cases.push_back({"sharing an edge, not a rectangle", v, {0, 1, 2, 1, 4, 2}, true});
        // Both triangles have the top edge 0-1 in common and lie below it, so they overlap and
        // leave part of the rectangle bare.
        cases.push_back({"two halves on one side", Corners(5, 5, 40, 30), {0, 1, 2, 0, 1, 3}, true});
        cases.push_back({"the same triangle twice", Corners(5, 5, 40, 30), {0, 1, 2, 1, 2, 0}, true});
        // A right triangle sharing one of its short sides: the renderer fills the second one's rectangle.
        v = Corners(5, 5, 40, 30);
        v.push_back(P(20, 20));
        // The triangles share side 3-2, the bottom edge, which is not the diagonal of the second
        // one. The expected answer is that a rectangle is filled even so, which a check of
        // geometry alone would get wrong.
        cases.push_back({"sharing a short side", v, {3, 2, 4, 0, 2, 3}, false});
        // Index 0 stands twice in the first triangle. This is the entry for which the test expects
        // PlanPlainMesh to give no plan.
        cases.push_back(
            {"a corner repeated in a triangle", Corners(5, 5, 40, 30), {0, 1, 0, 0, 2, 1}, false});
        // A rectangle after a lone triangle: pairs are weighed one triangle on.
        v = Corners(5, 5, 40, 30);
        v.push_back(P(50, 40));
        // The first two triangles do not make a rectangle but the second and third do. Stepping
        // two triangles at a time after a miss would pass over that pair.
        cases.push_back({"a rectangle one triangle on", v, {4, 1, 2, 0, 1, 2, 0, 2, 3}, false});
        cases.push_back({"split up to the right, over the frame's edges and clipped",
                         Corners(-20.5f, -10.25f, 110.5f, 95.75f),
                         {1, 2, 3, 1, 3, 0},
                         true,
                         true});
    }
    return cases;
}

// Shapes as the interface builds them, shaded down the rows as its panels are, at sizes that give pills and
// circles (arcs meeting at a point), corners and straight sides.
std::vector<PairCase> ShippedShapes()
{
    std::vector<PairCase> shapes;
    // Colour follows y alone, so corners on one row match and corners on different rows may not.
    // At y = 20 red is 60 and alpha 89; from y = 40 down alpha is 255, so a shape reaching across
    // that line has both.
    const auto shade = [](std::vector<Vertex>& v)
    {
        for (Vertex& p : v)
            p.color = {static_cast<std::uint8_t>(40 + static_cast<int>(p.position.y) % 200), 90, 200,
                       static_cast<std::uint8_t>(p.position.y < 40 ? 89 : 255)};
    };
    // Builds a shape, shades it if asked, and then works out its flag. The shading has to come
    // first, since colours take part in whether a pair is a rectangle. The flag is computed by
    // PlainMeshAllTriangles itself, so for shapes the pixel comparison carries the proof.
    const auto add = [&](std::string name, auto build, bool shaded)
    {
        PairCase c{std::move(name), {}, {}, true};
        build(c.vertices, c.indices);
        if (shaded) shade(c.vertices);
        c.allTriangles = SoftTriangles::PlainMeshAllTriangles(c.vertices, c.indices);
        shapes.push_back(std::move(c));
    };
    const Color32 soft{250, 240, 200, 140};
    for (const bool shaded : {false, true})
    {
        // The suffix keeps a shape's plain name as its prefix, which the closing loop of the pairs
        // test matches on.
        const std::string s = shaded ? ", shaded" : "";
        add(
            "rounded panel" + s,
            [&](auto& v, auto& i) {
                ShapeBuilder::AppendRoundedRect(v, i, {6.5f, 4.5f, 80, 60}, 12, soft);
            },
            shaded);
        add(
            "pill" + s,
            [&](auto& v, auto& i) {
                ShapeBuilder::AppendRoundedRect(v, i, {4, 20, 88, 37.5f}, 40, soft);
            },
            shaded);
        add(
            "circle" + s,
            [&](auto& v, auto& i) {
                ShapeBuilder::AppendRoundedRect(v, i, {20, 10, 50, 50}, 25, soft);
            },
            shaded);
        add(
            "panel outline" + s,
            [&](auto& v, auto& i) {
                ShapeBuilder::AppendRoundedRectOutline(v, i, {6.5f, 4.5f, 80, 60}, 12, 3, soft);
            },
            shaded);
        add(
            "pill outline" + s,
            [&](auto& v, auto& i) {
                ShapeBuilder::AppendRoundedRectOutline(v, i, {4, 20, 88, 37.5f}, 40, 2.5f, soft);
            },
            shaded);
        add(
            "outline of sharp corners" + s,
            [&](auto& v, auto& i) {
                ShapeBuilder::AppendRoundedRectOutline(v, i, {6.5f, 4.5f, 80, 60}, 2, 2, soft);
            },
            shaded);
        add(
            "ellipse" + s,
            [&](auto& v, auto& i) {
                ShapeBuilder::AppendEllipse(v, i, {48, 40}, {30, 20}, soft);
            },
            shaded);
        add(
            "level line" + s,
            [&](auto& v, auto& i) {
                ShapeBuilder::AppendLine(v, i, {10, 30}, {80, 30}, 4, soft);
            },
            shaded);
        add(
            "upright line" + s,
            [&](auto& v, auto& i) {
                ShapeBuilder::AppendLine(v, i, {30, 70}, {30, 10}, 4, soft);
            },
            shaded);
    }
    return shapes;
}

// The frame SDL leaves after drawing the mesh in one call, and, when `perTriangle`, after drawing each
// triangle in a call of its own (so that no pair can be taken together).
std::vector<std::uint32_t> SdlPlain(const PairCase& c, std::uint32_t seed, bool perTriangle)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    FillRandom(s, seed);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (c.clip) SDL_RenderSetClipRect(r, &kClip);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    const Vertex& first = c.vertices.front();
    // Each call passes the whole vertex array, so a slice of three indices can be drawn without
    // renumbering.
    const auto draw = [&](const int* indices, std::size_t count)
    {
        SDL_RenderGeometryRaw(r, nullptr, &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), nullptr, 0,
                              static_cast<int>(c.vertices.size()), indices, static_cast<int>(count),
                              sizeof(int));
    };
    if (perTriangle)
        for (std::size_t i = 0; i + 2 < c.indices.size(); i += 3)
            draw(&c.indices[i], 3);
    else
        draw(c.indices.data(), c.indices.size());
    SDL_RenderFlush(r);
    // Rows are copied one by one because the surface's pitch may be wider than kW pixels, while
    // the returned frame is packed so that two results can be compared index by index.
    std::vector<std::uint32_t> out(static_cast<std::size_t>(kW) * kH);
    for (int y = 0; y < kH; ++y)
        std::memcpy(&out[static_cast<std::size_t>(y) * kW],
                    static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                    kW * 4);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
    return out;
}

// Ours: each triangle drawn as the CPU path draws plain meshes.
std::vector<std::uint32_t> OursPlain(const PairCase& c, std::uint32_t seed)
{
    // The surface serves to have FillRandom lay down the very frame SdlPlain starts from for this
    // seed. The drawing itself happens in the packed copy, so the surface can be freed before it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    FillRandom(s, seed);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(kW) * kH);
    for (int y = 0; y < kH; ++y)
        std::memcpy(&out[static_cast<std::size_t>(y) * kW],
                    static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                    kW * 4);
    SDL_FreeSurface(s);
    std::vector<SoftTriangles::Corner> corners;
    // Collects three corners for each whole triangle, in index order, into one list.
    for (std::size_t i = 0; i + 2 < c.indices.size(); ++i)
        if (i % 3 == 0)
            for (std::size_t k = 0; k < 3; ++k)
                corners.push_back(
                    SoftTriangles::Snap(c.vertices[static_cast<std::size_t>(c.indices[i + k])], 0, 0));
    const RectInt clip = c.clip ? RectInt{kClip.x, kClip.y, kClip.w, kClip.h} : RectInt{0, 0, kW, kH};
    // A null source stands for plain colours, the count is of corners and not triangles, and the
    // last argument asks for blending.
    SoftTriangles::DrawAll(nullptr, corners.data(), corners.size(), {out.data(), kW, kW, kH, clip}, true);
    return out;
}

// Ours as the frame draws a plain mesh it plans: its runs of triangles on the CPU, its rectangles filled by
// the renderer, in order; empty when the mesh has a pair in doubt.
std::vector<std::uint32_t> OursPlanned(const PairCase& c, std::uint32_t seed)
{
    std::vector<SoftTriangles::PlainPiece> pieces;
    // The empty vector is the sign for a mesh that is not planned. Callers must test for it before
    // Differing, which reads as many pixels from its second argument as the first one has.
    if (!SoftTriangles::PlanPlainMesh(c.vertices, c.indices, pieces)) return {};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    FillRandom(s, seed);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (c.clip) SDL_RenderSetClipRect(r, &kClip);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    const RectInt clip = c.clip ? RectInt{kClip.x, kClip.y, kClip.w, kClip.h} : RectInt{0, 0, kW, kH};
    // The pieces are drawn in the plan's order onto one surface, by the CPU and the renderer in
    // turn, since a later piece blends over what an earlier one left.
    for (const SoftTriangles::PlainPiece& piece : pieces)
    {
        if (piece.isRectangle)
        {
            const SoftTriangles::PlainRectangle& q = piece.rectangle;
            // A planned rectangle holds two opposite corners, while SDL wants a corner and a size.
            const SDL_FRect f{q.x0, q.y0, q.x1 - q.x0, q.y1 - q.y0};
            SDL_SetRenderDrawColor(r, q.color.r, q.color.g, q.color.b, q.color.a);
            SDL_RenderFillRectF(r, &f);
            // Without this the fill could still be queued when the CPU draws the next run, and
            // would then land on top of it instead of beneath.
            SDL_RenderFlush(r);
            continue;
        }
        std::vector<SoftTriangles::Corner> corners;
        // begin and end count indices, not triangles, with end left out.
        for (std::size_t i = piece.begin; i < piece.end; ++i)
            corners.push_back(SoftTriangles::Snap(c.vertices[static_cast<std::size_t>(c.indices[i])], 0, 0));
        SoftTriangles::DrawAll(nullptr, corners.data(), corners.size(),
                               {static_cast<std::uint32_t*>(s->pixels), s->pitch / 4, kW, kH, clip}, true);
    }
    std::vector<std::uint32_t> out(static_cast<std::size_t>(kW) * kH);
    for (int y = 0; y < kH; ++y)
        std::memcpy(&out[static_cast<std::size_t>(y) * kW],
                    static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                    kW * 4);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
    return out;
}

// b must be at least as long as a; callers pass whole frames of the same size.
int Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
{
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i] ? 1 : 0;
    return n;
}

} // namespace

// Which pairs of a plain mesh the renderer fills as one rectangle, against the renderer itself: a mesh we
// plan (runs of triangles, rectangles filled between them) must come out of it pixel for pixel as our plan;
// one we take to hold a rectangle must come out otherwise than its triangles drawn one call each (so the
// table's rectangles are real ones).
TEST(Engine_SoftTriangles, PlainPairsAreTakenAsRectanglesExactlyWhereTheRendererTakesThem)
{
    std::uint32_t seed = 100;
    std::vector<PairCase> cases = PairCases();
    // Marks where the table ends and the built shapes begin; the check near the end of the loop
    // applies to the table alone.
    const std::size_t table = cases.size();
    for (PairCase& shape : ShippedShapes())
        cases.push_back(std::move(shape));
    for (std::size_t k = 0; k < cases.size(); ++k)
    {
        const PairCase& c = cases[k];
        SCOPED_TRACE(c.name);
        ++seed;
        const bool all = SoftTriangles::PlainMeshAllTriangles(c.vertices, c.indices);
        EXPECT_EQ(all, c.allTriangles);
        const std::vector<std::uint32_t> sdl = SdlPlain(c, seed, false);
        if (all)
        {
            EXPECT_EQ(Differing(sdl, OursPlain(c, seed)), 0);
        }
        const std::vector<std::uint32_t> planned = OursPlanned(c, seed);
        // Every shape the interface builds is planned; of the table only the repeated corner is in doubt.
        EXPECT_EQ(planned.empty(), c.name == "a corner repeated in a triangle");
        if (planned.empty()) continue;
        EXPECT_EQ(Differing(sdl, planned), 0);
        // Shows that the renderer really did something other than triangles for this entry: drawn
        // one call each, the same triangles must give at least one different pixel. A table entry
        // wrongly marked as holding a rectangle would fail here.
        if (!all && k < table)
        {
            EXPECT_GT(Differing(sdl, SdlPlain(c, seed, true)), 0);
        }
    }
    // Rounded panels, pills and circles are fans whose right angles the renderer does not pair.
    for (const PairCase& shape : ShippedShapes())
    {
        // "pill" is matched whole or with its comma, so that "pill outline" stays out; the other
        // two names are prefixes that take in the shaded forms.
        if (shape.name.find("rounded panel") == 0 || shape.name.find("pill,") == 0 || shape.name == "pill" ||
            shape.name.find("circle") == 0)
        {
            EXPECT_TRUE(shape.allTriangles) << shape.name;
        }
    }
}

// Many small meshes on a grid of few rows and columns, so that right angles, shared sides, repeated places,
// rectangles and near-rectangles are common: every one we plan draws as the renderer draws it.
TEST(Engine_SoftTriangles, PlainMeshesOnAGridDrawAsTheRendererDrawsThem)
{
    Lcg r{4242};
    // The first and last values lie left and right of the 96 pixel frame, so clipped shapes come
    // up often. Heights use the first five values times 0.8, which gives -4.8, 2.4, 14, 32 and
    // 44.2.
    const float grid[] = {-6, 3, 17.5f, 40, 55.25f, 101};
    int compared = 0, rectangles = 0;
    for (int n = 0; n < 4000; ++n)
    {
        PairCase c{"grid " + std::to_string(n), {}, {}, true};
        const int count = r.Int(4, 7);
        const Color32 colours[] = {{200, 100, 50, 121}, {200, 100, 50, 255}, {200, 100, 50, 122}};
        for (int k = 0; k < count; ++k)
            c.vertices.push_back(P(grid[r.Int(0, 5)], grid[r.Int(0, 4)] * 0.8f, colours[r.Int(0, 5) / 4]));
        // Often the first four are the corners of an upright rectangle of one colour.
        const bool corners = r.Int(0, 1) == 0;
        if (corners)
        {
            // Each low side is drawn from values below those of its high side, so the rectangle
            // always has an area and its corners keep the order top left, top right, bottom right,
            // bottom left.
            const float xa = grid[r.Int(0, 2)], xb = grid[r.Int(3, 5)], ya = grid[r.Int(0, 1)] * 0.8f,
                        yb = grid[r.Int(2, 4)] * 0.8f;
            const Color32 one = colours[r.Int(0, 5) / 4];
            const Vertex rect[4] = {P(xa, ya, one), P(xb, ya, one), P(xb, yb, one), P(xa, yb, one)};
            // Each corner is put in place seven times in eight. All four are set in about 59
            // percent of these meshes, and the others are often a rectangle but for one corner.
            // There are at least four vertices, so k is always in range.
            for (int k = 0; k < 4; ++k)
                if (r.Int(0, 7) > 0) c.vertices[static_cast<std::size_t>(k)] = rect[k];
        }
        // Gives a place and colour that already exist a second index, the situation in which two
        // triangles touch but share no corner.
        if (r.Int(0, 2) == 0) c.vertices.push_back(c.vertices[static_cast<std::size_t>(r.Int(0, count - 1))]);
        const int n1 = static_cast<int>(c.vertices.size()) - 1;
        // Counts rounds, not triangles: a round that adds a rectangle's halves appends two.
        for (int t = r.Int(2, 6); t > 0; --t)
        {
            int a = r.Int(0, n1), b = r.Int(0, n1), d = r.Int(0, n1);
            if (corners && r.Int(0, 2) == 0)
            {
                // The rectangle's two halves, split either way, in any order and winding.
                const bool down = r.Int(0, 1) == 0;
                // Split downwards the halves are {0, 1, 2} and {0, 2, 3}; split the other way they
                // are {1, 2, 3} and {1, 3, 0}.
                const int halves[2][3] = {{down ? 0 : 1, 1 + (down ? 0 : 1), down ? 2 : 3},
                                          {down ? 0 : 1, down ? 2 : 3, down ? 3 : 0}};
                // second swaps which half comes first, turn rotates the starting corner and flip
                // reverses the winding. With turn 0 and flip set, positions 0, 1, 2 are read as 0,
                // 2, 1.
                const int second = r.Int(0, 1), turn = r.Int(0, 2), flip = r.Int(0, 1);
                for (int h = 0; h < 2; ++h)
                    for (int k = 0; k < 3; ++k)
                    {
                        const int* half = halves[h ^ second];
                        c.indices.push_back(half[flip ? (3 - (k + turn) % 3) % 3 : (k + turn) % 3]);
                    }
                continue;
            }
            if (!c.indices.empty() && r.Int(0, 3) > 0)
            {
                // Sharing two corners with the triangle before, in any order.
                const int* prev = &c.indices[c.indices.size() - 3];
                const int keep = r.Int(0, 2);
                a = prev[keep];
                // One or two steps on from keep, modulo three, so a and b come from two different
                // places of the triangle before.
                b = prev[(keep + 1 + r.Int(0, 1)) % 3];
            }
            const int turn = r.Int(0, 2);
            const int tri[3] = {a, b, d};
            for (int k = 0; k < 3; ++k)
                c.indices.push_back(tri[(k + turn) % 3]);
        }
        c.clip = n % 7 == 3;
        std::vector<SoftTriangles::PlainPiece> pieces;
        // Meshes in doubt are left out, and the count of those compared is checked after the loop.
        if (!SoftTriangles::PlanPlainMesh(c.vertices, c.indices, pieces)) continue;
        ++compared;
        for (const SoftTriangles::PlainPiece& piece : pieces)
            rectangles += piece.isRectangle ? 1 : 0;
        SCOPED_TRACE(c.name);
        // The background follows from n, so the number in a failing mesh's name is enough to get
        // both the mesh's turn and its frame back.
        const auto seed = static_cast<std::uint32_t>(n);
        ASSERT_EQ(Differing(SdlPlain(c, seed, false), OursPlanned(c, seed)), 0);
        if (SoftTriangles::PlainMeshAllTriangles(c.vertices, c.indices))
        {
            ASSERT_EQ(Differing(SdlPlain(c, seed, false), OursPlain(c, seed)), 0);
        }
    }
    // Keeps the loop from passing with next to nothing compared: a change to the generator or to
    // the planning that leaves few meshes or few rectangles fails here.
    EXPECT_GT(compared, 1000);
    EXPECT_GT(rectangles, 200);
}

// A mesh whose corners all lie at one point (a shape scaled to nothing) leaves the frame as it was, textured
// or not, whatever pairs it makes.
TEST(Engine_SoftTriangles, MeshesAtOnePointDrawNothing)
{
    const std::vector<std::uint8_t> texels = TexturePixels();
    // The texture coordinates differ from corner to corner, so just the positions coincide. This
    // point is also right of the 96 pixel frame, where nothing would show in any case.
    const std::vector<Vertex> point{V(270, 45, 0.1f, 0.9f), V(270, 45, 0.1f, 0.6f), V(270, 45, 0.4f, 0.6f),
                                    V(270, 45, 0.4f, 0.9f)};
    // The same mesh moved to a point inside the frame, where a stray pixel would be seen.
    std::vector<Vertex> atFrame = point;
    for (Vertex& v : atFrame)
        v.position = {30.5f, 20.25f};
    for (const std::vector<Vertex>* mesh : std::vector<const std::vector<Vertex>*>{&point, &atFrame})
        for (const bool textured : {false, true})
            for (const std::vector<int>& indices :
                 std::vector<std::vector<int>>{{0, 1, 2, 2, 3, 0}, {0, 1, 2, 0, 2, 3}, {0, 1, 3, 1, 2, 3}})
            {
                // The shortcut's answer is asserted beside SDL's result, so that the two together
                // show a mesh it accepts can be left undrawn.
                ASSERT_TRUE(SoftTriangles::AllAtOnePoint(*mesh, indices));
                SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
                FillRandom(s, 5);
                // Copies the frame as one block, which holds as long as the surface's rows are
                // exactly kW pixels apart; the memcmp below reads it the same way.
                std::vector<std::uint32_t> before(static_cast<const std::uint32_t*>(s->pixels),
                                                  static_cast<const std::uint32_t*>(s->pixels) + kW * kH);
                SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
                SDL_Texture* t =
                    SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, kTexW, kTexH);
                SDL_UpdateTexture(t, nullptr, texels.data(), kTexW * 4);
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
                const Vertex& first = mesh->front();
                SDL_RenderGeometryRaw(r, textured ? t : nullptr, &first.position.x, sizeof(Vertex),
                                      reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex),
                                      textured ? &first.uv.x : nullptr, sizeof(Vertex),
                                      static_cast<int>(mesh->size()), indices.data(),
                                      static_cast<int>(indices.size()), sizeof(int));
                SDL_RenderFlush(r);
                EXPECT_EQ(std::memcmp(before.data(), s->pixels, before.size() * 4), 0);
                SDL_DestroyTexture(t);
                SDL_DestroyRenderer(r);
                SDL_FreeSurface(s);
            }
    std::vector<Vertex> moved = point;
    // Half a pixel on a single corner is enough to make the answer false.
    moved[3].position.x += 0.5f;
    EXPECT_FALSE(SoftTriangles::AllAtOnePoint(moved, std::vector<int>{0, 1, 2, 2, 3, 0}));
}
