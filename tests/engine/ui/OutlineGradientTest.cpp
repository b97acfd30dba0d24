// The shadow-copy outlines, the two-colour and key gradients, and the kept mesh of an unchanged graphic.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModifiedShadow.h"
#include "engine/ui/TextGradientColor.h"
#include "engine/ui/UIFactory.h"

using namespace engine;
using namespace engine::ui;
using render::Color32;

namespace
{
// Runs the outline and gradient modifiers over small meshes and checks the vertices that come out.
// Most tests fill a VertexHelper, from an Image's PopulateMesh or from Glyphs, hand it to
// ModifyMesh directly and read positions and colours back, so no frame is drawn. The expected
// counts rest on one rule: a quad goes in as four shared corners and comes out as a stream of six
// vertices, two triangles' worth. The last test goes through Image::Draw instead, where keys
// decide whether the modifiers run at all.
class Engine_OutlineGradient : public ::testing::Test
{
protected:
    void SetUp() override { Screen::SetSize(540, 960); }
    Image& Quad(Vector2 size = {100, 100})
    {
        GameObject* go = CreateUIObject("image");
        RectOf(go).SetSizeDelta(size);
        return go->AddComponent<Image>();
    }
    // A glyph-like stream: quads whose corners run top left, top right, bottom right, bottom left.
    static VertexHelper Glyphs(int count, Color c = Color::white())
    {
        VertexHelper mesh;
        for (int i = 0; i < count; ++i)
        {
            // Each glyph is 10 wide and starts 20 after the one before, so glyph 1 spans x 20 to
            // 30 and no two touch.
            const float x = static_cast<float>(i) * 20;
            // The index of the first corner is the base for both triangles, so the four corners
            // must be added one after another with nothing between them.
            const int tl = mesh.AddVert({x, 10}, c, {0, 0});
            mesh.AddVert({x + 10, 10}, c, {1, 0});
            mesh.AddVert({x + 10, -10}, c, {1, 1});
            mesh.AddVert({x, -10}, c, {0, 1});
            mesh.AddTriangle(tl, tl + 1, tl + 2);
            mesh.AddTriangle(tl + 2, tl + 3, tl);
        }
        return mesh;
    }
    // Google Test builds a new fixture for each test, so every test starts with its own Engine,
    // constructed before SetUp runs.
    Engine engine;
};

// Compares colours as bytes, so expectations can be exact where the vertex itself holds a Color.
Color32 C(const UIVertex& v)
{
    return Color32::From(v.color);
}
} // namespace

TEST_F(Engine_OutlineGradient, EightWayOutlinePutsItsCopiesFirstInCompassOrderAndTheTextLast)
{
    Image& image = Quad();
    image.color = Color::FromBytes(255, 255, 255, 128);
    auto& outline = image.GetGameObject().AddComponent<Outline8>();
    outline.SetEffectColor(Color::FromBytes(0, 0, 255, 255));
    outline.SetEffectDistance({2, 3});
    VertexHelper plain, mesh;
    // An untouched twin of the mesh is kept as the reference, since ModifyMesh rewrites its
    // argument in place.
    image.PopulateMesh(plain);
    image.PopulateMesh(mesh);
    std::vector<UIVertex> original, out;
    plain.GetUIVertexStream(original);
    outline.ModifyMesh(mesh);
    mesh.GetUIVertexStream(out);
    // Eight copies and the graphic itself: 9 * 6 = 54 vertices for one quad.
    ASSERT_EQ(out.size(), 9 * original.size());
    // x runs slowest and y fastest, both from minus to plus, with the centre left out. The order
    // matters because the loop below finds each copy by its place in the stream.
    const Vector2 offsets[8] = {{-2, -3}, {-2, 0}, {-2, 3}, {0, -3}, {0, 3}, {2, -3}, {2, 0}, {2, 3}};
    for (std::size_t copy = 0; copy < 8; ++copy)
        for (std::size_t k = 0; k < original.size(); ++k)
        {
            const UIVertex& v = out[copy * original.size() + k];
            EXPECT_EQ(v.position, original[k].position + offsets[copy]) << copy;
            EXPECT_EQ(C(v), (Color32{0, 0, 255, 128})) << "the graphic's alpha fades the copies";
        }
    // The graphic's own vertices close the stream unmoved, so they are drawn over the copies.
    for (std::size_t k = 0; k < original.size(); ++k)
        EXPECT_EQ(out[8 * original.size() + k].position, original[k].position);

    outline.SetUseGraphicAlpha(false);
    // PopulateMesh starts the mesh over rather than adding to it: the 54 vertices of the last pass
    // must be gone for the count of 4 at the end to hold.
    image.PopulateMesh(mesh);
    outline.ModifyMesh(mesh);
    mesh.GetUIVertexStream(out);
    // With the graphic's alpha of 128 left out, the copies show the effect colour's own 255.
    EXPECT_EQ(C(out[0]).a, 255);

    outline.SetEnabled(false);
    image.PopulateMesh(mesh);
    outline.ModifyMesh(mesh);
    EXPECT_EQ(mesh.vertices.size(), 4u) << "a disabled outline leaves the mesh as the graphic made it";
}

