// The tutorials' masks: the shapes of the highlight and their hit test, the cover that draws round them, and
// the veil with its hole; a tap inside a hole reaches what lies below, a tap elsewhere does not.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/effects/MaskView.h"
#include "game/ui/effects/RevertMask.h"
#include "game/ui/widgets/MultiRect.h"

using namespace Quindle;

namespace
{
// Supplies a wide canvas and a helper for full-size graphics. On a 1000 x 500 screen a shape given
// in fractions turns into easy pixel numbers, and a mix-up of width and height shows.
class Game_Masks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Screen::SetSize(1000, 500); // wider than tall: circles scale by the height
        canvas = engine::ui::CreateRootCanvas("Canvas");
    }
    // Makes an object that fills its parent, or the canvas when none is given. The canvas member
    // is read at the time of the call, so a test that replaces it gets its objects under the new
    // one.
    engine::GameObject& Full(const char* name, engine::GameObject* parent = nullptr)
    {
        engine::GameObject* go =
            engine::ui::CreateUIObject(name, &(parent ? *parent : *canvas).GetTransform());
        auto& r = engine::ui::RectOf(go);
        r.SetAnchorMin({0, 0});
        r.SetAnchorMax({1, 1});
        r.SetSizeDelta({0, 0});
        return *go;
    }
    engine::Engine engine;
    engine::GameObject* canvas = nullptr;
};
} // namespace

TEST_F(Game_Masks, HighlightShapesLetTapsThroughAndDrawRectanglesBeforeCircles)
{
    auto& shapes = Full("Highlight").AddComponent<MultiRect>();
    EXPECT_TRUE(shapes.Raycast({10, 10})) << "with no shape every tap is taken";
    shapes.AddCircle({0.5f, 0.5f}, 0.2f); // radius 100 px both ways
    // In pixels this spans x from 100 to 300 and y from 100 to 200, which the first three taps
    // probe at its edges.
    shapes.AddRect(0.1f, 0.2f, 0.2f, 0.2f);
    // Taken backwards it would span x from 600 to 700 and y from 350 to 400. The taps at (650,
    // 375) and (690, 375) lie in there and must still be caught.
    shapes.AddRect(0.7f, 0.7f, -0.1f, 0.1f); // negative width: never lets a tap through
    // The circle's centre is (500, 250). A tap at x = 599.9 is just under 100 away and passes, at
    // 600 it is exactly 100 away and is caught, and (500, 349) is 99 away.
    const struct
    {
        engine::Vector2 p;
        bool passes;
    } taps[] = {
        {{100, 100}, true},                         // left and bottom edges count
        {{300, 150}, false},                        // the right edge does not
        {{200, 200}, false},                        // nor the top edge
        {{599.9f, 250}, true}, {{600, 250}, false}, // exactly at the radius hits the graphic
        {{500, 349}, true},    {{650, 375}, false}, {{690, 375}, false},
    };
    for (const auto& t : taps)
        EXPECT_EQ(!shapes.Raycast(t.p), t.passes) << t.p.x << "," << t.p.y;

    engine::ui::VertexHelper mesh;
    shapes.PopulateMesh(mesh);
    // Two rectangles of 4 vertices make 8, and the circle adds a centre and 36 rim points. The
    // rectangle of negative width is still drawn, although it passes no taps. An ASSERT, as
    // vertices 8 and 9 are read below.
    ASSERT_EQ(mesh.vertices.size(), 8u + 37u) << "two rectangles, then the circle's centre and rim";
    EXPECT_EQ(mesh.indices.size(), 12u + 36u * 3u);
    const engine::Rect R = shapes.GetRectTransform()->GetRect();
    // Vertex 8 is the circle's centre, although the circle was added first. Vertex 9 is the first
    // rim point, to the right of it by 0.2 of the height, not of the width.
    EXPECT_FLOAT_EQ(mesh.vertices[8].position.x, R.x + 0.5f * R.width);
    EXPECT_FLOAT_EQ(mesh.vertices[9].position.x - mesh.vertices[8].position.x, 0.2f * R.height);

    shapes.Clear();
    // The mesh still holds the 45 vertices from before, so this also needs PopulateMesh to empty
    // what it is given.
    shapes.PopulateMesh(mesh);
    EXPECT_TRUE(mesh.vertices.empty());
}

