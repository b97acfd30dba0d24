// Offscreen SDL drawing checked pixel by pixel, including the demo scene written to PNG.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/RenderDemo.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/SoftTriangles.h"
#include "engine/render/sdl/SdlRenderBackend.h"

using namespace engine;
using namespace engine::render;

namespace
{

class Engine_SdlRender : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        r = SdlRenderBackend::CreateOffscreen(enginetest::kDemoWidth, enginetest::kDemoHeight, &error);
        ASSERT_TRUE(r) << error;
    }

    std::unique_ptr<SdlRenderBackend> r;
};

bool Near(Color32 a, Color32 b, int tolerance = 3)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

::testing::AssertionResult PixelIs(const Image& img, int x, int y, Color32 want, int tolerance = 3)
{
    const Color32 got = img.At(x, y);
    if (Near(got, want, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << "," << y << ") is " << int(got.r) << "," << int(got.g) << "," << int(got.b)
           << "," << int(got.a) << " want " << int(want.r) << "," << int(want.g) << "," << int(want.b) << ","
           << int(want.a);
}

// The pixels of two frames of one size that are not the same.
int DifferingPixels(const Image& got, const Image& want)
{
    int differing = 0;
    for (int y = 0; y < got.Height(); ++y)
        for (int x = 0; x < got.Width(); ++x)
            differing += got.At(x, y) == want.At(x, y) ? 0 : 1;
    return differing;
}

int CountDiffering(const Image& img, const RectInt& box, Color32 background)
{
    int n = 0;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x)
            if (!Near(img.At(x, y), background, 8)) ++n;
    return n;
}

const Color32 kBackground = Color32::From(enginetest::kDemoBackground);

TEST_F(Engine_SdlRender, DemoSceneDrawsEveryKindAndSavesPng)
{
    const enginetest::DemoLayout at;
    ASSERT_TRUE(enginetest::DrawDemoFrame(*r, at));
    Image frame;
    ASSERT_TRUE(r->ReadLastFrame(frame));
    ASSERT_EQ(frame.Width(), enginetest::kDemoWidth);

    // Filled rectangle: red inside, background just outside.
    EXPECT_TRUE(PixelIs(frame, 40, 30, {255, 0, 0, 255}));
    EXPECT_TRUE(PixelIs(frame, 71, 30, kBackground));
    // Nearest-filtered checker: each texel is a 12-pixel square.
    EXPECT_TRUE(PixelIs(frame, 80 + 6, 10 + 6, {255, 255, 255, 255}));
    EXPECT_TRUE(PixelIs(frame, 80 + 18, 10 + 6, {255, 140, 0, 255}));
    // The quad turned by 45 degrees covers its centre, and not the corner of its unturned box, which
    // lies outside the diamond.
    EXPECT_FALSE(Near(frame.At(190, 35), kBackground, 8));
    EXPECT_TRUE(PixelIs(frame, 190 - 18, 35 - 18, kBackground));
    // The colour triangle mixes its corners near its centroid.
    const Color32 mid = frame.At(60, 103);
    EXPECT_GT(mid.r, 40);
    EXPECT_GT(mid.g, 40);
    EXPECT_GT(mid.b, 40);
    // Filled circle and ring.
    EXPECT_TRUE(PixelIs(frame, 150, 110, {0, 255, 0, 255}));
    EXPECT_TRUE(PixelIs(frame, 150 + 20, 110 - 20, kBackground));
    EXPECT_TRUE(PixelIs(frame, 215, 110, kBackground));
    EXPECT_TRUE(PixelIs(frame, 215 + 23, 110, Color32::From(Color::yellow())));
    // Rounded rectangle: fill in the middle, outline on the edge, corner left open.
    EXPECT_TRUE(PixelIs(frame, 280, 100, {60, 120, 220, 255}));
    EXPECT_TRUE(PixelIs(frame, 280, 80, {255, 255, 255, 255}));
    EXPECT_TRUE(PixelIs(frame, 251, 81, kBackground));
    // Text leaves glyph pixels inside its measured box.
    const FontPtr font = r->LoadFont(enginetest::kDemoFont, 20);
    const Vector2 size = r->MeasureText(*font, "Hello, Quindle!");
    const RectInt textBox{130, 160, static_cast<int>(size.x), static_cast<int>(size.y)};
    EXPECT_GT(CountDiffering(frame, textBox, kBackground), 100);
    // The render target's clear colour and its circle.
    EXPECT_TRUE(PixelIs(frame, 281, 196, {200, 0, 200, 255}));
    EXPECT_TRUE(PixelIs(frame, 296, 211, {255, 255, 255, 255}));

    const std::string path = std::string(QUINDLE_TEST_BINARY_DIR) + "/render_demo.png";
    ASSERT_TRUE(r->SavePNG(path));
    Image back;
    std::string error;
    ASSERT_TRUE(Image::LoadFile(path, back, &error)) << error;
    ASSERT_EQ(back.Width(), frame.Width());
    ASSERT_EQ(back.Height(), frame.Height());
    EXPECT_TRUE(std::equal(back.Pixels().begin(), back.Pixels().end(), frame.Pixels().begin()));
}

TEST_F(Engine_SdlRender, BlendModesCombineAsNamed)
{
    r->BeginFrame(Color::FromBytes(0, 0, 200));
    r->FillRect({0, 0, 10, 10}, Color::red().WithAlpha(0.5f), BlendMode::Alpha);
    r->FillRect({10, 0, 10, 10}, Color::FromBytes(100, 0, 0), BlendMode::Additive);
    r->FillRect({20, 0, 10, 10}, Color::FromBytes(128, 128, 128), BlendMode::Modulate);
    r->FillRect({30, 0, 10, 10}, Color::red().WithAlpha(0.0f), BlendMode::None);
    r->EndFrame();
    Image f;
    ASSERT_TRUE(r->ReadLastFrame(f));
    EXPECT_TRUE(PixelIs(f, 5, 5, {128, 0, 100, 255}, 4));
    EXPECT_TRUE(PixelIs(f, 15, 5, {100, 0, 200, 255}));
    EXPECT_TRUE(PixelIs(f, 25, 5, {0, 0, 100, 255}, 4));
    EXPECT_TRUE(PixelIs(f, 35, 5, {255, 0, 0, 0}));
}

TEST_F(Engine_SdlRender, TintMultipliesTextureAndSourceRectPicksTexels)
{
    Image img(2, 1);
    img.Set(0, 0, {255, 255, 255, 255});
    img.Set(1, 0, {0, 255, 0, 255});
    const TexturePtr tex = r->CreateTexture(img, {TextureFilter::Nearest});
    ASSERT_TRUE(tex);
    r->BeginFrame(Color::black());
    r->DrawTexturedQuad(*tex, {0, 0, 1, 1}, Quad::FromRect({0, 0, 20, 20}), Color::FromBytes(255, 0, 0));
    r->DrawTexturedQuad(*tex, {1, 0, 1, 1}, Quad::FromRect({20, 0, 20, 20}));
    // A negative source width mirrors: the left half of the destination shows the right texel.
    r->DrawTexturedQuad(*tex, {2, 0, -2, 1}, Quad::FromRect({40, 0, 20, 20}));
    r->EndFrame();
    Image f;
    ASSERT_TRUE(r->ReadLastFrame(f));
    EXPECT_TRUE(PixelIs(f, 10, 10, {255, 0, 0, 255}));
    EXPECT_TRUE(PixelIs(f, 30, 10, {0, 255, 0, 255}));
    EXPECT_TRUE(PixelIs(f, 44, 10, {0, 255, 0, 255}));
    EXPECT_TRUE(PixelIs(f, 56, 10, {255, 255, 255, 255}));
}

TEST_F(Engine_SdlRender, LargeTexturedTrianglesDrawWithoutCrashing)
{
    // A wide atlas stretched over a tall frame: SDL's software triangles overflow past an area times
    // texture width of 2^28 unless the backend cuts them smaller.
    std::string error;
    auto big = SdlRenderBackend::CreateOffscreen(1080, 1920, &error);
    ASSERT_TRUE(big) << error;
    Image img(1024, 480, {0, 0, 255, 255});
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 512; ++x)
            img.Set(x, y, {255, 0, 0, 255});
    const TexturePtr tex = big->CreateTexture(img, {TextureFilter::Nearest});
    ASSERT_TRUE(tex);
    big->BeginFrame(Color::black());
    // Corners in the order the UI builds quads (bottom left first), which SDL cannot turn into a blit.
    const Color32 white{255, 255, 255, 255};
    const Vertex quad[4] = {{{0, 1920}, white, {0, 1}},
                            {{0, 0}, white, {0, 0}},
                            {{1080, 0}, white, {1, 0}},
                            {{1080, 1920}, white, {1, 1}}};
    const int indices[6] = {0, 1, 2, 2, 3, 0};
    big->DrawGeometry(tex.get(), quad, indices);
    big->EndFrame();
    Image f;
    ASSERT_TRUE(big->ReadLastFrame(f));
    EXPECT_TRUE(PixelIs(f, 100, 100, {255, 0, 0, 255}));
    EXPECT_TRUE(PixelIs(f, 1000, 1800, {0, 0, 255, 255}));
    EXPECT_TRUE(PixelIs(f, 530, 960, {255, 0, 0, 255}));
}