TEST_F(Engine_OutlineGradient, BoxAndCircleOutlinesCountTheirCopiesAndClampTheirSettings)
{
    Image& image = Quad();
    auto& box = image.GetGameObject().AddComponent<BoxOutline>();
    box.SetHalfSampleCountX(2);
    box.SetHalfSampleCountY(1);
    VertexHelper mesh;
    image.PopulateMesh(mesh);
    box.ModifyMesh(mesh);
    // Half counts of 2 and 1 give a grid of 5 by 3, the graphic at its centre: 15 quads of 6
    // vertices are 90.
    EXPECT_EQ(mesh.vertices.size(), 90u);
    const struct
    {
        int set, stored;
    } clamps[] = {{0, 1}, {25, 20}, {7, 7}};
    // Values outside 1 to 20 are pulled to the nearer end and one inside is kept as it is.
    for (const auto& c : clamps)
    {
        box.SetHalfSampleCountX(c.set);
        EXPECT_EQ(box.halfSampleCountX(), c.stored) << c.set;
    }
    box.SetEnabled(false);

    auto& circle = image.GetGameObject().AddComponent<CircleOutline>();
    circle.SetEffectDistance({4, 4});
    image.PopulateMesh(mesh);
    circle.ModifyMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 6u * 11) << "4 copies on the first ring, 6 on the second";
    // Ring one starts half a step on, at 45 degrees, half the distance out.
    VertexHelper plain;
    image.PopulateMesh(plain);
    std::vector<UIVertex> original;
    plain.GetUIVertexStream(original);
    EXPECT_NEAR(mesh.vertices[0].position.x - original[0].position.x, 2 * 0.70710678f, 1e-4f);
    EXPECT_NEAR(mesh.vertices[0].position.y - original[0].position.y, 2 * 0.70710678f, 1e-4f);
    circle.SetFirstSample(1);
    EXPECT_EQ(circle.firstSample(), 2);
}

TEST_F(Engine_OutlineGradient, GradientReplacesColoursOverTheMeshAndAFlatMeshTakesTheMiddle)
{
    Image& image = Quad({100, 100});
    image.color = Color::FromBytes(10, 10, 10, 50);
    auto& g = image.GetGameObject().AddComponent<Gradient>();
    g.topColor = {255, 0, 0, 255};
    g.bottomColor = {0, 0, 255, 255};
    VertexHelper mesh;
    image.PopulateMesh(mesh);
    g.ModifyMesh(mesh);
    // The quad lies evenly about its origin, so the sign of y tells top from bottom. The image's
    // own colour, alpha 50 included, must leave no trace.
    for (const UIVertex& v : mesh.vertices)
        EXPECT_EQ(C(v), v.position.y > 0 ? (Color32{255, 0, 0, 255}) : (Color32{0, 0, 255, 255}));
    g.IsLeftToRight = true;
    image.PopulateMesh(mesh);
    g.ModifyMesh(mesh);
    // Turned sideways, the bottom colour goes to the left edge and the top colour to the right.
    for (const UIVertex& v : mesh.vertices)
        EXPECT_EQ(C(v), v.position.x < 0 ? (Color32{0, 0, 255, 255}) : (Color32{255, 0, 0, 255}));

    // With no height all the corners share one y, and the middle of 200 and 0 is 100.
    Image& flat = Quad({100, 0});
    auto& fg = flat.GetGameObject().AddComponent<Gradient>();
    fg.topColor = {200, 0, 0, 255};
    fg.bottomColor = {0, 0, 0, 255};
    flat.PopulateMesh(mesh);
    fg.ModifyMesh(mesh);
    for (const UIVertex& v : mesh.vertices)
        EXPECT_EQ(C(v).r, 100) << "no extent to spread over: the middle colour, not a division by zero";
}

TEST_F(Engine_OutlineGradient, QuadGradientColoursEachGlyphTopToBottom)
{
    GameObject* go = CreateUIObject("text");
    auto& g = go->AddComponent<UGuiGradient>();
    g.topColor = {255, 255, 0, 255};
    g.bottomColor = {0, 128, 0, 255};
    VertexHelper mesh = Glyphs(3);
    g.ModifyMesh(mesh);
    // Three glyphs go in with four shared corners each and come out as 3 * 6 vertices.
    ASSERT_EQ(mesh.vertices.size(), 18u);
    for (std::size_t i = 0; i < 18; ++i)
    {
        const bool top = mesh.vertices[i].position.y > 0;
        EXPECT_EQ(C(mesh.vertices[i]), top ? g.topColor : g.bottomColor) << i;
    }
}

