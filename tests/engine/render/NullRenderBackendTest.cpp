// The null renderer: sizes, counts and text placement without drawing anything.
#include <gtest/gtest.h>

#include "engine/render/RenderDemo.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/TextTextureCache.h"
#include "engine/render/null/NullRenderBackend.h"

using namespace engine;
using namespace engine::render;

namespace
{

TEST(Engine_NullRender, KeepsTextureSizesFromPixelsAndFiles)
{
    NullRenderBackend r(400, 300);
    const TexturePtr made = r.CreateTexture(Image(7, 3));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Size(), (Vector2{7, 3}));

    const std::string path = std::string(QUINDLE_TEST_BINARY_DIR) + "/null_size.png";
    ASSERT_TRUE(Image(5, 9, {1, 2, 3, 255}).SavePNG(path));
    const TexturePtr loaded = r.LoadTexture(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width(), 5);
    EXPECT_EQ(loaded->Height(), 9);
    EXPECT_FALSE(r.LoadTexture("/no/such.png"));

    const TexturePtr target = r.CreateRenderTarget(16, 8);
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->IsRenderTarget());
    EXPECT_TRUE(r.SetRenderTarget(target));
    EXPECT_EQ(r.ReadPixel(3, 3), (Color32{0, 0, 0, 0}));
    Image part;
    EXPECT_TRUE(r.ReadPixels(part));
    EXPECT_EQ(part.Width(), 16); // the target's size, not the frame's
    r.SetRenderTarget(nullptr);
}

TEST(Engine_NullRender, HandlesOutliveTheirRenderer)
{
    // The world's atlas and the board's pooled pieces keep their sprites past the renderer of one test or
    // one run; a handle must tell its renderer is gone rather than lead back to it.
    TexturePtr made, target;
    {
        NullRenderBackend r(16, 16);
        made = r.CreateTexture(Image(2, 2, {1, 2, 3, 255}));
        target = r.CreateRenderTarget(4, 4);
        ASSERT_TRUE(made && target);
        EXPECT_TRUE(made->IsValid());
    }
    EXPECT_FALSE(made->IsValid());
    EXPECT_FALSE(target->IsValid());
    NullRenderBackend other(16, 16);
    EXPECT_FALSE(other.LetGoOfPixels(*made));
    other.DestroyTexture(*made); // another renderer's, and dead: nothing happens
}

TEST(Engine_NullRender, CountsTheDemoFrameAndReadsBlank)
{
    NullRenderBackend r(enginetest::kDemoWidth, enginetest::kDemoHeight);
    ASSERT_TRUE(enginetest::DrawDemoFrame(r));
    const RenderStats& s = r.GetStats();
    EXPECT_EQ(s.rects, 1 + 4); // the red rectangle and the frame's outline
    EXPECT_EQ(s.quads, 3);     // sprite, turned sprite, badge
    EXPECT_EQ(s.texts, 2);
    EXPECT_EQ(s.rejected, 0);
    EXPECT_GT(s.triangles, 100);
    Image frame;
    ASSERT_TRUE(r.ReadLastFrame(frame));
    EXPECT_EQ(frame.Width(), enginetest::kDemoWidth);
    EXPECT_EQ(frame.At(40, 30), (Color32{0, 0, 0, 0}));
    EXPECT_TRUE(r.SavePNG(std::string(QUINDLE_TEST_BINARY_DIR) + "/null_frame.png"));
}

TEST(Engine_NullRender, TextPlacementFollowsAlignmentAndWrap)
{
    NullRenderBackend r;
    const FontPtr font = r.LoadFont("", 20); // estimate: 10 px a code point, 24 px a line
    ASSERT_TRUE(font);
    EXPECT_FALSE(font->HasRealMetrics());
    EXPECT_EQ(r.MeasureText(*font, "abcd"), (Vector2{40, 24}));

    r.BeginFrame(Color::black());
    r.DrawText(*font, "ab", {100, 0}, {Color::white(), TextAlign::Center});
    r.DrawText(*font, "ab", {100, 0}, {Color::white(), TextAlign::Right});
    r.DrawText(*font, "aa bbbb", {0, 50}, {Color::red(), TextAlign::Right, 60});
    r.EndFrame();
    const auto& lines = r.DrawnLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].position, (Vector2{90, 0}));
    EXPECT_EQ(lines[1].position, (Vector2{80, 0}));
    EXPECT_EQ(lines[2].text, "aa");
    EXPECT_EQ(lines[2].position, (Vector2{40, 50}));
    EXPECT_EQ(lines[3].text, "bbbb");
    EXPECT_EQ(lines[3].position, (Vector2{20, 74}));
    EXPECT_EQ(lines[3].color, (Color32{255, 0, 0, 255}));
}

TEST(Engine_NullRender, MeasuresWithTheRealFontWhenGivenOne)
{
    NullRenderBackend null;
    auto sdl = std::string(enginetest::kDemoFont);
    const FontPtr font = null.LoadFont(sdl, 16);
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->HasRealMetrics());
    const auto direct = Font::Load(sdl, 16);
    ASSERT_TRUE(direct);
    EXPECT_FLOAT_EQ(null.MeasureText(*font, "Coins: 1,250").x, direct->MeasureWidth("Coins: 1,250"));
    EXPECT_FALSE(null.LoadFont("/no/such.ttf", 16)); // a wrong path is still an error
}