TEST_F(Game_Masks, TheCoverDrawsAroundTheShapesAndPassesTapsInThemOnly)
{
    engine::GameObject& maskGo = Full("Mask");
    auto& shapes = maskGo.AddComponent<MultiRect>();
    maskGo.AddComponent<engine::ui::Mask>().showMaskGraphic = false;
    // Nothing here hands the shapes to the cover; it sits below the object that carries them, and
    // that placement is what links the two.
    auto& cover = Full("Cover", &maskGo).AddComponent<RevertMask>();
    engine::ui::VertexHelper mesh;
    cover.PopulateMesh(mesh);
    EXPECT_EQ(mesh.vertices.size(), 4u) << "no shape: a plain cover";
    // The rectangle becomes x 400 to 600 and y 200 to 300. The circle is centred at (200, 250)
    // with a radius of 0.1 x 500 = 50.
    shapes.AddRect(0.4f, 0.4f, 0.2f, 0.2f);
    shapes.AddCircle({0.2f, 0.5f}, 0.1f);
    cover.PopulateMesh(mesh);
    // The cover's triangles never reach into the rectangle or the circle.
    const engine::Rect R = cover.GetRectTransform()->GetRect();
    // Takes each triangle's centroid and turns it back into fractions of the cover, the units the
    // shapes were given in. A centroid inside a shape means that the triangle covers part of it.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    {
        engine::Vector2 c{0, 0};
        for (int k = 0; k < 3; ++k)
            c += mesh.vertices[static_cast<std::size_t>(mesh.indices[i + static_cast<std::size_t>(k)])]
                     .position;
        c = c * (1.0f / 3);
        const float ux = (c.x - R.x) / R.width, uy = (c.y - R.y) / R.height;
        EXPECT_FALSE(ux > 0.4f && ux < 0.6f && uy > 0.4f && uy < 0.6f);
        const float dx = c.x - (R.x + 0.2f * R.width), dy = c.y - (R.y + 0.5f * R.height);
        // The circle is cut out as straight pieces, which run slightly inside the true rim. The
        // factor 0.9 on the squared radius leaves room for that: 2250 instead of 2500, or about
        // 47.4 px instead of 50.
        EXPECT_GE(dx * dx + dy * dy, 0.9f * (0.1f * R.height) * (0.1f * R.height));
    }
    EXPECT_FALSE(cover.Raycast({500, 250})) << "inside the rectangle the tap passes";
    EXPECT_FALSE(cover.Raycast({200, 250})) << "inside the circle too";
    EXPECT_TRUE(cover.Raycast({800, 100})) << "elsewhere the cover takes it";
}

