// What the draw pass shortcuts must keep: boxes that follow their parents and the screen, the screen
// mapping of each graphic, and which masked graphics are left out.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"

using namespace engine;
using namespace engine::ui;

namespace
{
class Engine_UIDrawing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Input::Reset();
        Screen::SetSize(540, 960);
    }
    Engine engine;
};
} // namespace

TEST_F(Engine_UIDrawing, BoxesFollowTheScreenAndNewParents)
{
    GameObject* root = CreateUIObject("root");
    RectOf(root).Stretch(); // the screen's size, outside any canvas
    EXPECT_FLOAT_EQ(RectOf(root).GetRect().width, 540);
    Screen::SetSize(600, 900);
    EXPECT_FLOAT_EQ(RectOf(root).GetRect().width, 600);

    GameObject* a = CreateUIObject("a");
    RectOf(a).SetSizeDelta({100, 100});
    GameObject* b = CreateUIObject("b");
    RectOf(b).SetSizeDelta({300, 50});
    GameObject* child = CreateUIObject("child", &a->GetTransform());
    RectOf(child).Stretch();
    EXPECT_FLOAT_EQ(RectOf(child).GetRect().width, 100);
    child->GetTransform().SetParent(&b->GetTransform(), false);
    EXPECT_FLOAT_EQ(RectOf(child).GetRect().width, 300);
    RectOf(b).SetSizeDelta({320, 50});
    EXPECT_FLOAT_EQ(RectOf(child).GetRect().width, 320);
}

TEST_F(Engine_UIDrawing, ScreenMappingMatchesTheTransforms)
{
    GameObject* canvas = CreateRootCanvas("canvas");
    GameObject* parent = CreateUIObject("parent", &canvas->GetTransform());
    parent->GetTransform().SetLocalEulerAngles({0, 0, 30});
    parent->GetTransform().SetLocalScale({1.5f, 0.75f, 1});
    RectOf(parent).SetAnchoredPosition({120, -40});
    GameObject* go = CreateUIObject("image", &parent->GetTransform());
    go->GetTransform().SetLocalEulerAngles({0, 0, -75});
    go->GetTransform().SetLocalScale({2, 1, 1});
    RectOf(go).SetAnchoredPosition({30, 60});
    go->AddComponent<Image>();
    engine.Step(1.0 / 60);
    const auto& order = UISystem::DrawOrder();
    ASSERT_EQ(order.size(), 1u);
    const UISystem::Entry& e = order[0];
    for (const Vector2 p : {Vector2{0, 0}, Vector2{50, -50}, Vector2{-33, 21}})
    {
        const Vector3 want = go->GetTransform().TransformPoint({p.x, p.y, 0});
        const Vector3 got = e.worldOrigin + e.worldAxisX * p.x + e.worldAxisY * p.y;
        EXPECT_NEAR(got.x, want.x, 1e-3);
        EXPECT_NEAR(got.y, want.y, 1e-3);
    }
}

TEST_F(Engine_UIDrawing, GraphicsWhollyOutsideTheirMaskAreNotDrawn)
{
    GameObject* canvas = CreateRootCanvas("canvas");
    GameObject* mask = CreateUIObject("mask", &canvas->GetTransform());
    RectOf(mask).SetSizeDelta({200, 200});
    mask->AddComponent<RectMask2D>();
    auto image = [&](Vector2 at)
    {
        GameObject* go = CreateUIObject("image", &mask->GetTransform());
        RectOf(go).SetSizeDelta({100, 100});
        RectOf(go).SetAnchoredPosition(at);
        return &go->AddComponent<Image>();
    };
    image({0, 0});                      // inside
    image({140, 0});                    // across the right edge
    image({600, 0});                    // far outside
    Image* outlined = image({0, -215}); // outside, but near enough for an effect to show: kept
    outlined->GetGameObject().AddComponent<Outline>().SetEffectDistance({20, 20});
    // A label far below whose overflowing lines climb into the mask (bottom-aligned, growing upwards).
    GameObject* label = CreateUIObject("label", &mask->GetTransform());
    RectOf(label).SetSizeDelta({200, 10});
    RectOf(label).SetAnchoredPosition({0, -160});
    auto& text = label->AddComponent<Text>();
    text.alignment = TextAnchor::LowerCenter;
    text.fontSize = 30;
    text.text = "one\ntwo\nthree\nfour";
    engine.Step(1.0 / 60);

    render::NullRenderBackend backend(540, 960);
    backend.BeginFrame(Color::black());
    UISystem::Draw(backend);
    // Two plain quads and the outlined one (five quads); the far one is skipped.
    EXPECT_EQ(backend.GetFrameStats().triangles - 2 * static_cast<int>(backend.DrawnLines().size()),
              2 * 2 + 10);
    EXPECT_EQ(backend.DrawnLines().size(), 4u);
    backend.EndFrame();

    // Without the mask everything is drawn.
    mask->GetComponent<RectMask2D>()->SetEnabled(false);
    engine.Step(1.0 / 60);
    backend.BeginFrame(Color::black());
    UISystem::Draw(backend);
    EXPECT_EQ(backend.GetFrameStats().triangles - 2 * static_cast<int>(backend.DrawnLines().size()),
              3 * 2 + 10);
    backend.EndFrame();
}