TEST_F(Engine_SdlRender, QuadsSharingAnEdgeMeetWithoutAGap)
{
    // The nine parts of a sliced image under a canvas scale land on fractions of a pixel.
    const TexturePtr tex = r->CreateTexture(Image(4, 4, {255, 255, 255, 255}), {TextureFilter::Nearest});
    ASSERT_TRUE(tex);
    const float xs[4] = {10.3f, 30.7f, 50.4f, 70.6f}, ys[3] = {10.6f, 40.3f, 60.8f};
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    const Color32 white{255, 255, 255, 255};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
        {
            const int a = static_cast<int>(vertices.size());
            vertices.push_back({{xs[x], ys[y]}, white, {0, 0}});
            vertices.push_back({{xs[x], ys[y + 1]}, white, {0, 1}});
            vertices.push_back({{xs[x + 1], ys[y + 1]}, white, {1, 1}});
            vertices.push_back({{xs[x + 1], ys[y]}, white, {1, 0}});
            for (int i : {a, a + 1, a + 2, a + 2, a + 3, a})
                indices.push_back(i);
        }
    r->BeginFrame(Color::black());
    r->DrawGeometry(tex.get(), vertices, indices);
    r->EndFrame();
    Image f;
    ASSERT_TRUE(r->ReadLastFrame(f));
    int uncovered = 0;
    for (int y = 11; y < 60; ++y)
        for (int x = 11; x < 70; ++x)
            if (f.At(x, y).r != 255) ++uncovered;
    EXPECT_EQ(uncovered, 0);
    EXPECT_EQ(f.At(9, 20).r, 0);
    EXPECT_EQ(f.At(71, 20).r, 0);
}

TEST_F(Engine_SdlRender, ClipsNestAndEachTargetKeepsItsOwn)
{
    const TexturePtr target = r->CreateRenderTarget(8, 8);
    ASSERT_TRUE(target);
    r->BeginFrame(Color::black());
    r->PushClip({10, 10, 20, 20});
    r->PushClip({20, 0, 100, 100}); // leaves 20..30 x 10..30
    EXPECT_EQ(r->CurrentClip(), (Rect{20, 10, 10, 20}));
    // A target starts unclipped and its drawing does not disturb the frame's clip.
    ASSERT_TRUE(r->SetRenderTarget(target));
    EXPECT_FALSE(r->CurrentClip());
    r->Clear(Color::blue());
    EXPECT_TRUE(Near(r->ReadPixel(1, 1), {0, 0, 255, 255}));
    ASSERT_TRUE(r->SetRenderTarget(nullptr));
    r->FillRect({0, 0, 100, 100}, Color::white());
    r->PopClip();
    r->PopClip();
    r->PushClip({50, 50, 0, 10}); // empty: nothing draws
    r->FillRect({0, 0, 100, 100}, Color::red());
    r->PopClip();
    r->EndFrame();
    Image f;
    ASSERT_TRUE(r->ReadLastFrame(f));
    EXPECT_TRUE(PixelIs(f, 25, 20, {255, 255, 255, 255}));
    EXPECT_TRUE(PixelIs(f, 15, 20, {0, 0, 0, 255}));
    EXPECT_TRUE(PixelIs(f, 25, 35, {0, 0, 0, 255}));
    EXPECT_TRUE(PixelIs(f, 50, 55, {0, 0, 0, 255}));
}

TEST_F(Engine_SdlRender, LogicalSizeScalesDrawingOntoTheOutput)
{
    r->SetLogicalSize(160, 120); // half of the 320x240 picture
    EXPECT_EQ(r->GetDrawSize(), (Vector2Int{160, 120}));
    r->BeginFrame(Color::black());
    r->FillRect({0, 0, 80, 60}, Color::green());
    r->EndFrame();
    Image f;
    ASSERT_TRUE(r->ReadLastFrame(f));
    EXPECT_EQ(f.Width(), 320);
    EXPECT_TRUE(PixelIs(f, 150, 110, {0, 255, 0, 255}));
    EXPECT_TRUE(PixelIs(f, 170, 130, {0, 0, 0, 255}));
    r->SetLogicalSize(0, 0);
    EXPECT_EQ(r->GetDrawSize(), (Vector2Int{320, 240}));
}

TEST_F(Engine_SdlRender, TextWrapsAlignsAndReusesCachedLines)
{
    const FontPtr font = r->LoadFont(enginetest::kDemoFont, 16);
    ASSERT_TRUE(font);
    EXPECT_EQ(font, r->LoadFont(enginetest::kDemoFont, 16));
    const Vector2 one = r->MeasureText(*font, "one two three four");
    const Vector2 wrapped = r->MeasureText(*font, "one two three four", one.x * 0.6f);
    EXPECT_GT(wrapped.y, one.y * 1.5f);
    EXPECT_LE(wrapped.x, one.x * 0.6f);

    for (int frame = 0; frame < 2; ++frame)
    {
        r->BeginFrame(Color::black());
        r->DrawText(*font, "Right", {300, 10}, {Color::white(), TextAlign::Right});
        r->DrawText(*font, "Right", {300, 40}, {Color::red(), TextAlign::Right});
        r->EndFrame();
    }
    // The second frame, and the second colour, come from the cache.
    EXPECT_EQ(r->GetStats().textCacheMisses, 0);
    EXPECT_EQ(r->GetStats().textCacheHits, 2);
    Image f;
    ASSERT_TRUE(r->ReadLastFrame(f));
    const int w = static_cast<int>(r->MeasureText(*font, "Right").x);
    EXPECT_GT(CountDiffering(f, {300 - w, 10, w, 20}, {0, 0, 0, 255}), 30);
    EXPECT_EQ(CountDiffering(f, {300, 0, 20, 60}, {0, 0, 0, 255}), 0);
    // Red text is red: tinting works on the shared white line.
    bool sawRed = false;
    for (int y = 40; y < 60; ++y)
        for (int x = 300 - w; x < 300; ++x)
            if (f.At(x, y).r > 200 && f.At(x, y).g < 30) sawRed = true;
    EXPECT_TRUE(sawRed);
}

TEST_F(Engine_SdlRender, TextCacheStaysWithinItsBound)
{
    r->SetTextCacheLimits(8, 1u << 20);
    const FontPtr font = r->LoadFont(enginetest::kDemoFont, 12);
    ASSERT_TRUE(font);
    r->BeginFrame(Color::black());
    for (int i = 0; i < 50; ++i)
        r->DrawText(*font, "line " + std::to_string(i), {0, 0});
    r->EndFrame();
    EXPECT_EQ(r->GetTextCache().Count(), 8u);
    EXPECT_EQ(r->GetStats().textCacheMisses, 50);
}

TEST_F(Engine_SdlRender, LoadsTexturesFromPngBytesAndFiles)
{
    Image img(3, 2, {10, 20, 30, 255});
    const std::string path = std::string(QUINDLE_TEST_BINARY_DIR) + "/render_small.png";
    ASSERT_TRUE(img.SavePNG(path));
    const TexturePtr fromFile = r->LoadTexture(path);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->Width(), 3);
    EXPECT_EQ(fromFile->Height(), 2);
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    const TexturePtr fromBytes = r->LoadTexture(bytes, "small.png");
    ASSERT_TRUE(fromBytes);
    // JPEG too; its colours come back close, not exact.
    const std::string jpeg = std::string(QUINDLE_TEST_BINARY_DIR) + "/render_small.jpg";
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(s);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
        ASSERT_EQ(IMG_SaveJPG(s, jpeg.c_str(), 95), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }
    const TexturePtr fromJpeg = r->LoadTexture(jpeg);
    ASSERT_TRUE(fromJpeg);
    EXPECT_EQ(fromJpeg->Width(), 8);

    r->BeginFrame(Color::black());
    r->DrawTexture(*fromBytes, {0, 0, 30, 20});
    r->DrawTexture(*fromJpeg, {40, 0, 16, 8});
    r->EndFrame();
    EXPECT_TRUE(Near(r->ReadPixel(15, 10), {10, 20, 30, 255}));
    EXPECT_TRUE(Near(r->ReadPixel(48, 4), {200, 100, 50, 255}, 8));
}

TEST_F(Engine_SdlRender, BadInputIsRefusedNotFatal)
{
    EXPECT_FALSE(r->LoadTexture("/no/such/file.png"));
    const std::vector<std::uint8_t> junk{1, 2, 3, 4, 5};
    EXPECT_FALSE(r->LoadTexture(junk, "junk.png"));
    EXPECT_FALSE(r->CreateTexture(2, 2, junk));
    EXPECT_FALSE(r->CreateTexture(0, 5, {}));
    EXPECT_FALSE(r->CreateRenderTarget(-1, 4));
    EXPECT_FALSE(r->LoadFont("/no/such/font.ttf", 12));
    EXPECT_FALSE(r->LoadFont(enginetest::kDemoFont, 0));
    EXPECT_FALSE(r->LoadFont("", 12)); // only the null renderer estimates

    Image img(1, 1, {255, 255, 255, 255});
    TexturePtr tex = r->CreateTexture(img);
    ASSERT_TRUE(tex);
    EXPECT_FALSE(r->SetRenderTarget(tex)); // not a render target

    r->BeginFrame(Color::black());
    const Vertex v[3] = {{{0, 0}}, {{10, 0}}, {{0, 10}}};
    const int outside[3] = {0, 1, 7};
    const int partial[2] = {0, 1};
    r->DrawGeometry(nullptr, v, outside);
    r->DrawGeometry(nullptr, v, partial);
    const Vertex nan[3] = {{{NAN, 0}}, {{10, 0}}, {{0, 10}}};
    const int tri[3] = {0, 1, 2};
    r->DrawGeometry(nullptr, nan, tri);
    r->FillRect({0, 0, INFINITY, 4}, Color::red());
    r->DestroyTexture(*tex);
    EXPECT_FALSE(tex->IsValid());
    r->DrawTexture(*tex, {0, 0, 10, 10});
    r->PopClip(); // unmatched
    r->EndFrame();
    EXPECT_EQ(r->GetStats().rejected, 5);
    EXPECT_EQ(r->GetStats().drawCalls, 0);
    EXPECT_TRUE(Near(r->ReadPixel(2, 2), {0, 0, 0, 255}));
}