TEST_F(Game_Masks, TheVeilClearsARoundedHoleAndFadesOutFromItsTint)
{
    engine::Screen::SetSize(1080, 1920);
    // The screen size has changed since SetUp, so a new root canvas is made, and Full uses it from
    // here on.
    canvas = engine::ui::CreateRootCanvas("Tall");
    engine::GameObject& veil = Full("MaskView");
    auto& view = veil.AddComponent<MaskView>();
    auto& image = veil.AddComponent<MaskViewImage>();
    view.bgImg = &image;
    // Hidden first, so that the check below proves that drawing a hole is what shows the veil.
    veil.SetActive(false);

    // The hole spans x 400 to 600 and y 750 to 850. The radius is 0.2 of the shorter side, 100, so
    // the lower left corner's circle is centred at (420, 770).
    view.DrawRoundedHole({500, 800}, 200, 100, 0.2f); // radius 20
    EXPECT_TRUE(veil.ActiveSelf());
    EXPECT_FLOAT_EQ(image.color.a, 0.7f);
    EXPECT_TRUE(image.Cleared(500, 800));
    EXPECT_TRUE(image.Cleared(400, 800)) << "the middle band reaches the edge";
    EXPECT_FALSE(image.Cleared(400, 750)) << "the corner is rounded";
    // A texel at a squared distance of exactly r² from a corner centre stays dark.
    EXPECT_FALSE(image.Cleared(420 - 12, 770 - 16));
    // Just above, 12² + 16² = 400 equals 20² and stays dark; here 11² + 16² = 377 is less and is
    // cleared.
    EXPECT_TRUE(image.Cleared(420 - 11, 770 - 16));
    EXPECT_FALSE(image.Raycast({450, 800})) << "a tap in the hole passes";
    EXPECT_TRUE(image.Raycast({300, 800}));

    // The cleared columns run from 50 - w / 2 to 50 + w / 2, both included, with w / 2 cut towards
    // zero. So 101 and 100 both give 0 to 100, which is 101 columns; -1 and 0 give column 50
    // alone; -2 gives 51 to 49, which is none.
    const struct
    {
        int w, h;
        int columns;
    } widths[] = {{101, 11, 101}, {100, 11, 101}, {-1, 11, 1}, {-2, 11, 0}, {0, 0, 1}};
    for (const auto& c : widths)
    {
        view.DrawRectHole({50, 50}, static_cast<float>(c.w), static_cast<float>(c.h));
        int cleared = 0;
        for (int x = 0; x < 200; ++x)
            cleared += image.Cleared(x, 50) ? 1 : 0;
        EXPECT_EQ(cleared, c.columns) << c.w;
    }

    // Draws again after the odd sizes, so that the fade starts from a shown veil at its full tint.
    view.DrawRoundedHole({500, 800}, 200, 100, 0.2f);
    engine.Step(0.1);
    view.Close(true);
    engine.Step(0.1);
    EXPECT_LT(image.color.a, 0.7f);
    EXPECT_GT(image.color.a, 0.3f) << "from the veil's own tint, not from black";
    // With the step before, 0.4 s have passed since Close. By then the fade must be over, the
    // alpha at 0 and the object inactive.
    engine.RunFrames(3, 0.1);
    EXPECT_FALSE(veil.ActiveSelf());
    EXPECT_FLOAT_EQ(image.color.a, 0);
}

// Each show makes a new picture; the one it replaces goes back to the renderer. A fill without alpha leaves
// the veil clear rather than dividing its opacity by zero.
TEST_F(Game_Masks, TheVeilReleasesTheReplacedPictureAndSurvivesAClearFill)
{
    engine::Screen::SetSize(1080, 1920);
    canvas = engine::ui::CreateRootCanvas("Tall");
    engine::GameObject& veil = Full("MaskView");
    auto& view = veil.AddComponent<MaskView>();
    auto& image = veil.AddComponent<MaskViewImage>();
    view.bgImg = &image;
    // A backend without a real device lets the test follow a texture from its making to its
    // release.
    engine::render::NullRenderBackend backend(1080, 1920);
    engine::ui::DrawContext context;
    context.screenHeight = 1920;

    view.DrawRectHole({500, 800}, 200, 100);
    image.Draw(backend, context);
    // Keeps a pointer to the first picture, so that its state can still be asked for after the
    // image has moved on to another.
    const engine::render::TexturePtr first = image.Picture();
    ASSERT_TRUE(first && first->IsValid());
    image.Draw(backend, context);
    EXPECT_EQ(image.Picture(), first) << "an unchanged veil keeps its picture";
    view.DrawRoundedHole({300, 300}, 120, 120, MaskView::RoundRatio);
    // The new hole alone does not swap the picture; the draw after it has to happen before the two
    // are compared.
    image.Draw(backend, context);
    ASSERT_TRUE(image.Picture() && image.Picture()->IsValid());
    EXPECT_NE(image.Picture(), first);
    EXPECT_FALSE(first->IsValid()) << "the replaced picture is released";

    for (const std::uint8_t alpha : {0, 51})
    {
        // The colour's alpha makes up for the fill's: 51 / 255 = 0.2, so the result is Opacity /
        // 0.2, five times Opacity. For a fill of 0 that division has no finite result, and the
        // alpha must be 0 instead.
        image.fill = {0, 0, 0, alpha};
        view.DrawRectHole({500, 800}, 200, 100);
        EXPECT_TRUE(std::isfinite(image.color.a)) << int(alpha);
        EXPECT_FLOAT_EQ(image.color.a, alpha ? MaskView::Opacity / (alpha / 255.0f) : 0) << int(alpha);
    }
}