TEST(Engine_NullRender, LogicalSizeAndViewportAreKept)
{
    NullRenderBackend r(800, 600);
    EXPECT_EQ(r.GetDrawSize(), (Vector2Int{800, 600}));
    r.SetLogicalSize(1080, 1920);
    EXPECT_EQ(r.GetDrawSize(), (Vector2Int{1080, 1920}));
    r.SetOutputSize(400, 300);
    EXPECT_EQ(r.GetOutputSize(), (Vector2Int{400, 300}));
    r.SetViewport(RectInt{1, 2, 3, 4});
    EXPECT_EQ(r.GetViewport(), (RectInt{1, 2, 3, 4}));
}

// The draws a renderer on the GPU would issue when it batches by texture: a run of one texture and blend
// under one clip is one draw, a text line is a draw of its own, and each change of texture between draws is
// counted.
TEST(Engine_NullRender, CountsBatchesByTextureBlendAndClip)
{
    NullRenderBackend r(200, 200);
    const std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
    const TexturePtr atlas = r.CreateTexture(4, 4, pixels), other = r.CreateTexture(4, 4, pixels);
    ASSERT_TRUE(atlas && other);
    auto font = r.LoadFont("", 12);
    ASSERT_TRUE(font);
    enum Step
    {
        Atlas,
        Other,
        Additive,
        Fill,
        Clip,
        Text
    };
    struct Case
    {
        const char* what;
        std::vector<Step> steps;
        int batches, switches;
    };
    const Case cases[] = {
        {"one atlas", {Atlas, Atlas, Atlas}, 1, 0},
        {"two atlases in turn", {Atlas, Other, Atlas}, 3, 2},
        {"another blend", {Atlas, Additive, Atlas}, 3, 0},
        {"plain fills between", {Atlas, Fill, Fill, Atlas}, 3, 2},
        {"a clip cuts a run", {Atlas, Clip, Atlas}, 2, 0},
        {"text lines apart", {Atlas, Text, Text, Atlas}, 4, 3},
    };
    for (const Case& c : cases)
    {
        r.BeginFrame(Color::black());
        bool clipped = false;
        for (const Step step : c.steps)
            switch (step)
            {
            case Atlas:
            case Other:
            case Additive:
                r.DrawTexture(step == Other ? *other : *atlas, {10, 10, 20, 20}, Color::white(),
                              step == Additive ? BlendMode::Additive : BlendMode::Alpha);
                break;
            case Fill:
                r.FillRect({0, 0, 5, 5}, Color::white());
                break;
            case Clip:
                r.PushClip({0, 0, 100, 100});
                clipped = true;
                break;
            case Text:
                r.DrawText(*font, "line", {0, 0});
                break;
            }
        if (clipped) r.PopClip();
        r.EndFrame();
        EXPECT_EQ(r.GetStats().batches, c.batches) << c.what;
        EXPECT_EQ(r.GetStats().textureSwitches, c.switches) << c.what;
    }
}

TEST(Engine_TextTextureCache, DropsLeastRecentlyUsedPastEitherBound)
{
    NullRenderBackend r;
    TextTextureCache cache(3, 1000);
    auto tex = [&](int w) { return r.CreateTexture(Image(w, 1)); };
    cache.Insert(1, "a", tex(10));
    cache.Insert(1, "b", tex(10));
    cache.Insert(2, "a", tex(10));   // same text, other font: its own entry
    EXPECT_TRUE(cache.Find(1, "a")); // now the most recent
    cache.Insert(1, "c", tex(10));   // evicts "b"
    EXPECT_TRUE(cache.Find(1, "a"));
    EXPECT_FALSE(cache.Find(1, "b"));
    EXPECT_TRUE(cache.Find(2, "a"));
    EXPECT_EQ(cache.Count(), 3u);
    EXPECT_EQ(cache.Bytes(), 120u);

    cache.Insert(1, "wide", tex(200)); // 800 bytes: pushes out older entries until within 1000
    EXPECT_LE(cache.Bytes(), 1000u);
    EXPECT_TRUE(cache.Find(1, "wide"));
    cache.Insert(1, "huge", tex(1000)); // alone over the bound, but kept: it is about to be drawn
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_TRUE(cache.Find(1, "huge"));
}

TEST(Engine_ShapeBuilder, ShapesStayInsideTheirBoundsAndIndexTheirOwnVertices)
{
    std::vector<Vertex> v;
    std::vector<int> i;
    ShapeBuilder::AppendEllipse(v, i, {50, 50}, {20, 10}, {});
    ShapeBuilder::AppendEllipseOutline(v, i, {50, 50}, {20, 10}, 3, {});
    ShapeBuilder::AppendRoundedRect(v, i, {10, 10, 80, 80}, 100, {}); // radius clamped to 40
    ShapeBuilder::AppendRoundedRectOutline(v, i, {10, 10, 80, 80}, 2, 5, {});
    ShapeBuilder::AppendLine(v, i, {10, 10}, {90, 90}, 4, {});
    ASSERT_EQ(i.size() % 3, 0u);
    for (const int k : i)
        ASSERT_LT(k, static_cast<int>(v.size()));
    for (const auto& p : v)
    {
        EXPECT_GE(p.position.x, 8.5f);
        EXPECT_LE(p.position.x, 91.5f);
    }
    // Degenerate input adds nothing.
    const auto before = v.size();
    ShapeBuilder::AppendEllipse(v, i, {0, 0}, {0, 5}, {});
    ShapeBuilder::AppendLine(v, i, {1, 1}, {1, 1}, 3, {});
    ShapeBuilder::AppendRoundedRect(v, i, {0, 0, -5, 5}, 1, {});
    EXPECT_EQ(v.size(), before);
    EXPECT_GT(ShapeBuilder::SegmentsFor(200), ShapeBuilder::SegmentsFor(5));
}

} // namespace