TEST(Engine_SdlRenderLifetime, HandlesOutliveTheirRenderer)
{
    TexturePtr tex;
    FontPtr font;
    {
        auto r = SdlRenderBackend::CreateOffscreen(16, 16);
        ASSERT_TRUE(r);
        tex = r->CreateTexture(Image(2, 2, {1, 2, 3, 255}));
        font = r->LoadFont(enginetest::kDemoFont, 10);
        ASSERT_TRUE(tex && font);
        EXPECT_TRUE(tex->IsValid());
    }
    // The renderer's pixels are gone with it; the handle says so and is safe to drop later.
    EXPECT_FALSE(tex->IsValid());
    EXPECT_GT(font->MeasureWidth("abc"), 0);
    auto other = SdlRenderBackend::CreateOffscreen(16, 16);
    ASSERT_TRUE(other);
    other->BeginFrame(Color::black());
    other->DrawTexture(*tex, {0, 0, 4, 4}); // another renderer's, and dead: refused
    other->EndFrame();
    EXPECT_EQ(other->GetStats().rejected, 1);
}

TEST(Engine_SdlRenderOffscreen, RefusesSizesItCannotMake)
{
    std::string error;
    EXPECT_FALSE(SdlRenderBackend::CreateOffscreen(0, 10, &error));
    EXPECT_NE(error.find("0x10"), std::string::npos);
}

} // namespace

namespace
{
// What a frame of a shaded mesh, a stretched texture and tinted text looks like, at an offset.
Image DrawRepeatedFrame(SdlRenderBackend& r, const TexturePtr& sprite, const Font& font, float dx)
{
    r.BeginFrame(Color::FromBytes(30, 60, 90));
    const Vertex mesh[4] = {{{10 + dx, 10}, {255, 200, 0, 255}, {}},
                            {{110 + dx, 10}, {255, 200, 0, 255}, {}},
                            {{110 + dx, 90}, {40, 40, 200, 160}, {}},
                            {{10 + dx, 90}, {40, 40, 200, 160}, {}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    r.DrawGeometry(nullptr, mesh, indices);
    r.DrawTexture(*sprite, {20 + dx, 100, 96, 48}, Color::FromBytes(255, 255, 255, 200));
    r.PushClip({0, 150, 200, 12});
    r.DrawText(font, "Cached", {20 + dx, 150}, TextStyle{Color::FromBytes(250, 90, 90)});
    r.PopClip();
    r.EndFrame();
    Image frame;
    r.ReadLastFrame(frame);
    return frame;
}
} // namespace

// Pictures drawn the same way on frames running are copied from a kept copy from the second frame on: the
// frames must look as the first one did, moved by whole pixels too, and clipped as before.
TEST_F(Engine_SdlRender, RepeatedDrawingLooksAsTheFirstFrameDid)
{
    Image gradient(4, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 4; ++x)
            gradient.Set(x, y, {static_cast<std::uint8_t>(y * 16), 90, 200, 255});
    const TexturePtr sprite = r->CreateTexture(gradient);
    const FontPtr font = r->LoadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 20);
    ASSERT_TRUE(sprite && font);
    const Image first = DrawRepeatedFrame(*r, sprite, *font, 0);
    for (int frame = 0; frame < 3; ++frame)
    {
        const Image again = DrawRepeatedFrame(*r, sprite, *font, 0);
        for (int y = 0; y < first.Height(); ++y)
            for (int x = 0; x < first.Width(); ++x)
                ASSERT_TRUE(PixelIs(again, x, y, first.At(x, y), 6)) << "frame " << frame;
    }
    const Image moved = DrawRepeatedFrame(*r, sprite, *font, 7);
    const Image movedAgain = DrawRepeatedFrame(*r, sprite, *font, 7);
    for (int y = 0; y < first.Height(); ++y)
        for (int x = 0; x + 7 < first.Width(); ++x)
        {
            ASSERT_TRUE(PixelIs(moved, x + 7, y, first.At(x, y), 6));
            ASSERT_TRUE(PixelIs(movedAgain, x + 7, y, first.At(x, y), 6));
        }
    // The clip still holds: nothing of the text below its strip.
    EXPECT_TRUE(PixelIs(movedAgain, 30, 165, {30, 60, 90, 255}, 6));
}

// PNG is read by the engine itself: every pixel as written and as SDL_image reads it, and a damaged file
// is an error that names it.
TEST(Engine_ImagePng, ReadsWhatItWritesAsSdlImageDoesAndNamesDamage)
{
    Image img(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            img.Set(x, y,
                    {static_cast<std::uint8_t>(x * 36), static_cast<std::uint8_t>(y * 60), 99,
                     static_cast<std::uint8_t>((x + y) * 25)});
    const std::string path = std::string(QUINDLE_TEST_BINARY_DIR) + "/render_alpha.png";
    ASSERT_TRUE(img.SavePNG(path));
    Image read;
    std::string error;
    ASSERT_TRUE(Image::LoadFile(path, read, &error)) << error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_TRUE(rgba);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
        {
            const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            const Color32 want = img.At(x, y), got = read.At(x, y);
            ASSERT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b && got.a == want.a)
                << x << "," << y;
            ASSERT_TRUE(p[0] == got.r && p[1] == got.g && p[2] == got.b && p[3] == got.a) << x << "," << y;
        }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);

    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bytes.resize(bytes.size() / 2);
    EXPECT_FALSE(Image::Decode(bytes, "half.png", read, &error));
    EXPECT_NE(error.find("half.png"), std::string::npos) << error;
}