TEST_F(Engine_OutlineGradient, KeyGradientCutsEachCharacterIntoStripsAtItsKeys)
{
    GameObject* go = CreateUIObject("text");
    auto& g = go->AddComponent<TextGradientColor>();
    // Three keys bound two strips, cut at 0.25: y = 10 - 20 * 0.25 = 5.
    g.gradientColor.SetKeys({{Color(1, 0, 0), 0}, {Color(0, 1, 0), 0.25f}, {Color(0, 0, 1), 1}},
                            {{1, 0}, {1, 1}});
    VertexHelper mesh = Glyphs(2);
    g.ModifyMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 24u) << "two strips, twelve vertices a character";
    // As many indices as vertices: the strips share no corners, so each can carry its own colours.
    EXPECT_EQ(mesh.indices.size(), 24u);
    // First strip: A, B, b | b, a, A with b and a a quarter of the way down (y from 10 to -10).
    EXPECT_EQ(C(mesh.vertices[0]), (Color32{255, 0, 0, 255}));
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.y, 5);
    EXPECT_EQ(C(mesh.vertices[2]), (Color32{0, 255, 0, 255}));
    // The second strip starts at vertex 6, and its fifth vertex lies on the glyph's bottom edge.
    EXPECT_EQ(C(mesh.vertices[6 + 4]), (Color32{0, 0, 255, 255})) << "the far edge takes the last key";

    // Keys at 0, 0.5, 0.75 and 1 split at the middle and at 0.875 of the height.
    g.gradientColor.SetKeys(
        {{Color(1, 0, 0), 0}, {Color(0, 1, 0), 0.5f}, {Color(0, 1, 0), 0.75f}, {Color(0, 0, 1), 1}},
        {{1, 0}, {1, 1}});
    mesh = Glyphs(1);
    g.ModifyMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 18u);
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.y, 0);
    // 0.875 is halfway between the keys at 0.75 and 1. Vertex 8 is the third of the second strip,
    // on its lower edge: 10 - 17.5 = -7.5.
    EXPECT_FLOAT_EQ(mesh.vertices[8].position.y, 10 - 20 * 0.875f);

    // A strip needs a key at either end, so a single key leaves the mesh empty instead of painting
    // it one colour.
    g.gradientColor.SetKeys({{Color(1, 0, 0), 0}}, {{1, 0}});
    mesh = Glyphs(2);
    g.ModifyMesh(mesh);
    EXPECT_TRUE(mesh.vertices.empty()) << "one key draws nothing";

    g.isMultiplyTextColor = true;
    // Full times full gives 254, not 255, in alpha as well as red: 255 * 255 / 256 cut down to a
    // whole number.
    EXPECT_EQ(TextGradientColor::Multiply({255, 255, 255, 255}, {255, 0, 0, 255}), (Color32{254, 0, 0, 254}));
}

namespace
{
// Counts its rebuilds; its key says it has not changed.
class CountingModifier : public Component, public IMeshModifier
{
public:
    int calls = 0;
    // Any value but 0 vouches for the modifier's state; 0 means it cannot tell, and the mesh is
    // then built again on each draw.
    std::uint64_t key = 7;
    void ModifyMesh(VertexHelper&) override { ++calls; }
    std::uint64_t ModifierKey() const override { return key; }
};
class KeyedImage : public Image
{
public:
    std::uint64_t key = 11;

protected:
    std::uint64_t MeshKey() const override { return key; }
};
} // namespace

TEST_F(Engine_OutlineGradient, AnUnchangedMeshIsKeptFromFrameToFrame)
{
    GameObject* go = CreateUIObject("keyed");
    RectOf(go).SetSizeDelta({50, 50});
    auto& image = go->AddComponent<KeyedImage>();
    auto& counter = go->AddComponent<CountingModifier>();
    render::NullRenderBackend backend(540, 960);
    DrawContext context;
    context.screenHeight = 960;
    backend.BeginFrame(Color::black());
    image.Draw(backend, context);
    image.Draw(backend, context);
    // The first draw builds the mesh; the second finds both keys as they were and reuses it.
    EXPECT_EQ(counter.calls, 1);
    image.key = 12;
    image.Draw(backend, context);
    counter.key = 8;
    image.Draw(backend, context);
    EXPECT_EQ(counter.calls, 3) << "a change of the graphic or of a modifier builds it again";
    counter.key = 0;
    image.Draw(backend, context);
    image.Draw(backend, context);
    // Three builds so far, and one more for each of the two draws with key 0, though the key is
    // the same in both.
    EXPECT_EQ(counter.calls, 5) << "a modifier that cannot tell is run on every draw";
    backend.EndFrame();
}
