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

#include "engine/render/SoftTriangles.h"

using namespace engine;
using namespace engine::render;

namespace
{

constexpr int kW = 96, kH = 80;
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
            p[0] = static_cast<std::uint8_t>(x * 7 + y * 3);
            p[1] = static_cast<std::uint8_t>(255 - x * 5);
            p[2] = static_cast<std::uint8_t>(y * 11);
            const int band = (x + y) % 4;
            p[3] = band == 0 ? 255 : band == 1 ? 0 : band == 2 ? 128 : static_cast<std::uint8_t>(x * 6);
            // A clear block, as round a sprite, and an opaque one.
            if (x >= 26 && y < 12) p[3] = 0;
            if (x < 9 && y >= 15) p[3] = 255;
        }
    return rgba;
}

// A frame that is not one colour, with see-through pixels too, so that blending shows.
void FillBackground(SDL_Surface* s)
{
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            px[y * (s->pitch / 4) + x] = (static_cast<std::uint32_t>((x * 9) % 256) << 24) |
                                         (static_cast<std::uint32_t>(x * 2) << 16) |
                                         (static_cast<std::uint32_t>(y * 3) << 8) | 0x40u;
}

struct Case
{
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool clip = false;
    bool plain = false; // opaque plain colours, no texture
};

Vertex V(float x, float y, float u, float v, Color32 c = {255, 255, 255, 255})
{
    return {{x, y}, c, {u, v}};
}

