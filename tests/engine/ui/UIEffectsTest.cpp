// Shadows, outlines and gradients on image meshes and on texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    auto label = [&](const char* name, const std::string& font, bool shadow) -> Text&
    {
        GameObject* l = CreateUIObject(name, &canvas->GetTransform());
        RectOf(l).SetSizeDelta({600, 100});
        auto& text = l->AddComponent<Text>();
        text.text = "Lives";
        text.font = font;
        if (shadow)
        {
            auto& s = l->AddComponent<Shadow>();
            s.SetEffectDistance({4, -4});
            s.SetEffectColor(Color::FromBytes(0, 0, 0, 200));
        }
        return text;
    };
    Text& plain = label("plain", "Regular", false);
    Text& shadowed = label("shadowed", "Regular", true);
    // A font that cannot be opened falls back to measuring only: no glyphs, so copies of whole lines.
    Text& estimated = label("estimated", "/nonexistent/font.ttf", true);
    engine.Step(1.0 / 60);
    EXPECT_FALSE(plain.DrawsAsMesh());
    EXPECT_TRUE(shadowed.DrawsAsMesh());
    EXPECT_FALSE(estimated.DrawsAsMesh());

    render::NullRenderBackend backend(540, 960);
    backend.BeginFrame(Color::black());
    UISystem::Draw(backend);
    const auto& lines = backend.DrawnLines();
    ASSERT_EQ(lines.size(), 3u); // the plain text; the estimated text's shadow, then the text
    EXPECT_EQ(lines[1].color.a, 200);
    // Four canvas units are two pixels at this scale; y is down on the frame.
    EXPECT_NEAR(lines[1].position.x - lines[2].position.x, 2, 1.01);
    EXPECT_NEAR(lines[1].position.y - lines[2].position.y, 2, 1.01);
    // The outlined quad (five quads), and five glyph quads twice (shadow and text), besides a quad per line.
    EXPECT_EQ(backend.GetFrameStats().triangles - 2 * static_cast<int>(lines.size()), 10 + 2 * 2 * 5);
    backend.EndFrame();
}

TEST_F(Engine_UIEffects, TextMeshesAreGlyphQuadsThatEffectsChange)
{
    GameObject* go = CreateUIObject("label");
    RectOf(go).SetSizeDelta({400, 100});
    auto& text = go->AddComponent<Text>();
    text.text = "A B";
    text.fontSize = 40;
    text.color = Color::FromBytes(10, 20, 30);
    VertexHelper mesh;
    text.PopulateMesh(mesh);
    std::vector<UIVertex> stream;
    mesh.GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 12u); // two characters with ink; the space has none
    // Top left, top right, bottom right, bottom right, bottom left, top left.
    EXPECT_LT(stream[0].position.x, stream[1].position.x);
    EXPECT_EQ(stream[0].position.y, stream[1].position.y);
    EXPECT_GT(stream[1].position.y, stream[2].position.y);
    EXPECT_EQ(stream[2].position, stream[3].position);
    EXPECT_EQ(stream[4].position.x, stream[0].position.x);
    EXPECT_EQ(stream[5].position, stream[0].position);
    EXPECT_LT(stream[1].position.x, stream[6].position.x); // the second glyph follows the first
    EXPECT_EQ(render::Color32::From(stream[0].color), (render::Color32{10, 20, 30, 255}));
    // The glyphs sit inside the line: below the box's top, above one line height under it.
    const float top = RectOf(go).GetRect().yMax();
    for (const UIVertex& v : stream)
    {
        EXPECT_LE(v.position.y, top + 1e-3);
        EXPECT_GE(v.position.y, top - 60);
    }

    // A gradient on the text colours its glyphs from bottom to top.
    auto& g = go->AddComponent<Gradient>();
    g.bottomColor = {255, 0, 0, 255};
    g.topColor = {0, 0, 255, 255};
    text.color = Color::white();
    EXPECT_TRUE(text.DrawsAsMesh());
    text.PopulateMesh(mesh);
    g.ModifyMesh(mesh);
    mesh.GetUIVertexStream(stream);
    EXPECT_GT(render::Color32::From(stream[0].color).b, render::Color32::From(stream[2].color).b);
    EXPECT_LT(render::Color32::From(stream[0].color).r, render::Color32::From(stream[2].color).r);
}

TEST_F(Engine_UIEffects, GradientBlendsAcrossWhatIsDrawn)
{
    Image& image = Quad({100, 50});
    auto& g = image.GetGameObject().AddComponent<Gradient>();
    g.bottomColor = {255, 0, 0, 255};
    g.topColor = {0, 0, 255, 255};
    g.IsLeftToRight = true;
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    image.fillAmount = 0.5f; // spans x -50..0: the gradient spans what is drawn
    VertexHelper mesh;
    image.PopulateMesh(mesh);
    g.ModifyMesh(mesh);
    for (const UIVertex& v : mesh.vertices)
        EXPECT_EQ(render::Color32::From(v.color).r, v.position.x < -25 ? 255 : 0);
}