namespace
{
// A box painted opaque from edge to edge, as a full-screen backdrop is.
class OpaqueBox : public Graphic
{
public:
    bool FillsBoxOpaquely() const override { return color.a >= 1; }
};
} // namespace

// An opaque box over the whole screen hides the world and whatever UI is drawn before it; a box that is
// faded, smaller than the screen, clipped or changed by an effect hides nothing.
TEST_F(Engine_UIDrawing, AnOpaqueBoxOverTheScreenHidesWhatLiesUnderIt)
{
    GameObject* canvas = CreateRootCanvas("canvas");
    GameObject* under = CreateUIObject("under", &canvas->GetTransform());
    RectOf(under).SetSizeDelta({100, 100});
    under->AddComponent<Image>();
    GameObject* backdrop = CreateUIObject("backdrop", &canvas->GetTransform());
    RectOf(backdrop).Stretch();
    auto& box = backdrop->AddComponent<OpaqueBox>();
    GameObject* over = CreateUIObject("over", &canvas->GetTransform());
    RectOf(over).SetSizeDelta({100, 100});
    over->AddComponent<Image>();
    render::NullRenderBackend backend(540, 960);
    const auto drawn = [&]
    {
        engine.Step(1.0 / 60);
        backend.BeginFrame(Color::black());
        UISystem::Draw(backend);
        const int triangles = backend.GetFrameStats().triangles;
        backend.EndFrame();
        return triangles;
    };
    // The backdrop and the image over it; the image under it is not drawn.
    EXPECT_EQ(drawn(), 4);
    EXPECT_TRUE(UISystem::HidesWorld());

    // The image under the backdrop is drawn again: two triangles more than the backdrop's own.
    int backdropTriangles = 2;
    const auto hidesNothing = [&](const char* why)
    {
        SCOPED_TRACE(why);
        EXPECT_EQ(drawn(), 4 + backdropTriangles);
        EXPECT_FALSE(UISystem::HidesWorld());
    };
    box.SetAlpha(0.5f);
    hidesNothing("faded");
    box.SetAlpha(1);
    auto& group = backdrop->AddComponent<CanvasGroup>();
    group.alpha = 0.9f;
    hidesNothing("in a fading group");
    group.alpha = 1;
    RectOf(backdrop).SetAnchors({0, 0}, {1, 1});
    RectOf(backdrop).SetSizeDelta({-2, 0});
    hidesNothing("a pixel short of each side");
    RectOf(backdrop).Stretch();
    auto& outline = backdrop->AddComponent<Outline>();
    backdropTriangles = 10; // the box and its four outline copies
    hidesNothing("changed by an effect");
    outline.SetEnabled(false);
    backdropTriangles = 2;
    GameObject* mask = CreateUIObject("mask", &canvas->GetTransform());
    RectOf(mask).Stretch();
    mask->AddComponent<RectMask2D>();
    backdrop->GetTransform().SetParent(&mask->GetTransform(), false);
    over->GetTransform().SetAsLastSibling();
    hidesNothing("clipped");
}
