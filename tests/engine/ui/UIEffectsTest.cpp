// Shadows, outlines and gradients on image meshes and on texts.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"

using namespace engine;
using namespace engine::ui;

namespace
{
class Engine_UIEffects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Input::Reset();
        Screen::SetSize(540, 960);
    }
    Image& Quad(Vector2 size = {100, 100})
    {
        GameObject* go = CreateUIObject("image");
        RectOf(go).SetSizeDelta(size);
        return go->AddComponent<Image>();
    }
    Engine engine;
};

bool SameVertex(const UIVertex& a, const UIVertex& b)
{
    return a.position == b.position && a.uv == b.uv &&
           render::Color32::From(a.color) == render::Color32::From(b.color);
}
} // namespace

TEST_F(Engine_UIEffects, ShadowAndOutlineCopiesComeFirstAndTheGraphicLast)
{
    Image& image = Quad();
    image.color = Color::FromBytes(255, 255, 255, 128);
    VertexHelper plain;
    image.PopulateMesh(plain);
    std::vector<UIVertex> original;
    plain.GetUIVertexStream(original);
    ASSERT_EQ(original.size(), 6u);

    auto& shadow = image.GetGameObject().AddComponent<Shadow>();
    shadow.SetEffectColor(Color::FromBytes(10, 20, 30, 255));
    shadow.SetEffectDistance({4, -3});
    VertexHelper mesh;
    image.PopulateMesh(mesh);
    shadow.ModifyMesh(mesh);
    std::vector<UIVertex> out;
    mesh.GetUIVertexStream(out);
    ASSERT_EQ(out.size(), 12u);
    for (std::size_t i = 0; i < 6; ++i)
    {
        EXPECT_TRUE(SameVertex(out[6 + i], original[i])) << i;
        EXPECT_EQ(out[i].position, original[i].position + Vector2(4, -3));
        const auto c = render::Color32::From(out[i].color);
        EXPECT_EQ(c.r, 10);
        EXPECT_EQ(c.a, 128); // the effect's alpha times the graphic's
    }
    shadow.SetUseGraphicAlpha(false);
    image.PopulateMesh(mesh);
    shadow.ModifyMesh(mesh);
    mesh.GetUIVertexStream(out);
    EXPECT_EQ(render::Color32::From(out[0].color).a, 255);
    // Distances are kept within reach.
    shadow.SetEffectDistance({1000, -9000});
    EXPECT_EQ(shadow.GetEffectDistance(), Vector2(600, -600));
    // Disabled, the mesh is left as the graphic made it.
    shadow.SetEnabled(false);
    image.PopulateMesh(mesh);
    shadow.ModifyMesh(mesh);
    EXPECT_EQ(mesh.vertices.size(), 4u);

    Image& other = Quad();
    other.PopulateMesh(plain);
    plain.GetUIVertexStream(original);
    auto& outline = other.GetGameObject().AddComponent<Outline>();
    outline.SetEffectDistance({2, 3});
    other.PopulateMesh(mesh);
    outline.ModifyMesh(mesh);
    mesh.GetUIVertexStream(out);
    ASSERT_EQ(out.size(), 30u);
    const Vector2 offsets[4] = {{2, 3}, {2, -3}, {-2, 3}, {-2, -3}};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(out[static_cast<std::size_t>(6 * k)].position, original[0].position + offsets[k]) << k;
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_TRUE(SameVertex(out[24 + i], original[i])) << i;
}

TEST_F(Engine_UIEffects, EffectsReachTheBackendWhenDrawn)
{
    GameObject* canvas = CreateRootCanvas("canvas");
    GameObject* go = CreateUIObject("image", &canvas->GetTransform());
    go->AddComponent<Image>();
    go->AddComponent<Outline>();
    GameObject* label = CreateUIObject("label", &canvas->GetTransform());
    RectOf(label).SetSizeDelta({600, 100});
    auto& text = label->AddComponent<Text>();
    text.text = "Lives";
    auto& shadow = label->AddComponent<Shadow>();
    shadow.SetEffectDistance({4, -4});
    shadow.SetEffectColor(Color::FromBytes(0, 0, 0, 200));
    engine.Step(1.0 / 60);

    render::NullRenderBackend backend(540, 960);
    backend.BeginFrame(Color::black());
    UISystem::Draw(backend);
    const auto& lines = backend.DrawnLines();
    ASSERT_EQ(lines.size(), 2u); // the shadow, then the text
    // The quad and its four outline copies, besides a quad per text line.
    EXPECT_EQ(backend.GetFrameStats().triangles - 2 * static_cast<int>(lines.size()), 10);
    EXPECT_EQ(lines[0].color.a, 200);
    // Four canvas units are two pixels at this scale; y is down on the frame.
    EXPECT_NEAR(lines[0].position.x - lines[1].position.x, 2, 1.01);
    EXPECT_NEAR(lines[0].position.y - lines[1].position.y, 2, 1.01);
    backend.EndFrame();
}

TEST_F(Engine_UIEffects, GradientBlendsAcrossTheWholeMesh)
{
    Image& image = Quad({100, 50});
    image.color = Color::FromBytes(255, 255, 255, 255);
    auto& g = image.GetGameObject().AddComponent<Gradient>();
    g.startColor = Color::FromBytes(255, 0, 0);
    g.endColor = Color::FromBytes(0, 0, 255);
    VertexHelper mesh;
    image.PopulateMesh(mesh);
    g.ModifyMesh(mesh);
    for (const UIVertex& v : mesh.vertices)
    {
        const auto c = render::Color32::From(v.color);
        if (v.position.y < 0)
            EXPECT_EQ(c, (render::Color32{255, 0, 0, 255}));
        else
            EXPECT_EQ(c, (render::Color32{0, 0, 255, 255}));
    }
    g.direction = Gradient::Direction::Horizontal;
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    image.fillAmount = 0.5f; // spans x -50..0: the gradient spans what is drawn
    image.color = Color::FromBytes(255, 255, 255, 128);
    image.PopulateMesh(mesh);
    g.ModifyMesh(mesh);
    for (const UIVertex& v : mesh.vertices)
    {
        const auto c = render::Color32::From(v.color);
        EXPECT_EQ(c.a, 128); // multiplied into the graphic's colour
        EXPECT_EQ(c.r, v.position.x < -25 ? 255 : 0);
    }
}
