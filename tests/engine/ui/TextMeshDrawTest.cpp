// Outlined gradient titles drawn by the software renderer frame after frame: the first frame, the frames
// that draw the title from a kept picture, and a title whose glyph page grew meanwhile all look the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/ModifiedShadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGradientColor.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"

using namespace engine;
using namespace engine::ui;

namespace
{
class Engine_TextMeshDraw : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Screen::SetSize(kWidth, kHeight);
        // A fresh glyph page: the title's first mesh is built while the page grows under it.
        FontLibrary::Clear();
        renderer = render::SdlRenderBackend::CreateOffscreen(kWidth, kHeight);
        ASSERT_NE(renderer, nullptr);
        GameObject* canvas = CreateRootCanvas("canvas");
        GameObject* go = CreateUIObject("title", &canvas->GetTransform());
        RectOf(go).SetSizeDelta({1000, 400});
        title = &go->AddComponent<Text>();
        title->text = "Quindle";
        title->fontStyle = FontStyle::Bold;
        title->fontSize = 300;
        title->alignment = TextAnchor::MiddleCenter;
        auto& gradient = go->AddComponent<TextGradientColor>();
        gradient.gradientColor.SetKeys({{Color::white(), 0}, {Color::FromBytes(255, 214, 120), 1}},
                                       {{1, 0}, {1, 1}});
        auto& rim = go->AddComponent<Outline8>();
        rim.SetEffectColor(Color::FromBytes(20, 60, 150, 235));
        rim.SetEffectDistance({10, 10});
    }
    void TearDown() override { FontLibrary::Clear(); }
    render::Image Frame()
    {
        renderer->BeginFrame(Color::FromBytes(60, 140, 220));
        UISystem::Draw(*renderer);
        renderer->EndFrame();
        render::Image frame;
        renderer->ReadLastFrame(frame);
        return frame;
    }
    // An outlined label under the title, drawn as a mesh, `y` above the title's middle, in a box of `box`.
    Text* Label(const char* name, const char* text, float y, int fontSize = 30, Vector2 box = {1000, 60})
    {
        GameObject* go = CreateUIObject(name, &title->GetTransform());
        RectOf(go).SetSizeDelta(box);
        RectOf(go).SetAnchoredPosition({0, y});
        auto& t = go->AddComponent<Text>();
        t.text = text;
        t.fontSize = fontSize;
        t.alignment = TextAnchor::MiddleCenter;
        go->AddComponent<Outline8>().SetEffectColor(Color(0, 0, 0, 0));
        return &t;
    }
    // Pixels of `a` that `b` has nowhere within `slack` pixels of the same place.
    static int Differing(const render::Image& a, const render::Image& b, int slack = 0)
    {
        auto near = [](render::Color32 p, render::Color32 q)
        { return std::abs(p.r - q.r) <= 6 && std::abs(p.g - q.g) <= 6 && std::abs(p.b - q.b) <= 6; };
        int n = 0;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
            {
                bool found = false;
                for (int dy = -slack; dy <= slack && !found; ++dy)
                    for (int dx = -slack; dx <= slack && !found; ++dx)
                    {
                        const int bx = x + dx, by = y + dy;
                        found = bx >= 0 && by >= 0 && bx < b.Width() && by < b.Height() &&
                                near(a.At(x, y), b.At(bx, by));
                    }
                if (!found) ++n;
            }
        return n;
    }

    static constexpr int kWidth = 1080, kHeight = 600;
    Engine engine;
    std::unique_ptr<render::SdlRenderBackend> renderer;
    Text* title = nullptr;
};
} // namespace

TEST_F(Engine_TextMeshDraw, AnOutlinedTitleLooksTheSameOnEveryFrame)
{
    ASSERT_TRUE(title->DrawsAsMesh());
    const render::Image first = Frame();
    const render::Image second = Frame();
    // The first frame builds the mesh while the glyph page grows under it; from the second on the title
    // comes from a kept picture, whose outline copies lie over one another.
    EXPECT_EQ(Differing(first, second), 0);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(Differing(second, Frame()), 0) << "frame " << frame;
}