namespace
{
// Floors of tiles x tiles textured tiles turned by 30 degrees, as the world camera sees them, each slid by
// its own shift in pixels, drawn in that order.
Image DrawTiltedFloors(SdlRenderBackend& r, const Texture& checker, const std::vector<Vector2>& shifts,
                       int tiles = 4, Color32 tint = {255, 255, 255, 255})
{
    r.BeginFrame(Color::FromBytes(30, 60, 90));
    for (const Vector2 shift : shifts)
    {
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        const float c = std::cos(0.52f), s = std::sin(0.52f);
        const auto at = [&](float x, float y) {
            return Vector2{60 + x * c - y * s, 20 + x * s + y * c} + shift;
        };
        for (int ty = 0; ty < tiles; ++ty)
            for (int tx = 0; tx < tiles; ++tx)
            {
                const int base = static_cast<int>(vertices.size());
                const float x = tx * 16.0f, y = ty * 16.0f;
                vertices.push_back({at(x, y), tint, {0, 0}});
                vertices.push_back({at(x + 16, y), tint, {1, 0}});
                vertices.push_back({at(x + 16, y + 16), tint, {1, 1}});
                vertices.push_back({at(x, y + 16), tint, {0, 1}});
                for (int k : {0, 1, 2, 0, 2, 3})
                    indices.push_back(base + k);
            }
        r.DrawGeometry(&checker, vertices, indices);
    }
    r.EndFrame();
    Image frame;
    r.ReadLastFrame(frame);
    return frame;
}
Image DrawTiltedFloor(SdlRenderBackend& r, const Texture& checker, Vector2 shift, int tiles = 4)
{
    return DrawTiltedFloors(r, checker, {shift}, tiles);
}

// A 16×16 checker of yellow and blue squares of `cell` texels.
Image Checker(int cell)
{
    Image checker(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            checker.Set(x, y,
                        (x / cell + y / cell) % 2 ? Color32{250, 240, 40, 255} : Color32{20, 30, 160, 255});
    return checker;
}
} // namespace

// A tilted textured floor is kept as a picture from its second frame: the frames look as the first one did,
// and a camera that slides by any amount (a cut included) gets the same picture at the nearest whole pixel
// rather than a floor drawn again.
TEST_F(Engine_SdlRender, TiltedTexturedFloorIsKeptAndSlidesByWholePixels)
{
    const TexturePtr texture = r->CreateTexture(Checker(1));
    ASSERT_TRUE(texture);
    const Image first = DrawTiltedFloor(*r, *texture, {0, 0});
    for (int frame = 0; frame < 3; ++frame)
    {
        const Image again = DrawTiltedFloor(*r, *texture, {0, 0});
        for (int y = 0; y < first.Height(); ++y)
            for (int x = 0; x < first.Width(); ++x)
                ASSERT_TRUE(PixelIs(again, x, y, first.At(x, y), 6))
                    << "frame " << frame << " " << x << "," << y;
    }
    // A third of a pixel and more: the checker drawn afresh there would pick other texels.
    const Image slid = DrawTiltedFloor(*r, *texture, {13.3f, -4.4f});
    for (int y = 0; y < first.Height(); ++y)
        for (int x = 0; x < first.Width(); ++x)
        {
            const int fx = x - 13, fy = y + 4;
            if (fx < 0 || fy < 0 || fx >= first.Width() || fy >= first.Height()) continue;
            ASSERT_TRUE(PixelIs(slid, x, y, first.At(fx, fy), 6)) << x << "," << y;
        }
}

// A floor far larger than the view keeps only what is in view and a margin: a camera that slides past it
// gets the floor made again there, whole, as a renderer without any kept picture draws it (but for texels
// picked otherwise along a few checker edges: the rasteriser's rounding follows where it draws).
TEST_F(Engine_SdlRender, LargeFloorIsMadeAgainWhenTheViewLeavesItsPicture)
{
    const TexturePtr texture = r->CreateTexture(Checker(4));
    ASSERT_TRUE(texture);
    for (int frame = 0; frame < 3; ++frame)
        DrawTiltedFloor(*r, *texture, {0, 0}, 40);
    const Color32 background{30, 60, 90, 255};
    for (const Vector2 shift : {Vector2{-200, -300}, Vector2{-150, -500}})
    {
        DrawTiltedFloor(*r, *texture, shift, 40);
        const Image slid = DrawTiltedFloor(*r, *texture, shift, 40);
        auto fresh = SdlRenderBackend::CreateOffscreen(enginetest::kDemoWidth, enginetest::kDemoHeight);
        ASSERT_TRUE(fresh);
        const TexturePtr again = fresh->CreateTexture(Checker(4));
        const Image want = DrawTiltedFloor(*fresh, *again, shift, 40);
        int floor = 0, differing = 0;
        for (int y = 0; y < want.Height(); ++y)
            for (int x = 0; x < want.Width(); ++x)
            {
                if (Near(want.At(x, y), background, 0)) continue;
                ++floor;
                // Inside the floor (not on its edge, which the rasteriser may round either way) nothing
                // is missing.
                bool inside = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        inside = inside && !Near(want.At(x + dx, y + dy), background, 0) && x + dx >= 0 &&
                                 y + dy >= 0 && x + dx < want.Width() && y + dy < want.Height();
                if (inside)
                {
                    ASSERT_FALSE(Near(slid.At(x, y), background, 0)) << "a hole at " << x << "," << y;
                }
                if (!Near(slid.At(x, y), want.At(x, y), 6)) ++differing;
            }
        EXPECT_GT(floor, want.Width() * want.Height() / 2);
        EXPECT_LT(differing, floor / 100) << shift.x;
    }
}

// The same large floor in two places at once, each partly in view, keeps a picture for each: neither takes
// the other's away, so once both are made (a frame makes pictures of a share of its pixels, so the second
// comes a frame later) frames make none, and they look as a renderer that keeps no picture draws them (but
// for texels picked otherwise along a few checker edges).
TEST_F(Engine_SdlRender, OneFloorInTwoPlacesKeepsAPictureForEach)
{
    const TexturePtr texture = r->CreateTexture(Checker(4));
    ASSERT_TRUE(texture);
    const std::vector<Vector2> places{{0, 0}, {-250, -700}};
    DrawTiltedFloors(*r, *texture, places, 40);
    int made = 0;
    for (int frame = 0; frame < 2; ++frame)
    {
        DrawTiltedFloors(*r, *texture, places, 40);
        EXPECT_EQ(r->GetStats().picturesMade, 1) << "frame " << frame;
        made += r->GetStats().picturesMade;
    }
    EXPECT_EQ(made, 2);
    Image kept;
    for (int frame = 0; frame < 3; ++frame)
    {
        kept = DrawTiltedFloors(*r, *texture, places, 40);
        EXPECT_EQ(r->GetStats().picturesMade, 0) << "frame " << frame;
    }
    auto fresh = SdlRenderBackend::CreateOffscreen(enginetest::kDemoWidth, enginetest::kDemoHeight);
    ASSERT_TRUE(fresh);
    const TexturePtr again = fresh->CreateTexture(Checker(4));
    const Image want = DrawTiltedFloors(*fresh, *again, places, 40);
    int differing = 0;
    for (int y = 0; y < want.Height(); ++y)
        for (int x = 0; x < want.Width(); ++x)
            if (!Near(kept.At(x, y), want.At(x, y), 6)) ++differing;
    EXPECT_LT(differing, want.Width() * want.Height() / 100);
}

// A floor's first frame draws everything for the first time: a mesh it draws twice waits for the next frame
// for its picture, which is made then as for any mesh that comes back.
TEST_F(Engine_SdlRender, AMeshDrawnTwiceOnItsFirstFrameHasItsPictureMadeOnTheNext)
{
    const TexturePtr texture = r->CreateTexture(Checker(4));
    ASSERT_TRUE(texture);
    const std::vector<Vector2> places{{0, 0}, {-250, -700}};
    DrawTiltedFloors(*r, *texture, places, 40);
    EXPECT_EQ(r->GetStats().picturesMade, 0);
    DrawTiltedFloors(*r, *texture, places, 40);
    EXPECT_EQ(r->GetStats().picturesMade, 1);
}

// A draw that changes on every frame (a belt's surface while it scrolls) keeps no picture however often it is
// drawn the same way, and looks as it does when kept; once it stands still again it is kept as before.
TEST_F(Engine_SdlRender, AChangingDrawKeepsNoPicture)
{
    const TexturePtr texture = r->CreateTexture(Checker(4));
    ASSERT_TRUE(texture);
    const std::vector<Vector2> place{{0, 0}};
    r->BeginChangingDraw();
    Image changing;
    for (int frame = 0; frame < 3; ++frame)
    {
        changing = DrawTiltedFloors(*r, *texture, place, 40);
        EXPECT_EQ(r->GetStats().picturesMade, 0) << "frame " << frame;
    }
    r->EndChangingDraw();
    EXPECT_FALSE(r->DrawsChanging());
    DrawTiltedFloors(*r, *texture, place, 40);
    const Image kept = DrawTiltedFloors(*r, *texture, place, 40);
    EXPECT_EQ(r->GetStats().picturesMade, 1);
    int differing = 0;
    for (int y = 0; y < kept.Height(); ++y)
        for (int x = 0; x < kept.Width(); ++x)
            if (!Near(kept.At(x, y), changing.At(x, y), 6)) ++differing;
    EXPECT_LT(differing, kept.Width() * kept.Height() / 100);
}

// A level left lets go of the pictures its frames kept: none is held after, the next frames make them anew
// and draw what the kept ones drew. The budget is the renderer's own or the frames a screen asks for.
TEST_F(Engine_SdlRender, PicturesLetGoOfAreMadeAnewAndDrawTheSame)
{
    const TexturePtr texture = r->CreateTexture(Checker(4));
    ASSERT_TRUE(texture);
    const std::vector<Vector2> places{{0, 0}, {-250, -700}};
    Image kept;
    for (int frame = 0; frame < 3; ++frame)
        kept = DrawTiltedFloors(*r, *texture, places, 40);
    const auto held = r->GetArtHeld();
    EXPECT_EQ(held.pictures, 2u);
    EXPECT_GT(held.pictureBytes, 0u);
    // The renderer's own: six frames' pixels, never less than 16 MiB.
    const std::size_t own = std::max(std::size_t{16} << 20, static_cast<std::size_t>(enginetest::kDemoWidth) *
                                                                enginetest::kDemoHeight * 4 * 6);
    EXPECT_EQ(r->PictureBudget(), own);
    r->SetPictureBudgetFrames(8);
    EXPECT_EQ(r->PictureBudget(),
              static_cast<std::size_t>(enginetest::kDemoWidth) * enginetest::kDemoHeight * 4 * 8);
    EXPECT_LE(held.pictureBytes, r->PictureBudget());
    r->SetPictureBudgetFrames(0);
    EXPECT_EQ(r->PictureBudget(), own);

    r->LetGoOfKeptPictures();
    EXPECT_EQ(r->GetArtHeld().pictures, 0u);
    EXPECT_EQ(r->GetArtHeld().pictureBytes, 0u);
    Image again;
    int made = 0;
    for (int frame = 0; frame < 4; ++frame)
    {
        again = DrawTiltedFloors(*r, *texture, places, 40);
        made += r->GetStats().picturesMade;
    }
    EXPECT_GE(made, 2);
    EXPECT_EQ(r->GetStats().picturesMade, 0) << "kept again";
    EXPECT_EQ(r->GetArtHeld().pictures, 2u);
    int differing = 0;
    for (int y = 0; y < kept.Height(); ++y)
        for (int x = 0; x < kept.Width(); ++x)
            if (kept.At(x, y) != again.At(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
}

// A kept mesh drawn again in the same place with other colours is drawn anew, not from the picture it had.
TEST_F(Engine_SdlRender, AKeptMeshWhoseColoursChangeIsDrawnAnew)
{
    const TexturePtr texture = r->CreateTexture(Checker(4));
    ASSERT_TRUE(texture);
    const std::vector<Vector2> place{{0, 0}};
    for (int frame = 0; frame < 3; ++frame)
        DrawTiltedFloors(*r, *texture, place, 40);
    ASSERT_EQ(r->GetStats().picturesMade, 0) << "drawn from its picture";
    const Color32 red{255, 60, 60, 255};
    Image tinted;
    for (int frame = 0; frame < 3; ++frame)
        tinted = DrawTiltedFloors(*r, *texture, place, 40, red);
    auto fresh = SdlRenderBackend::CreateOffscreen(enginetest::kDemoWidth, enginetest::kDemoHeight);
    ASSERT_TRUE(fresh);
    const TexturePtr again = fresh->CreateTexture(Checker(4));
    const Image want = DrawTiltedFloors(*fresh, *again, place, 40, red);
    int differing = 0;
    for (int y = 0; y < want.Height(); ++y)
        for (int x = 0; x < want.Width(); ++x)
            if (!Near(tinted.At(x, y), want.At(x, y), 6)) ++differing;
    EXPECT_LT(differing, want.Width() * want.Height() / 100);
}

// A see-through veil over the whole frame, a hole cut in it, as a guide's mask lays it: once kept, its rows
// of one colour are blended without reading the picture, and every pixel is still the veil over what lay
// below (its colour times its alpha plus the frame's times what is left), the hole left as it was.
// A frame makes pictures of a quarter of its pixels past its first: a veil over most of the frame drawn
// behind a small mesh whose picture is made on every frame (each mesh drawn on two frames running) waits a
// frame, then is made past the share, rather than waiting for a frame that makes no other picture.
TEST_F(Engine_SdlRender, APictureLargerThanAFramesShareIsMadeBehindOnesMadeEveryFrame)
{
    const int w = enginetest::kDemoWidth, h = enginetest::kDemoHeight;
    const auto square = [](std::vector<Vertex>& vertices, std::vector<int>& indices, Rect p, Color32 colour)
    {
        const int n = static_cast<int>(vertices.size());
        for (const Vector2 c :
             {Vector2{p.x, p.y}, Vector2{p.xMax(), p.y}, Vector2{p.xMax(), p.yMax()}, Vector2{p.x, p.yMax()}})
            vertices.push_back({c, colour, {0, 0}});
        for (int k : {0, 1, 2, 2, 3, 0})
            indices.push_back(n + k);
    };
    const auto frame = [&](int k)
    {
        r->BeginFrame(Color::black());
        // The small meshes of this frame and the one before, each a colour of its own.
        for (const int i : {k - 1, k})
        {
            std::vector<Vertex> vertices;
            std::vector<int> indices;
            square(vertices, indices, {10, 10, 30, 30},
                   {static_cast<std::uint8_t>(40 + i * 20), 90, 200, 180});
            r->DrawGeometry(nullptr, vertices, indices);
        }
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        square(vertices, indices, {0, 50, static_cast<float>(w), h - 50.0f}, {200, 120, 40, 150});
        r->DrawGeometry(nullptr, vertices, indices);
        r->EndFrame();
        return r->GetStats().picturesMade;
    };
    // Frame 1 makes the small mesh of frame 0 and turns the veil away; frame 2 makes the veil too.
    const std::vector<int> made{0, 1, 2, 1, 1};
    for (std::size_t k = 0; k < made.size(); ++k)
        EXPECT_EQ(frame(static_cast<int>(k)), made[k]) << "frame " << k;
}

TEST_F(Engine_SdlRender, AKeptVeilOfOneColourBlendsEachPixelAsTheVeilOverTheFrame)
{
    const int w = enginetest::kDemoWidth, h = enginetest::kDemoHeight;
    const Color veil(0.1f, 0.2f, 0.8f, 0.6f);
    const Rect hole{w * 0.3f, h * 0.4f, w * 0.25f, h * 0.2f};
    auto frame = [&]
    {
        r->BeginFrame(Color::black());
        // Stripes underneath, each a colour of its own.
        for (int i = 0; i < 8; ++i)
            r->FillRect({0, h * i / 8.0f, static_cast<float>(w), h / 8.0f},
                        Color(i / 7.0f, 1 - i / 7.0f, (i % 3) / 2.0f, 1), BlendMode::None);
        // The veil: the frame less the hole, as four quads in one mesh.
        const Rect parts[] = {{0, 0, static_cast<float>(w), hole.y},
                              {0, hole.yMax(), static_cast<float>(w), h - hole.yMax()},
                              {0, hole.y, hole.x, hole.height},
                              {hole.xMax(), hole.y, w - hole.xMax(), hole.height}};
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        for (const Rect& p : parts)
        {
            const int n = static_cast<int>(vertices.size());
            for (const Vector2 c : {Vector2{p.x, p.y}, Vector2{p.xMax(), p.y}, Vector2{p.xMax(), p.yMax()},
                                    Vector2{p.x, p.yMax()}})
                vertices.push_back({c, Color32::From(veil), {0, 0}});
            for (int k : {0, 1, 2, 2, 3, 0})
                indices.push_back(n + k);
        }
        r->DrawGeometry(nullptr, vertices, indices);
        r->EndFrame();
        Image out;
        EXPECT_TRUE(r->ReadLastFrame(out));
        return out;
    };
    frame();
    frame();
    const Image kept = frame();
    ASSERT_EQ(r->GetStats().picturesMade, 0) << "drawn from the kept picture";
    const Color32 v = Color32::From(veil);
    int checked = 0;
    for (int y = 2; y < h - 2; y += 7)
        for (int x = 2; x < w - 2; x += 5)
        {
            const bool inHole =
                x > hole.x + 1 && x < hole.xMax() - 1 && y > hole.y + 1 && y < hole.yMax() - 1;
            const bool onEdge =
                !inHole && x > hole.x - 2 && x < hole.xMax() + 2 && y > hole.y - 2 && y < hole.yMax() + 2;
            const int stripe = y * 8 / h;
            if (onEdge || (y * 8) % h < 16 || ((y + 2) * 8) % h < 16) continue; // edges round either way
            const Color under(stripe / 7.0f, 1 - stripe / 7.0f, (stripe % 3) / 2.0f, 1);
            const Color32 u = Color32::From(under);
            const auto over = [&](int s, int d) { return (s * v.a + d * (255 - v.a) + 127) / 255; };
            const Color32 want = inHole ? u
                                        : Color32{static_cast<std::uint8_t>(over(v.r, u.r)),
                                                  static_cast<std::uint8_t>(over(v.g, u.g)),
                                                  static_cast<std::uint8_t>(over(v.b, u.b)), 255};
            ASSERT_TRUE(PixelIs(kept, x, y, want, 2)) << (inHole ? "in the hole" : "under the veil");
            ++checked;
        }
    EXPECT_GT(checked, 1000);
}

// A mesh of plain colours that are all fully clear, blended over the frame, is what SDL's own renderer leaves
// the frame as it was under: it is not drawn at all (a full-screen one sits over every screen). A mesh with
// one corner that is not clear still draws.
TEST_F(Engine_SdlRender, AMeshOfNoColourBlendedOverTheFrameLeavesItAsItWas)
{
    const int w = enginetest::kDemoWidth, h = enginetest::kDemoHeight;
    const auto mesh = [&](std::uint8_t firstAlpha)
    {
        std::vector<Vertex> v;
        for (const Vector2 c :
             {Vector2{-1, -1}, Vector2{w + 1.0f, -1}, Vector2{w + 1.0f, h + 1.0f}, Vector2{-1, h + 1.0f}})
            v.push_back({c, Color32{200, 40, 90, 0}, {0, 0}});
        v[0].color.a = firstAlpha;
        return v;
    };
    const std::vector<int> indices{0, 1, 2, 2, 3, 0};
    struct Case
    {
        const char* what;
        bool withMesh;
        std::uint8_t firstAlpha;
        BlendMode blend;
    };
    const Case cases[] = {{"no mesh", false, 0, BlendMode::Alpha},
                          {"a clear mesh blended", true, 0, BlendMode::Alpha},
                          {"one corner not clear", true, 255, BlendMode::Alpha}};
    std::vector<Image> frames;
    std::vector<int> draws;
    for (const Case& c : cases)
    {
        r->BeginFrame(Color::black());
        for (int i = 0; i < 8; ++i)
            r->FillRect({0, h * i / 8.0f, static_cast<float>(w), h / 8.0f},
                        Color(i / 7.0f, 1 - i / 7.0f, (i % 3) / 2.0f, 1), BlendMode::None);
        if (c.withMesh) r->DrawGeometry(nullptr, mesh(c.firstAlpha), indices, c.blend);
        r->EndFrame();
        frames.emplace_back();
        ASSERT_TRUE(r->ReadLastFrame(frames.back())) << c.what;
        draws.push_back(r->GetStats().drawCalls);
    }
    const auto same = [](const Image& a, const Image& b)
    { return std::equal(a.Pixels().begin(), a.Pixels().end(), b.Pixels().begin(), b.Pixels().end()); };
    EXPECT_TRUE(same(frames[0], frames[1])) << cases[1].what;
    EXPECT_FALSE(same(frames[0], frames[2])) << cases[2].what;
    EXPECT_EQ(draws[1], draws[0]) << "the clear mesh is not drawn";
    EXPECT_EQ(draws[2], draws[0] + 1);

    // SDL's own software renderer, given the same clear mesh over the same kind of frame, changes no byte.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    auto* px = static_cast<std::uint32_t*>(surface->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[y * surface->pitch / 4 + x] =
                0xff000000u | ((static_cast<std::uint32_t>(x) * 2654435761u >> 8) ^
                               (static_cast<std::uint32_t>(y) * 40503u));
    const std::vector<std::uint8_t> before(static_cast<const std::uint8_t*>(surface->pixels),
                                           static_cast<const std::uint8_t*>(surface->pixels) +
                                               static_cast<std::size_t>(surface->pitch) * h);
    const std::vector<Vertex> clear = mesh(0);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    ASSERT_EQ(SDL_RenderGeometryRaw(sdl, nullptr, &clear.front().position.x, sizeof(Vertex),
                                    reinterpret_cast<const SDL_Color*>(&clear.front().color), sizeof(Vertex),
                                    nullptr, 0, static_cast<int>(clear.size()), indices.data(),
                                    static_cast<int>(indices.size()), sizeof(int)),
              0);
    SDL_RenderFlush(sdl);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), static_cast<const std::uint8_t*>(surface->pixels)));
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

// A texture updated in part shows its new pixels at once wherever it is drawn: 1:1, and stretched, which the
// software renderer keeps as a picture of the drawn size after two frames alike. Updates that do not fit are
// refused and change nothing.
namespace
{
void ExpectUpdatedPixelsShow(RenderBackend& r)
{
    TextureOptions streaming;
    streaming.filter = TextureFilter::Nearest;
    streaming.streaming = true;
    const TexturePtr tex = r.CreateTexture(Image(8, 8, {255, 0, 0, 255}), streaming, "updated");
    ASSERT_TRUE(tex);
    const auto draw = [&]
    {
        r.BeginFrame(Color::black());
        r.DrawTexture(*tex, {0, 0, 8, 8});
        r.DrawTexture(*tex, {16, 0, 32, 32});
        r.EndFrame();
        Image f;
        EXPECT_TRUE(r.ReadLastFrame(f));
        return f;
    };
    for (int frame = 0; frame < 3; ++frame)
        draw();
    std::vector<std::uint8_t> rgba(4 * 2 * 4, 0); // 4 x 2 blue pixels
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        rgba[i + 2] = rgba[i + 3] = 255;
    ASSERT_TRUE(r.UpdateTexture(*tex, {4, 2, 4, 2}, rgba));
    for (int frame = 0; frame < 3; ++frame)
    {
        const Image f = draw();
        EXPECT_TRUE(PixelIs(f, 5, 2, {0, 0, 255, 255})) << frame;
        EXPECT_TRUE(PixelIs(f, 5, 5, {255, 0, 0, 255})) << frame;
        EXPECT_TRUE(PixelIs(f, 16 + 22, 10, {0, 0, 255, 255})) << "stretched, frame " << frame;
        EXPECT_TRUE(PixelIs(f, 16 + 6, 10, {255, 0, 0, 255})) << "stretched, frame " << frame;
    }
    // Outside the texture, empty, or with too few bytes: refused.
    EXPECT_FALSE(r.UpdateTexture(*tex, {6, 6, 4, 2}, rgba));
    EXPECT_FALSE(r.UpdateTexture(*tex, {-1, 0, 4, 2}, rgba));
    EXPECT_FALSE(r.UpdateTexture(*tex, {0, 0, 0, 2}, {}));
    EXPECT_FALSE(r.UpdateTexture(*tex, {0, 0, 4, 3}, rgba));
    const TexturePtr target = r.CreateRenderTarget(4, 4);
    if (target)
    {
        EXPECT_FALSE(r.UpdateTexture(*target, {0, 0, 4, 2}, rgba));
    }
    EXPECT_TRUE(PixelIs(draw(), 1, 1, {255, 0, 0, 255}));
}
} // namespace

TEST_F(Engine_SdlRender, AnUpdatedTextureShowsItsNewPixelsWhereverItIsDrawn)
{
    ExpectUpdatedPixelsShow(*r);
}

TEST(Engine_SdlWindowRender, AnUpdatedTextureShowsItsNewPixelsOnAWindowToo)
{
    // SDL's offscreen driver makes real windows without a display, drawn by the window's software renderer.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    {
        WindowOptions options;
        options.width = 64;
        options.height = 48;
        std::string error;
        auto r = SdlRenderBackend::CreateWindowed(options, &error);
        ASSERT_TRUE(r) << error;
        r->SetKeepLastFrame(true);
        ExpectUpdatedPixelsShow(*r);
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

namespace
{
struct ChangingScene
{
    TexturePtr checker, sprite, live, target;
    FontPtr font;
};

// A quad of a texture turned by `angle` about its centre: triangles, not a copy.
void DrawTurned(SdlRenderBackend& r, const Texture& texture, Vector2 centre, float half, float angle)
{
    const float c = std::cos(angle) * half, s = std::sin(angle) * half;
    const Vertex quad[4] = {{centre + Vector2{-c + s, -s - c}, {255, 255, 255, 255}, {0, 0}},
                            {centre + Vector2{c + s, s - c}, {255, 255, 255, 255}, {1, 0}},
                            {centre + Vector2{c - s, s + c}, {255, 255, 255, 255}, {1, 1}},
                            {centre + Vector2{-c - s, -s + c}, {255, 255, 255, 255}, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    r.DrawGeometry(&texture, quad, indices);
}

// One frame of a scene that mostly stays as it was (a tilted floor, a stretched sprite, a shaded mesh, a
// label, a veil) while a sprite walks, a label counts, a patch flashes in additive blending across them,
// a texture turns, a clipped strip and a viewport change; some frames change a texture they drew, read the
// frame or let a texture they drew go before they end.
Image DrawChangingFrame(SdlRenderBackend& r, const ChangingScene& s, int frame)
{
    r.BeginFrame(Color::FromBytes(30, 60, 90));
    {
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        const float c = std::cos(0.52f), sn = std::sin(0.52f);
        const auto at = [&](float x, float y) { return Vector2{60 + x * c - y * sn, 20 + x * sn + y * c}; };
        for (int ty = 0; ty < 4; ++ty)
            for (int tx = 0; tx < 4; ++tx)
            {
                const int base = static_cast<int>(vertices.size());
                const float x = tx * 16.0f, y = ty * 16.0f;
                vertices.push_back({at(x, y), {255, 255, 255, 255}, {0, 0}});
                vertices.push_back({at(x + 16, y), {255, 255, 255, 255}, {1, 0}});
                vertices.push_back({at(x + 16, y + 16), {255, 255, 255, 255}, {1, 1}});
                vertices.push_back({at(x, y + 16), {255, 255, 255, 255}, {0, 1}});
                for (int k : {0, 1, 2, 0, 2, 3})
                    indices.push_back(base + k);
            }
        r.DrawGeometry(s.checker.get(), vertices, indices);
    }
    r.DrawTexture(*s.checker, {200, 20, 90, 60});
    // What is listed so far may be drawn while the rest is listed.
    r.StartDrawingWhatIsListed();
    // A render target is copied stretched by SDL itself.
    r.DrawTexture(*s.target, {3, 147, 77, 53});
    const Vertex mesh[4] = {{{180, 90}, {255, 200, 0, 255}, {}},
                            {{300, 90}, {255, 200, 0, 255}, {}},
                            {{300, 150}, {40, 40, 200, 160}, {}},
                            {{180, 150}, {40, 40, 200, 160}, {}}};
    const int meshIndices[6] = {0, 1, 2, 0, 2, 3};
    r.DrawGeometry(nullptr, mesh, meshIndices);
    r.DrawTexture(*s.sprite, {10.0f + static_cast<float>(frame * 9), 120, 40, 40},
                  Color::FromBytes(255, 255, 255, 220));
    r.DrawText(*s.font, "Floor", {150, 100}, TextStyle{Color::FromBytes(250, 250, 250)});
    r.DrawText(*s.font, std::to_string(frame / 2 * 37), {150, 130}, TextStyle{Color::FromBytes(250, 90, 90)});
    r.FillRect({0, 170, 320, 30}, Color(0, 0, 0, 0.4f));
    r.FillRect({static_cast<float>(frame * 13 % 280), 60, 20, 20}, Color::FromBytes(90, 20, 0),
               BlendMode::Additive);
    r.DrawTexture(*s.sprite, {100, 140, 60, 60}, Color::white(), BlendMode::Additive);
    DrawTurned(r, *s.live, {240, 200}, 20, 0.3f + static_cast<float>(frame % 4) * 0.2f);
    r.PushClip({0, 205, 160, 18});
    r.DrawText(*s.font, "clipped " + std::to_string(frame / 3), {5, 200},
               TextStyle{Color::FromBytes(0, 250, 90)});
    r.PopClip();
    r.SetViewport(RectInt{160, 160, 160, 80});
    r.DrawTexture(*s.sprite, {static_cast<float>(frame % 3 * 10), 10, 30, 30});
    r.SetViewport(std::nullopt);
    if (frame == 5)
    {
        Image other(8, 8, {static_cast<std::uint8_t>(40 * frame), 200, 90, 255});
        r.UpdateTexture(*s.live, other.Pixels());
    }
    if (frame == 7) r.ReadPixel(5, 5);
    if (frame == 9)
    {
        TexturePtr passing = r.CreateTexture(Checker(2));
        DrawTurned(r, *passing, {40, 60}, 25, 0.7f);
        r.DestroyTexture(*passing);
    }
    r.DrawText(*s.font, "over", {20, 130}, TextStyle{Color::FromBytes(255, 255, 0)});
    r.EndFrame();
    Image out;
    r.ReadLastFrame(out);
    return out;
}
} // namespace

// A frame drawn again only where its draws differ from the frame before's gives the very pixels of the
// frame drawn whole, whatever changed: walking sprites, changing labels, draws SDL makes itself over them,
// clips, viewports, a texture changed, read from or let go in the middle of a frame. A frame that changes
// little draws little, and one that changes nothing draws nothing.
TEST(Engine_SdlRenderOffscreen, FramesDrawnAgainWhereTheyChangeAreTheFramesDrawnWhole)
{
    const int w = enginetest::kDemoWidth, h = enginetest::kDemoHeight;
    auto kept = SdlRenderBackend::CreateOffscreen(w, h);
    auto whole = SdlRenderBackend::CreateOffscreen(w, h);
    ASSERT_TRUE(kept && whole);
    whole->SetRedrawChangesOnly(false);
    Image gradient(4, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 4; ++x)
            gradient.Set(x, y, {static_cast<std::uint8_t>(y * 16), 90, 200, 255});
    const auto scene = [&](SdlRenderBackend& r)
    {
        ChangingScene s{r.CreateTexture(Checker(4)), r.CreateTexture(gradient), r.CreateTexture(Checker(1)),
                        r.CreateRenderTarget(13, 11), r.LoadFont(enginetest::kDemoFont, 18)};
        if (!s.target) return s;
        r.BeginFrame(Color::black());
        r.SetRenderTarget(s.target);
        for (int i = 0; i < 13; ++i)
            r.FillRect({static_cast<float>(i), 0, 1, 11},
                       Color::FromBytes(static_cast<std::uint8_t>(i * 19),
                                        static_cast<std::uint8_t>(250 - i * 17), 90),
                       BlendMode::None);
        r.SetRenderTarget(nullptr);
        r.EndFrame();
        return s;
    };
    const ChangingScene a = scene(*kept), b = scene(*whole);
    ASSERT_TRUE(a.checker && a.sprite && a.live && a.target && a.font && b.checker && b.sprite && b.live &&
                b.target && b.font);
    for (int frame = 0; frame < 16; ++frame)
    {
        const Image got = DrawChangingFrame(*kept, a, std::min(frame, 12));
        const Image want = DrawChangingFrame(*whole, b, std::min(frame, 12));
        ASSERT_EQ(got.Pixels().size(), want.Pixels().size());
        const int differing = DifferingPixels(got, want);
        EXPECT_EQ(differing, 0) << "frame " << frame;
        // A draw into the frame between frames.
        if (frame == 11)
            for (SdlRenderBackend* r : {kept.get(), whole.get()})
                r->FillRect({30, 30, 50, 50}, Color::red());
        EXPECT_EQ(whole->LastFramePixelsDrawn(), w * h);
        // The frames after one drawn early in part (the frame read) or drawn into between frames are drawn
        // whole; a texture changed or let go under the frame's triangles is not one of them.
        if (frame >= 2 && frame != 8 && frame != 12 && frame < 13)
        {
            EXPECT_LT(kept->LastFramePixelsDrawn(), w * h * 2 / 3) << "frame " << frame;
        }
    }
    // Frame 12 again and again: once its pictures are kept, nothing.
    EXPECT_EQ(kept->LastFramePixelsDrawn(), 0) << "the same frame again";
}

namespace
{
// Two renderers of one size: one drawing every frame in bands on three helpers (woken however little
// changed), one drawing every frame whole on the calling thread.
std::pair<std::unique_ptr<SdlRenderBackend>, std::unique_ptr<SdlRenderBackend>> BandedAndWhole(int w, int h)
{
    auto banded = SdlRenderBackend::CreateOffscreen(w, h);
    auto whole = SdlRenderBackend::CreateOffscreen(w, h);
    if (banded) banded->SetBandedDrawing(true, 3, 0);
    if (whole)
    {
        whole->SetBandedDrawing(false);
        whole->SetRedrawChangesOnly(false);
    }
    return {std::move(banded), std::move(whole)};
}
} // namespace

// The areas a frame draws again, drawn in bands by helper threads (woken for every frame here, however little
// changed), give the pixels of the frame drawn whole by one thread, on a frame twice the scene's size whose
// first frames are banded from edge to edge.
TEST(Engine_SdlRenderOffscreen, FramesDrawnInBandsByHelpersAreTheFramesDrawnWhole)
{
    const int w = enginetest::kDemoWidth * 2, h = enginetest::kDemoHeight * 2;
    const auto [banded, whole] = BandedAndWhole(w, h);
    ASSERT_TRUE(banded && whole);
    Image gradient(4, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 4; ++x)
            gradient.Set(x, y, {static_cast<std::uint8_t>(y * 16), 90, 200, 255});
    const auto scene = [&](SdlRenderBackend& r)
    {
        return ChangingScene{r.CreateTexture(Checker(4)), r.CreateTexture(gradient),
                             r.CreateTexture(Checker(1)), r.CreateRenderTarget(13, 11),
                             r.LoadFont(enginetest::kDemoFont, 18)};
    };
    const ChangingScene a = scene(*banded), b = scene(*whole);
    ASSERT_TRUE(a.checker && a.sprite && a.live && a.target && a.font && b.checker && b.sprite && b.live &&
                b.target && b.font);
    std::int64_t bandedPixels = 0;
    for (int frame = 0; frame < 14; ++frame)
    {
        const Image got = DrawChangingFrame(*banded, a, frame);
        const Image want = DrawChangingFrame(*whole, b, frame);
        ASSERT_EQ(got.Pixels().size(), want.Pixels().size());
        const int differing = DifferingPixels(got, want);
        EXPECT_EQ(differing, 0) << "frame " << frame;
        EXPECT_EQ(whole->LastFramePixelsBanded(), 0);
        // The first frame, drawn whole, is drawn ahead up to the hint.
        if (frame == 0)
        {
            EXPECT_EQ(banded->LastFrameDrawsDrawnAhead(), 2u);
        }
        EXPECT_EQ(whole->LastFrameDrawsDrawnAhead(), 0u);
        if (frame == 0)
        {
            EXPECT_GT(banded->LastFramePixelsBanded(), w * h / 2);
        }
        bandedPixels += banded->LastFramePixelsBanded();
    }
    EXPECT_GT(bandedPixels, 0);
}

// Art a frame draws that no frame of the last half second drew is read ahead by the band helpers while the
// frame is still being listed; the frame after, drawing the same art, reads none. The frames are those one
// thread draws whole, also when art read ahead is changed and let go before its frame ends (the reading is
// waited for).
TEST(Engine_SdlRenderOffscreen, ArtNewToAFrameIsReadAheadWhileTheFrameIsListed)
{
    const int w = 640, h = 480;
    const auto [banded, whole] = BandedAndWhole(w, h);
    ASSERT_TRUE(banded && whole);
    const auto pattern = [](int shift)
    {
        Image image(320, 320);
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 320; ++x)
                image.Set(x, y,
                          {static_cast<std::uint8_t>(x + shift), static_cast<std::uint8_t>(y * 3),
                           static_cast<std::uint8_t>((x ^ y) + shift),
                           static_cast<std::uint8_t>(x % 7 ? 255 : 90)});
        return image;
    };
    const Image floor = pattern(0), passing = pattern(60), changed = pattern(130);
    const auto frame = [&](SdlRenderBackend& r, const Texture& art, bool withPassing)
    {
        r.BeginFrame(Color::FromBytes(30, 60, 90));
        DrawTurned(r, art, {220, 220}, 170, 0.4f);
        if (withPassing)
        {
            // Drawn, changed under the copy listed, drawn again and let go, all before the frame ends.
            TexturePtr once = r.CreateTexture(passing);
            r.DrawTexture(*once, {300, 40, 300, 200});
            r.UpdateTexture(*once, changed.Pixels());
            r.DrawTexture(*once, {40, 300, 200, 150}, Color::FromBytes(255, 255, 255, 200));
            r.DestroyTexture(*once);
            // More art new to the frame, read ahead after the art let go.
            TexturePtr late = r.CreateTexture(changed);
            DrawTurned(r, *late, {480, 360}, 90, 1.1f);
        }
        r.EndFrame();
        Image out;
        r.ReadLastFrame(out);
        return out;
    };
    const TexturePtr a = banded->CreateTexture(floor), b = whole->CreateTexture(floor);
    ASSERT_TRUE(a && b);
    for (int n = 0; n < 4; ++n)
    {
        const bool withPassing = n != 1;
        const Image got = frame(*banded, *a, withPassing), want = frame(*whole, *b, withPassing);
        const int differing = DifferingPixels(got, want);
        EXPECT_EQ(differing, 0) << "frame " << n;
        if (n == 0)
        {
            EXPECT_GE(banded->LastFrameBytesReadAhead(), std::int64_t{320} * 320 * 4);
        }
        if (n == 1)
        {
            EXPECT_EQ(banded->LastFrameBytesReadAhead(), 0);
        }
        EXPECT_EQ(whole->LastFrameBytesReadAhead(), 0);
    }
}

// Texture copies the CPU draws in the bands (stretched up and down, mirrored, tinted, faded, added, clipped,
// in a viewport, past the frame's edges) give the frame SDL itself draws, frame after frame as they change
// size, and so do the pictures the CPU makes of them once they stay the same.
TEST(Engine_SdlRenderOffscreen, CopiesDrawnByTheCpuAreTheCopiesSdlDraws)
{
    const int w = enginetest::kDemoWidth, h = enginetest::kDemoHeight;
    auto cpu = SdlRenderBackend::CreateOffscreen(w, h);
    auto sdl = SdlRenderBackend::CreateOffscreen(w, h);
    ASSERT_TRUE(cpu && sdl);
    cpu->SetBandedDrawing(true, 3, 0);
    sdl->SetCopiesOnCpu(false);
    // Every kind of alpha and colours that change per texel.
    Image art(23, 17);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 23; ++x)
            art.Set(x, y,
                    {static_cast<std::uint8_t>(x * 11), static_cast<std::uint8_t>(255 - y * 13),
                     static_cast<std::uint8_t>(x * y),
                     static_cast<std::uint8_t>((x + y) % 3 == 0 ? 255 : x * 12)});
    const TexturePtr a = cpu->CreateTexture(art), b = sdl->CreateTexture(art);
    ASSERT_TRUE(a && b);
    const auto frame = [&](SdlRenderBackend& r, const Texture& t, int i)
    {
        r.BeginFrame(Color::FromBytes(30, 60, 90));
        const float grow = static_cast<float>(i * 7);
        r.DrawTexture(t, {10.4f, 12, 60 + grow, 41});
        r.DrawTexturedQuad(t, {23, 0, -23, 17}, Quad::FromRect({100, 30 + grow, 90, 33 - grow / 2}));
        r.DrawTexturedQuad(t, {2, 17, 19, -15}, Quad::FromRect({40, 80, 13 + grow, 70}),
                           Color::FromBytes(240, 200, 80, 230));
        r.DrawTexture(t, {-20, 150 - grow, 80 + grow, 50}, Color::FromBytes(255, 255, 255, 120));
        r.DrawTexture(t, {static_cast<float>(w) - 40, 5, 70 + grow, 45}, Color::white(), BlendMode::Additive);
        r.DrawTexture(t, {200, 140, 11, 8 + grow});
        r.PushClip({150, 60, 70 + grow, 50});
        r.DrawTexture(t, {130, 50, 120, 90 - grow});
        r.DrawTexturedQuad(t, {23, 17, -23, -17}, Quad::FromRect({190, 70, 60, 30 + grow}));
        r.PopClip();
        r.SetViewport(RectInt{160, 150, 150, 80});
        r.DrawTexture(t, {-10, 20, 90, 75 + grow});
        r.SetViewport(std::nullopt);
        r.EndFrame();
        Image out;
        r.ReadLastFrame(out);
        return out;
    };
    // Four frames of copies that change size, then the same frame again: pictures are made of them from the
    // first of those on, a share of the frame's pixels a frame, and drawn once made.
    int onCpu = 9;
    for (int k = 0; k < 8; ++k)
    {
        const int i = std::min(k, 3);
        const Image got = frame(*cpu, *a, i), want = frame(*sdl, *b, i);
        ASSERT_EQ(got.Pixels().size(), want.Pixels().size());
        const int differing = DifferingPixels(got, want);
        EXPECT_EQ(differing, 0) << "frame " << k;
        if (k <= 3)
            EXPECT_EQ(cpu->LastFrameCopiesOnCpu(), 9) << "frame " << k;
        else
            EXPECT_LT(cpu->LastFrameCopiesOnCpu(), std::max(onCpu, 1)) << "frame " << k;
        onCpu = cpu->LastFrameCopiesOnCpu();
        EXPECT_EQ(sdl->LastFrameCopiesOnCpu(), 0);
    }
    EXPECT_EQ(onCpu, 0);
}

// A texture changed in the middle of a frame where none of the frame's draws so far reads it (a glyph put on
// a page of glyphs), or changes none of the texels they read, leaves the frame's list to be drawn at its end:
// the frame is the frame drawn whole, and the next is drawn again only where the texture is drawn. Changed
// where a draw reads it, that draw keeps the texels it read as they were: the pixels are still the same, and
// the next frame is still drawn again only where it changed.
TEST(Engine_SdlRenderOffscreen, ATextureChangedWhereNoDrawReadsItLeavesTheFrameListed)
{
    // Copies the CPU draws keep what they read; those SDL draws itself cannot, and the list is drawn first.
    for (const bool copiesOnCpu : {true, false})
    {
        SCOPED_TRACE(copiesOnCpu ? "copies on the CPU" : "copies by SDL");
        const int w = enginetest::kDemoWidth, h = enginetest::kDemoHeight;
        auto kept = SdlRenderBackend::CreateOffscreen(w, h);
        auto whole = SdlRenderBackend::CreateOffscreen(w, h);
        ASSERT_TRUE(kept && whole);
        kept->SetCopiesOnCpu(copiesOnCpu);
        whole->SetCopiesOnCpu(copiesOnCpu);
        whole->SetRedrawChangesOnly(false);
        Image page(16, 16, {0, 0, 0, 0});
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x)
                page.Set(x, y,
                         {static_cast<std::uint8_t>(x * 15), 200, static_cast<std::uint8_t>(y * 30), 255});
        const TexturePtr a = kept->CreateTexture(page, {.streaming = true});
        const TexturePtr b = whole->CreateTexture(page, {.streaming = true});
        ASSERT_TRUE(a && b);
        const auto keptFont = kept->LoadFont(enginetest::kDemoFont, 18),
                   wholeFont = whole->LoadFont(enginetest::kDemoFont, 18);
        ASSERT_TRUE(keptFont && wholeFont);
        const auto font = [&](SdlRenderBackend& r) { return &r == kept.get() ? keptFont : wholeFont; };
        const auto frame = [&](SdlRenderBackend& r, Texture& t, int i, bool overRead)
        {
            r.BeginFrame(Color::FromBytes(30, 60, 90));
            r.DrawTexturedQuad(t, {0, 0, 16, 8}, Quad::FromRect({10, 10, 64, 32}));
            r.DrawText(*font(r), "page", {120, 20}, TextStyle{Color::FromBytes(250, 250, 250)});
            const Color32 colour{static_cast<std::uint8_t>(250 - i * 20), 40, 90, 255};
            if (i == 2 || i == 3)
            {
                // The whole page sent again, the part drawn from as it was.
                Image again = page;
                for (int y = 8; y < 16; ++y)
                    for (int x = 0; x < 16; ++x)
                        again.Set(x, y, colour);
                r.UpdateTexture(t, RectInt{0, 0, 16, 16}, again.Pixels());
            }
            else
                r.UpdateTexture(t, RectInt{0, overRead ? 4 : 8, 16, 8}, Image(16, 8, colour).Pixels());
            r.DrawTexturedQuad(t, {0, 8, 16, 8}, Quad::FromRect({10, 60, 64, 32}));
            r.FillRect({100, 100, 30, 30}, Color::FromBytes(10, 200, 10));
            r.EndFrame();
            Image out;
            r.ReadLastFrame(out);
            return out;
        };
        for (int i = 0; i < 6; ++i)
        {
            const bool overRead = i == 4;
            const Image got = frame(*kept, *a, i, overRead), want = frame(*whole, *b, i, overRead);
            ASSERT_EQ(got.Pixels().size(), want.Pixels().size());
            const int differing = DifferingPixels(got, want);
            EXPECT_EQ(differing, 0) << "frame " << i;
            if (i >= 1 && copiesOnCpu)
            {
                EXPECT_LT(kept->LastFramePixelsDrawn(), w * h / 4) << "frame " << i;
            }
            // SDL's copy reads the texels it reads when the list is drawn: the list went early, and the
            // rest of each frame as it came, so the next is drawn whole.
            if (i >= 1 && !copiesOnCpu)
            {
                EXPECT_EQ(kept->LastFramePixelsDrawn(), w * h) << "frame " << i;
            }
        }
    }
}

// A kept picture holds only what lies between the first and the last pixel of each row that is not wholly
// clear: a sprite with clear edges (a character's outline), a see-through run and a clear row draws from it
// what its copy drew on the frame before it was kept (to a rounding where it is see-through), blended over
// the frame or replacing it, cut by the frame's edges.
TEST(Engine_SdlRenderOffscreen, KeptPicturesOfSpritesWithClearEdgesDrawWhatTheirCopiesDrew)
{
    const auto sprite = [](bool seeThrough)
    {
        Image image(20, 12, {0, 0, 0, 0});
        for (int y = 0; y < 12; ++y)
        {
            if (y == 5) continue; // a clear row
            const int first = (y * 3) % 7, end = 20 - (y * 5) % 6;
            for (int x = first; x < end; ++x)
                image.Set(x, y,
                          {static_cast<std::uint8_t>(40 + x * 9), static_cast<std::uint8_t>(200 - y * 11),
                           120, 255});
            // A run of one see-through colour, and a lone clear pixel inside the row.
            if (seeThrough)
                for (int x = first; x < std::min(end, first + 6); ++x)
                    image.Set(x, y, {90, 30, 220, 128});
            image.Set((first + end) / 2, y, {0, 0, 0, 0});
        }
        return image;
    };
    struct Case
    {
        BlendMode blend;
        bool seeThrough;
    };
    for (const Case c :
         {Case{BlendMode::Alpha, true}, Case{BlendMode::Alpha, false}, Case{BlendMode::None, false}})
    {
        auto r = SdlRenderBackend::CreateOffscreen(64, 40);
        ASSERT_TRUE(r);
        const TexturePtr texture = r->CreateTexture(sprite(c.seeThrough));
        ASSERT_TRUE(texture);
        const auto frame = [&]
        {
            r->BeginFrame(Color::FromBytes(10, 20, 30));
            for (int i = 0; i < 8; ++i)
                r->FillRect({static_cast<float>(i * 8), 0, 8, 40},
                            Color::FromBytes(static_cast<std::uint8_t>(i * 30), 140, 60));
            // Inside the frame, past its left and top edges, past its right and bottom edges.
            for (const Vector2 at : {Vector2{20, 14}, Vector2{-7, -3}, Vector2{51, 33}})
                r->DrawTexture(*texture, {at.x, at.y, 20, 12}, Color::white(), c.blend);
            r->EndFrame();
            Image out;
            EXPECT_TRUE(r->ReadLastFrame(out));
            return out;
        };
        const Image copied = frame();
        frame();
        ASSERT_EQ(r->GetArtHeld().pictures, 1u);
        const Image kept = frame();
        // Blending a see-through pixel from its premultiplied colour may round a unit the other way.
        int differing = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 64; ++x)
                differing += Near(copied.At(x, y), kept.At(x, y), c.seeThrough ? 1 : 0) ? 0 : 1;
        EXPECT_EQ(differing, 0) << "blend " << static_cast<int>(c.blend) << ", see-through " << c.seeThrough;
    }
}