std::vector<Case> Cases()
{
    const Color32 tint{200, 120, 60, 255}, faded{255, 255, 255, 140};
    std::vector<Case> cases;
    // A tilted quad as a floor tile under the world camera is: two triangles sharing an edge.
    cases.push_back(
        {"tilted quad",
         {V(10.3f, 20.7f, 0, 0), V(60.9f, 5.2f, 1, 0), V(85.4f, 50.6f, 1, 1), V(30.1f, 70.8f, 0, 1)},
         {0, 1, 2, 0, 2, 3}});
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
    cases.push_back({"colours per corner",
                     {V(3, 70, 0, 1, {255, 0, 0, 255}), V(50, 2, 0.5f, 0, {0, 255, 0, 200}),
                      V(93, 66, 1, 1, {0, 0, 255, 90})},
                     {0, 1, 2}});
    // Flat edges along a row and a column, where the top-left rule decides.
    cases.push_back(
        {"flat top and bottom",
         {V(20, 10, 0, 0), V(70, 10, 1, 0), V(45, 60, 0.5f, 1), V(45, 10, 0.5f, 0), V(20, 60, 0, 1)},
         {0, 1, 2, 3, 2, 4}});
    cases.push_back({"off the frame's edges",
                     {V(-30.5f, -12.2f, 0, 0), V(130.8f, 20.1f, 1, 0.3f), V(15.2f, 110.9f, 0.2f, 1)},
                     {0, 1, 2}});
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

const SDL_Rect kClip{17, 9, 41, 33};

// The pixels of a w x h frame where SDL's and ours differ, and the first of them.
struct Difference
{
    int count = 0;
    std::string first;
};
Difference Compare(const SDL_Surface* sdl, const SDL_Surface* ours, int w, int h)
{
    Difference d;
    const auto* a = static_cast<const std::uint32_t*>(sdl->pixels);
    const auto* b = static_cast<const std::uint32_t*>(ours->pixels);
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
    const std::vector<std::uint8_t> texels = TexturePixels();
    for (const Case& c : Cases())
    {
        SCOPED_TRACE(c.name);
        SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(sdl && ours);
        FillBackground(sdl);
        FillBackground(ours);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl);
        ASSERT_TRUE(renderer);
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kTexW, kTexH);
        ASSERT_TRUE(texture);
        SDL_UpdateTexture(texture, nullptr, texels.data(), kTexW * 4);
        SDL_SetTextureBlendMode(texture, c.blend);
        if (c.clip) SDL_RenderSetClipRect(renderer, &kClip);
        SDL_SetRenderDrawBlendMode(renderer, c.blend);
        const Vertex& first = c.vertices.front();
        ASSERT_EQ(SDL_RenderGeometryRaw(renderer, c.plain ? nullptr : texture, &first.position.x,
                                        sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&first.color),
                                        sizeof(Vertex), c.plain ? nullptr : &first.uv.x, sizeof(Vertex),
                                        static_cast<int>(c.vertices.size()), c.indices.data(),
                                        static_cast<int>(c.indices.size()), sizeof(int)),
                  0)
            << SDL_GetError();
        SDL_RenderFlush(renderer);

        // The texels as the renderer's own textures hold them (0xAARRGGBB words) draw the same pixels.
        std::vector<std::uint8_t> argb(texels.size());
        for (std::size_t i = 0; i < texels.size(); i += 4)
        {
            const std::uint32_t word = (std::uint32_t{texels[i + 3]} << 24) |
                                       (std::uint32_t{texels[i]} << 16) |
                                       (std::uint32_t{texels[i + 1]} << 8) | texels[i + 2];
            std::memcpy(&argb[i], &word, 4);
        }
        for (const bool words : {false, true})
        {
            if (c.plain && words) continue;
            SCOPED_TRACE(words ? "from 0xAARRGGBB words" : "from RGBA bytes");
            FillBackground(ours);
            const SoftTriangles::Source source{words ? argb.data() : texels.data(), kTexW * 4, kTexW, kTexH,
                                               words};
            const RectInt clip = c.clip ? RectInt{kClip.x, kClip.y, kClip.w, kClip.h} : RectInt{0, 0, kW, kH};
            const SoftTriangles::Target target{static_cast<std::uint32_t*>(ours->pixels), ours->pitch / 4, kW,
                                               kH, clip};
            for (std::size_t i = 0; i + 2 < c.indices.size(); i += 3)
            {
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
    const auto div = [](std::uint32_t a, std::uint32_t b) { return a * b / 255; };
    for (int y = std::max(rect.y, clip.y); y < std::min(rect.y + rect.height, clip.y + clip.height); ++y)
    {
        const std::int64_t k = 2 * (y - rect.y) + 1, n = 2 * static_cast<std::int64_t>(rect.height);
        const auto mix = [&](std::uint8_t a, std::uint8_t b)
        { return static_cast<std::uint32_t>((a * (n - k) + b * k) / n); };
        const std::uint32_t mr = mix(top.r, bottom.r), mg = mix(top.g, bottom.g), mb = mix(top.b, bottom.b),
                            ma = mix(top.a, bottom.a);
        for (int x = std::max(rect.x, clip.x); x < std::min(rect.x + rect.width, clip.x + clip.width); ++x)
        {
            const int sx = std::clamp(u + x - rect.x, 0, kTexW - 1),
                      sy = std::clamp(v + y - rect.y, 0, kTexH - 1);
            const std::uint8_t* p = &texels[(static_cast<std::size_t>(sy) * kTexW + sx) * 4];
            std::uint32_t r = div(p[0], mr), g = div(p[1], mg), b = div(p[2], mb), a = div(p[3], ma);
            std::uint32_t& out = frame[static_cast<std::size_t>(y) * kW + x];
            if (blend && a == 0) continue;
            if (blend && a < 255)
            {
                r = div(r, a) + div((out >> 16) & 255, 255 - a);
                g = div(g, a) + div((out >> 8) & 255, 255 - a);
                b = div(b, a) + div(out & 255, 255 - a);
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
        int u, v;
        RectInt rect;
        Color32 top, bottom;
        bool blend = true;
        RectInt clip{0, 0, kW, kH};
    };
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
            ours = expected;
            RectInt clip = c.clip;
            clip.width = std::min(clip.x + clip.width, kW) - clip.x;
            clip.height = std::min(clip.y + clip.height, kH) - clip.y;
            ReferencePixelQuad(texels, c.u, c.v, c.rect, c.top, c.bottom, clip, c.blend, expected);
            const auto corner = [&](int dx, int dy)
            {
                return SoftTriangles::Corner{(c.rect.x + dx * c.rect.width) * 2,
                                             (c.rect.y + dy * c.rect.height) * 2, c.u + dx * c.rect.width,
                                             c.v + dy * c.rect.height, dy ? c.bottom : c.top};
            };
            const SoftTriangles::Corner six[6] = {corner(0, 0), corner(1, 0), corner(1, 1),
                                                  corner(0, 0), corner(1, 1), corner(0, 1)};
            ASSERT_TRUE(SoftTriangles::IsPixelQuad(six));
            const SoftTriangles::Source source{words ? argb.data() : texels.data(), kTexW * 4, kTexW, kTexH,
                                               words};
            ASSERT_TRUE(
                SoftTriangles::DrawPixelQuad(source, six, {ours.data(), kW, kW, kH, c.clip}, c.blend));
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
    std::uint32_t s;
    std::uint32_t Next()
    {
        s = s * 1664525u + 1013904223u;
        return s >> 8;
    }
    int Int(int lo, int hi)
    {
        return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo + 1));
    }
    float Float(float lo, float hi)
    {
        return lo + (hi - lo) * static_cast<float>(Next() % 100000) / 100000.0f;
    }
};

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
    const int pick = r.Int(0, 5);
    const int a = pick == 0 ? 255 : pick == 1 ? 0 : pick == 2 ? 1 : pick == 3 ? 254 : r.Int(0, 255);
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
        m.vertices.push_back({{48.3f, 40.6f}, {230, 120, 40, 255}, {}});
        for (int k = 0; k <= 24; ++k)
        {
            const float t = static_cast<float>(k) * 6.2831853f / 24;
            m.vertices.push_back({{48.3f + 40 * std::cos(t), 40.6f + 30 * std::sin(t)},
                                  {230, 120, 40, static_cast<std::uint8_t>(k % 2 ? 89 : 200)},
                                  {}});
        }
        for (int k = 1; k <= 24; ++k)
            m.indices.insert(m.indices.end(), {0, k, k + 1});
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
    for (int n = 0; n < 300; ++n)
    {
        PlainMesh m{"random " + std::to_string(n)};
        const int count = r.Int(3, 7);
        const float reach = n % 10 == 0 ? 160.0f : 110.0f;
        for (int k = 0; k < count; ++k)
            m.vertices.push_back(
                {{r.Float(-reach + 96, reach), r.Float(-reach + 80, reach)}, SeeThrough(r), {}});
        for (int k = 1; k + 1 < count; ++k)
            m.indices.insert(m.indices.end(), {0, k, k + 1});
        m.clip = n % 7 == 3;
        if (n % 5 == 4) m.viewport = {r.Int(-10, 30), r.Int(-10, 30), r.Int(20, 90), r.Int(20, 70)};
        meshes.push_back(m);
    }
    return meshes;
}

// A frame of any colours and alphas.
void FillRandom(SDL_Surface* s, std::uint32_t seed)
{
    Lcg r{seed};
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            px[y * (s->pitch / 4) + x] = (r.Next() << 8) ^ r.Next();
}

} // namespace

TEST(Engine_SoftTriangles, SeeThroughPlainMeshesBlendAsSdlsSoftwareRendererBlendsThem)
{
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
            const auto corner = [&](std::size_t k)
            {
                return SoftTriangles::Snap(m.vertices[static_cast<std::size_t>(m.indices[i + k])], 0, 0,
                                           m.viewport.x, m.viewport.y);
            };
            SoftTriangles::FillBlended(corner(0), corner(1), corner(2), target);
        }

        const Difference d = Compare(sdl, ours, kW, kH);
        EXPECT_EQ(d.count, 0) << d.first;
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(sdl);
        SDL_FreeSurface(ours);
    }
}