TEST_F(Engine_TextMeshDraw, ATitleRedrawsWhenAnotherTextGrowsTheirGlyphPage)
{
    Frame();
    const render::Image before = Frame();
    // Another label in the same font and size needs glyphs that make the page grow.
    GameObject* other = CreateUIObject("other", &title->GetTransform());
    RectOf(other).SetSizeDelta({10, 10});
    RectOf(other).SetAnchoredPosition({0, 2000});
    auto& text = other->AddComponent<Text>();
    text.text = "ABCDEFGHJKMNOPRSTUVWXYZ0123456789";
    text.fontStyle = FontStyle::Bold;
    text.fontSize = 300;
    text.horizontalOverflow = true;
    other->AddComponent<Outline8>();
    Frame();
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_EQ(Differing(before, Frame()), 0) << "frame " << frame;
}

// Glyphs that join a page the renderer already has (no room needed beyond it) show as they do on a page
// made with them: the rows they went into are written into the texture the frames before drew from.
TEST_F(Engine_TextMeshDraw, GlyphsAddedToADrawnPageShowAsOnAFreshPage)
{
    title->text.clear();
    const auto label = [&](const char* name, const char* text, float y) -> Text& {
        return *Label(name, text, y, 14, {400, 40});
    };
    Text& first = label("first", "aa", 100);
    Frame();
    Frame();
    ASSERT_TRUE(first.DrawsAsMesh());
    const int page = first.MeshAtlas()->PageSize();
    Text& later = label("later", "bcd", -100);
    Frame();
    const render::Image joined = Frame();
    ASSERT_EQ(later.MeshAtlas(), first.MeshAtlas());
    EXPECT_EQ(later.MeshAtlas()->PageSize(), page) << "the page grew: the case of a full page is elsewhere";

    // The same two labels from a page that held every glyph before either was drawn: a label drawn ahead of
    // them takes them all onto it, and is gone from the frame compared.
    FontLibrary::Clear();
    renderer = render::SdlRenderBackend::CreateOffscreen(kWidth, kHeight);
    Text& ahead = label("ahead", "abcd", 0);
    ahead.GetTransform().SetAsFirstSibling();
    Frame();
    ahead.GetGameObject().SetActive(false);
    Frame();
    EXPECT_EQ(Differing(Frame(), joined), 0);
}

// Labels drawn after others in a frame that put glyphs on their page and then make it grow: the labels drawn
// before keep the texels they read, so the frame is what it would be drawn whole, and the next frame is
// drawn again only where it changed, not whole.
TEST_F(Engine_TextMeshDraw, GlyphsAddedAndAPageGrownInTheMiddleOfAFrameLeaveItDrawnInPart)
{
    title->text.clear();
    Text* first = Label("first", "aa", 200);
    Frame();
    Frame();
    const int page = first->MeshAtlas()->PageSize();
    Label("joins", "bcd", 100);
    Label("grows", "ABCDEFGHJKMNOPRSTUVWXYZ0123456789efghijkmnopqrstuvwxyz", -100);
    const render::Image drawn = Frame();
    EXPECT_GT(first->MeshAtlas()->PageSize(), page);
    const render::Image next = Frame();
    EXPECT_LT(renderer->LastFramePixelsDrawn(), std::int64_t{kWidth} * kHeight / 2);
    renderer->SetRedrawChangesOnly(false);
    const render::Image whole = Frame();
    EXPECT_EQ(Differing(drawn, whole), 0);
    EXPECT_EQ(Differing(next, whole), 0);
}