// A see-through outline with straight sides and corners that collapse to a point (its inner radius naught),
// shaded down its rows, over stripes: the renderer fills some of its pairs as rectangles, which the frame
// fills between runs of triangles drawn on the CPU. Frame after frame it must come out exactly as SDL's own
// renderer draws the same mesh in one call.
TEST_F(Engine_SdlRender, AnOutlineThatHoldsRectanglesDrawsAsTheRendererDrawsIt)
{
    const int w = enginetest::kDemoWidth, h = enginetest::kDemoHeight;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    ShapeBuilder::AppendRoundedRectOutline(vertices, indices, {w * 0.1f + 0.5f, h * 0.2f, w * 0.7f, h * 0.5f},
                                           2, 2, Color32{250, 240, 200, 140});
    ShapeBuilder::AppendRoundedRectOutline(vertices, indices, {w * 0.3f, h * 0.1f, w * 0.4f, h * 0.3f}, 9, 3,
                                           Color32{20, 140, 220, 200});
    for (Vertex& v : vertices)
        if (v.position.y > h * 0.45f) v.color.a = 90;
    std::vector<SoftTriangles::PlainPiece> pieces;
    ASSERT_TRUE(SoftTriangles::PlanPlainMesh(vertices, indices, pieces));
    ASSERT_TRUE(std::any_of(pieces.begin(), pieces.end(), [](const auto& p) { return p.isRectangle; }));
    const auto stripe = [&](int i) { return Color(i / 7.0f, 1 - i / 7.0f, (i % 3) / 2.0f, 1); };

    // SDL alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(s);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(s);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    for (int i = 0; i < 8; ++i)
    {
        const Color32 c = Color32::From(stripe(i));
        const SDL_FRect f{0, h * i / 8.0f, static_cast<float>(w), h / 8.0f};
        SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(sdl, &f);
    }
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometryRaw(sdl, nullptr, &vertices.front().position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&vertices.front().color), sizeof(Vertex),
                          nullptr, 0, static_cast<int>(vertices.size()), indices.data(),
                          static_cast<int>(indices.size()), sizeof(int));
    SDL_RenderFlush(sdl);

    {
        r->BeginFrame(Color::black());
        for (int i = 0; i < 8; ++i)
            r->FillRect({0, h * i / 8.0f, static_cast<float>(w), h / 8.0f}, stripe(i), BlendMode::None);
        r->DrawGeometry(nullptr, vertices, indices);
        r->EndFrame();
        Image out;
        ASSERT_TRUE(r->ReadLastFrame(out));
        int differing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                Uint8 cr, cg, cb, ca;
                SDL_GetRGBA(static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x], s->format,
                            &cr, &cg, &cb, &ca);
                const Color32 got = out.At(x, y);
                if (!(got == Color32{cr, cg, cb, ca}) && differing++ == 0)
                    ADD_FAILURE() << "first at " << x << "," << y;
            }
        EXPECT_EQ(differing, 0);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(s);
}