// Labels that bring new glyphs to a frame, one of them so many that their page grows, put them on the page
// before any label is drawn: the frame draws every label from the one page it ends with, as it draws them on
// the frames after.
TEST_F(Engine_TextMeshDraw, AFramesNewGlyphsArePutOnTheirPageBeforeAnyLabelIsDrawnFromIt)
{
    title->text.clear();
    Label("first", "aa", 200);
    Label("joins", "bcd", 100);
    Label("grows", "ABCDEFGHJKMNOPRSTUVWXYZ0123456789efghijkmnopqrstuvwxyz", -100);
    renderer->SetRedrawChangesOnly(false);
    const render::Image first = Frame();
    EXPECT_EQ(renderer->GetStats().drawCalls, 3);
    EXPECT_EQ(renderer->GetStats().batches, 1);
    EXPECT_EQ(renderer->GetStats().textureSwitches, 0);
    EXPECT_EQ(Differing(first, Frame()), 0);
}

// A small label on a canvas shrunk to a third, as on a phone's small screen: drawn as a mesh it looks as it
// does drawn as a line, wherever it stands. (The renderer cuts corners down to whole pixels, and its
// triangles take the far texels one in and spread the rest over the glyph, so that a glyph standing a hair
// off its pixels, or drawn as triangles, lost its last row and doubled another.)
TEST_F(Engine_TextMeshDraw, ASmallMeshLabelKeepsEveryRowOfItsGlyphs)
{
    title->GetTransform().GetParent()->SetLocalScale({1.0f / 3, 1.0f / 3, 1});
    GameObject* box = CreateUIObject("box", &title->GetTransform());
    title->text.clear();
    GameObject* go = CreateUIObject("small", &box->GetTransform());
    RectOf(go).SetSizeDelta({600, 60});
    auto& small = go->AddComponent<Text>();
    small.text = "Level 12 gy";
    small.fontStyle = FontStyle::Bold;
    small.fontSize = 40;
    small.alignment = TextAnchor::MiddleCenter;
    // A clear outline: drawn as a mesh, and nothing but the glyphs show.
    auto& clear = go->AddComponent<Outline8>();
    clear.SetEffectColor(Color(0, 0, 0, 0));
    for (int step = 0; step < 12; ++step)
    {
        const float s = static_cast<float>(step);
        RectOf(box).SetAnchoredPosition({s * 0.77f, 300.0f + s * 1.31f});
        clear.SetEnabled(false);
        ASSERT_FALSE(small.DrawsAsMesh());
        Frame();
        const render::Image line = Frame();
        clear.SetEnabled(true);
        ASSERT_TRUE(small.DrawsAsMesh());
        Frame();
        const render::Image mesh = Frame();
        // A line's own spacing may set a glyph a pixel apart from the glyphs' advances.
        EXPECT_EQ(Differing(mesh, line, 1), 0) << "step " << step;
        EXPECT_LT(Differing(mesh, line), 40) << "step " << step;
    }
}

// Thai vowels and tones sit on their consonant where the font puts them, in an outlined label as in a
// plain one.
TEST_F(Engine_TextMeshDraw, MarksSitOnTheirCharacterInAMeshAsOnALine)
{
    const std::string thai = "/usr/share/fonts/truetype/noto/NotoLoopedThai-Bold.ttf";
    if (!std::filesystem::exists(thai)) GTEST_SKIP() << "no Thai font at " << thai;
    title->GetGameObject().GetComponent<TextGradientColor>()->SetEnabled(false);
    auto* rim = title->GetGameObject().GetComponent<Outline8>();
    rim->SetEffectColor(Color(0, 0, 0, 0));
    title->font = thai;
    title->color = Color::white();
    // Where the ink of the topmost rows lies across: the tone mark over the consonant.
    auto markX = [](const render::Image& frame)
    {
        int top = -1, bottom = -1;
        for (int y = 0; y < frame.Height(); ++y)
            for (int x = 0; x < frame.Width(); ++x)
                if (frame.At(x, y).r > 200)
                {
                    if (top < 0) top = y;
                    bottom = y;
                }
        double sum = 0;
        int count = 0;
        for (int y = top; y >= 0 && y < top + (bottom - top) / 6; ++y)
            for (int x = 0; x < frame.Width(); ++x)
                if (frame.At(x, y).r > 200)
                {
                    sum += x;
                    ++count;
                }
        return count ? sum / count : -1.0;
    };
    for (const char* text : {"\u0E25\u0E48", "\u0E01\u0E49\u0E33", "\u0E2A\u0E39\u0E48"})
    {
        title->text = text;
        rim->SetEnabled(false);
        ASSERT_FALSE(title->DrawsAsMesh());
        const double line = markX(Frame());
        // A clear outline makes it a mesh, which must put the mark where the line did.
        rim->SetEnabled(true);
        ASSERT_TRUE(title->DrawsAsMesh());
        EXPECT_NEAR(markX(Frame()), line, 3) << text;
    }
}

// A tone mark over an upper vowel stands above the vowel, whole, in a plain line and in an outlined mesh
// alike: the text with the mark reaches higher than the text without it. (The looped face's own anchors lay
// these marks into the vowel.)
TEST_F(Engine_TextMeshDraw, StackedToneMarksStandAboveTheirVowel)
{
    const std::string thai = "/usr/share/fonts/truetype/noto/NotoLoopedThai-Bold.ttf";
    if (!std::filesystem::exists(thai)) GTEST_SKIP() << "no Thai font at " << thai;
    title->font = thai;
    title->fontSize = 200;
    auto* rim = title->GetGameObject().GetComponent<Outline8>();
    auto topInk = [](const render::Image& frame)
    {
        for (int y = 0; y < frame.Height(); ++y)
            for (int x = 0; x < frame.Width(); ++x)
                if (frame.At(x, y).r > 200 || frame.At(x, y).b < 100) return y;
        return frame.Height();
    };
    const struct
    {
        const char* withMark;
        const char* withoutMark;
    } cases[] = {
        {"\u0E17\u0E35\u0E48", "\u0E17\u0E35"}, // thi: mai ek over sara ii
        {"\u0E19\u0E49\u0E33", "\u0E19\u0E33"}, // nam: mai tho over the ring of sara am
        {"\u0E15\u0E31\u0E49", "\u0E15\u0E31"}, // tang: mai han akat reaching past the line's end
        {"\u0E01\u0E49\u0E17\u0E35\u0E48", "\u0E01\u0E49\u0E17\u0E35"}, // after an unstacked mark
    };
    for (bool outlined : {false, true})
    {
        rim->SetEnabled(outlined);
        title->GetGameObject().GetComponent<TextGradientColor>()->SetEnabled(outlined);
        for (const auto& c : cases)
        {
            title->text = c.withoutMark;
            Frame();
            const int vowelTop = topInk(Frame());
            title->text = c.withMark;
            Frame();
            const render::Image frame = Frame();
            ASSERT_EQ(title->DrawsAsMesh(), outlined);
            // The mark is some 20 pixels tall at this size and stands clear of the vowel.
            EXPECT_LT(topInk(frame), vowelTop - 20) << c.withMark << (outlined ? " outlined" : " plain");
            EXPECT_GT(topInk(frame), 0) << "the mark is whole, not cut at the frame's top";
        }
    }
}

// A title whose Latin letters come from a fallback font is still one mesh: its gradient and outline cover the
// Thai run and the Latin run alike.
TEST_F(Engine_TextMeshDraw, TheGradientCoversRunsInEveryFont)
{
    const std::string thai = "/usr/share/fonts/truetype/noto/NotoLoopedThai-Bold.ttf";
    if (!std::filesystem::exists(thai)) GTEST_SKIP() << "no Thai font at " << thai;
    title->font = thai;
    title->fontSize = 160;
    title->text = "\u0E17\u0E35\u0E48 Quin";
    ASSERT_TRUE(title->DrawsAsMesh());
    Frame();
    const render::Image frame = Frame();
    // The gradient's gold foot, and the white top, on each side of the space between the runs.
    auto count = [&](int x0, int x1, bool gold)
    {
        int n = 0;
        for (int y = 0; y < frame.Height(); ++y)
            for (int x = x0; x < x1; ++x)
            {
                const render::Color32 p = frame.At(x, y);
                n += gold ? (p.r > 235 && p.g > 195 && p.g < 230 && p.b > 95 && p.b < 150)
                          : (p.r > 245 && p.g > 245 && p.b > 240);
            }
        return n;
    };
    int left = kWidth, right = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            if (frame.At(x, y).r > 200)
            {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_LT(left, right);
    // The Thai word is the left quarter or so of the ink, the Latin letters the right half.
    const int thaiEnd = left + (right - left) / 4, latinStart = left + (right - left) / 2;
    for (bool gold : {true, false})
    {
        EXPECT_GT(count(left, thaiEnd, gold), 20) << (gold ? "gold" : "white") << " in the Thai run";
        EXPECT_GT(count(latinStart, right + 1, gold), 20) << (gold ? "gold" : "white") << " in the Latin run";
    }
}

// A dialog about to pop in stands at no size: its labels, mesh or line, draw nothing and are laid out only
// when they are seen, and then look as they did before they shrank, whatever changed meanwhile. A mesh label
// whose key came back to the one it had before it shrank once drew the empty mesh of its unseen frames.
TEST_F(Engine_TextMeshDraw, ALabelAtNoSizeIsLaidOutWhenSeenAndThenLooksAsBefore)
{
    GameObject* go = CreateUIObject("plain", title->GetTransform().GetParent());
    RectOf(go).SetSizeDelta({900, 100});
    RectOf(go).SetAnchoredPosition({0, -230});
    Text& plain = go->AddComponent<Text>();
    plain.text = "Welcome back!";
    plain.fontSize = 61;
    plain.alignment = TextAnchor::MiddleCenter;
    ASSERT_FALSE(plain.DrawsAsMesh());
    ASSERT_TRUE(title->DrawsAsMesh());
    const render::Image empty = [&]
    {
        title->GetGameObject().SetActive(false);
        go->SetActive(false);
        render::Image frame = Frame();
        title->GetGameObject().SetActive(true);
        go->SetActive(true);
        return frame;
    }();
    const render::Image seen = Frame();
    ASSERT_GT(Differing(seen, empty), 1000);

    for (auto* rt : {&RectOf(&title->GetGameObject()), &RectOf(go)})
        rt->SetLocalScale({0, 0, 1});
    title->text = "Level complete!";
    plain.text = "Your factory kept working";
    plain.fontSize = 97; // a size no label is drawn in
    EXPECT_EQ(Differing(Frame(), empty), 0);
    EXPECT_EQ(plain.CachedFontSize(), 97) << "the size a layout would have settled on";
    const render::FontPtr unseen =
        render::Font::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", plain.fontSize);
    ASSERT_NE(unseen, nullptr);
    EXPECT_EQ(unseen.use_count(), 1) << "a font was opened for a label nothing was drawn of";

    title->text = "Quindle";
    plain.text = "Welcome back!";
    plain.fontSize = 61;
    for (auto* rt : {&RectOf(&title->GetGameObject()), &RectOf(go)})
        rt->SetLocalScale({1, 1, 1});
    const render::Image back = Frame();
    EXPECT_EQ(Differing(back, seen), 0);
    EXPECT_EQ(Differing(seen, Frame()), 0);
}

// Best fit settles its size on the layout: a label at no size still reports the size it would fit at.
TEST_F(Engine_TextMeshDraw, ABestFitLabelAtNoSizeReportsTheSizeItFitsAt)
{
    auto fitted = [&](const char* name, float scale) -> Text&
    {
        GameObject* go = CreateUIObject(name, &title->GetTransform());
        RectOf(go).SetSizeDelta({300, 80});
        RectOf(go).SetLocalScale({scale, scale, 1});
        Text& t = go->AddComponent<Text>();
        t.text = "Collect your reward";
        t.resizeTextForBestFit = true;
        t.resizeTextMinSize = 10;
        t.resizeTextMaxSize = 60;
        return t;
    };
    Text& seen = fitted("seen", 1);
    Text& unseen = fitted("unseen", 0);
    Frame();
    EXPECT_LT(seen.CachedFontSize(), 60);
    EXPECT_EQ(unseen.CachedFontSize(), seen.CachedFontSize());
}
