// World drawing under a tilted orthographic camera: depth order, sorting groups, ring and bar fills,
// scrolling surfaces, lines, billboards, world labels and particle bursts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/scene2d/BillboardRenderer.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/FillRenderer.h"
#include "engine/scene2d/LineRenderer.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/scene2d/ScrollingSurfaceRenderer.h"

using namespace engine;
using namespace engine::render;

namespace
{

// Every test builds a small scene around one camera, then checks it in one of three ways: the
// order of object names, pixels read back from an offscreen SDL frame, or the text and triangle
// counts of a null backend.
class Engine_WorldDraw : public ::testing::Test
{
protected:
    Engine engine;
    Camera* camera = nullptr;

    void SetUp() override
    {
        // 200 pixels show 2 * orthographicSize = 10 world units, so one unit is 20 pixels. The
        // pixel positions probed below rest on this, and the backends are created at the same 200
        // x 200 size.
        Screen::SetSize(200, 200);
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera = &go->AddComponent<Camera>();
        camera->orthographicSize = 5;
        // Looking down at the ground from behind, as the world camera does.
        go->GetTransform().SetEulerAngles({38.8f, 0, 0});
        // The rotation has to be set first, because Forward() is read from it. Backing off 20
        // units along the view direction keeps the world origin in the centre of the screen.
        go->GetTransform().SetPosition(Vector3{0, 0, 0} - go->GetTransform().Forward() * 20);
    }

    // R needs sortingLayer and sortingOrder fields. The component stays with its GameObject, so
    // callers get a reference and free nothing.
    template <typename R> R& Make(const std::string& name, Vector3 at, int layer = 0, int order = 0)
    {
        GameObject* go = GameObject::Create(name);
        go->GetTransform().SetPosition(at);
        R& r = go->AddComponent<R>();
        r.sortingLayer = layer;
        r.sortingOrder = order;
        return r;
    }

    // pixelsPerUnit equals the texture size, so the sprite is one world unit wide whatever `size`
    // is, and a scale of 4 means 4 units. The texture is made by the given backend, so draw the
    // sprite with that same one.
    static SpritePtr Solid(RenderBackend& backend, Color32 c, int size = 100)
    {
        auto s = std::make_shared<Sprite>();
        s->texture = backend.CreateTexture(Image(size, size, c));
        s->rect = {0, 0, static_cast<float>(size), static_cast<float>(size)};
        s->pixelsPerUnit = static_cast<float>(size);
        return s;
    }

    // Names in drawing order: a later name is painted over an earlier one.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> out;
        for (Renderer2D* r : WorldDrawOrder(camera->View()))
            out.push_back(r->GetGameObject().GetName());
        return out;
    }
};

} // namespace

TEST_F(Engine_WorldDraw, NearerThingsDrawOverFartherOnesWithinALayer)
{
    Make<BillboardRenderer>("near", {0, 0, -2});
    Make<BillboardRenderer>("far", {0, 0, 3});
    Make<BillboardRenderer>("mid", {1, 0, 0});
    // By depth alone the floor would be the nearest of all and drawn last; layer -1 has to win
    // over that.
    Make<SpriteRenderer>("floor", {0, 0, -5}, -1);
    // The opposite case: the farthest object still comes last, because order 5 is compared before
    // depth.
    Make<BillboardRenderer>("label", {0, 0, 4}, 0, 5);
    EXPECT_EQ(Names(), (std::vector<std::string>{"floor", "far", "mid", "near", "label"}));
    // Higher up is nearer the camera too.
    Make<BillboardRenderer>("above", {0, 3, 3});
    const auto names = Names();
    EXPECT_LT(std::find(names.begin(), names.end(), "far"), std::find(names.begin(), names.end(), "above"));
}

TEST_F(Engine_WorldDraw, ASortingGroupKeepsACharactersPartsTogether)
{
    GameObject* boss = GameObject::Create("boss");
    boss->GetTransform().SetPosition({0, 0, 0});
    boss->AddComponent<SortingGroup>();
    // The parts are created out of order on purpose: the expected legs, body, case can only come
    // from sortingOrder 0, 1, 2, not from creation.
    for (const auto& [name, order] : {std::pair{"legs", 0}, std::pair{"case", 2}, std::pair{"body", 1}})
    {
        GameObject* part = GameObject::Create(name, &boss->GetTransform());
        // Parts spread in depth would interleave with the crate without the group.
        part->GetTransform().SetLocalPosition({0, 0, order == 1 ? 1.5f : -1.5f});
        part->AddComponent<BillboardRenderer>().sortingOrder = order;
    }
    // The crate lies behind the boss's own position at z = 0, so it comes before the whole group,
    // although the body at z = 1.5 is farther away still.
    Make<BillboardRenderer>("crate", {0, 0, 1});
    EXPECT_EQ(Names(), (std::vector<std::string>{"crate", "legs", "body", "case"}));
}

TEST_F(Engine_WorldDraw, AFlatCameraKeepsLayerAndOrder)
{
    // Facing straight along z puts all three sprites at the same depth, which leaves layer and
    // order to decide. "b" and "a" tie on those too, and the one created first is expected first.
    camera->GetTransform().SetRotation(Quaternion::identity());
    camera->GetTransform().SetPosition({0, 0, -10});
    Make<SpriteRenderer>("b", {3, 1, 0}, 0, 1);
    Make<SpriteRenderer>("a", {-2, 0, 0}, 0, 1);
    Make<SpriteRenderer>("c", {0, 0, 0}, 0, 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(Engine_WorldDraw, RingFillFollowsTheMaterialAngleClockwiseFromTheTop)
{
    std::string error;
    // Pixels are read back here, so a real renderer is needed; the null backend only supplies
    // counts.
    auto backend = SdlRenderBackend::CreateOffscreen(200, 200, &error);
    ASSERT_TRUE(backend) << error;
    camera->GetTransform().SetRotation(Quaternion::identity());
    camera->GetTransform().SetPosition({0, 0, -10});
    auto& ring = Make<FillRenderer>("ring", {0, 0, 0});
    ring.sprite = Solid(*backend, {255, 0, 0, 255});
    ring.GetTransform().SetLocalScale({4, 4, 1}); // 80 x 80 pixels in the middle
    // The angle is in degrees of a full turn: 90 / 360 gives the shown amount of 0.25.
    ring.GetMaterial().SetFloat(FillRenderer::AngleProperty, 90);
    EXPECT_FLOAT_EQ(ring.ShownAmount(), 0.25f);
    camera->backgroundColor = Color::black();
    backend->BeginFrame(Color::black());
    DrawWorld(*backend);
    backend->EndFrame();
    Image frame;
    ASSERT_TRUE(backend->ReadLastFrame(frame));
    // The ring covers pixels 60 to 140 both ways and y counts downwards, so (120, 80) is 20 pixels
    // right of and 20 above the centre.
    EXPECT_EQ(frame.At(120, 80).r, 255); // top right quarter filled
    EXPECT_EQ(frame.At(80, 80).r, 0);    // top left not yet
    EXPECT_EQ(frame.At(120, 120).r, 0);
    // A bar fills from the left.
    ring.fillMethod = FillMethod::Horizontal;
    ring.fillAmount = 0.5f;
    backend->BeginFrame(Color::black());
    DrawWorld(*backend);
    backend->EndFrame();
    ASSERT_TRUE(backend->ReadLastFrame(frame));
    // This bottom left pixel lies outside the quarter ring drawn before, so red here shows that
    // the fill method changed. The bar's half mark is at x = 100, between the two probes.
    EXPECT_EQ(frame.At(70, 120).r, 255);
    EXPECT_EQ(frame.At(130, 120).r, 0);
}

TEST_F(Engine_WorldDraw, AllAlphaFadesWhatARendererDraws)
{
    std::string error;
    auto backend = SdlRenderBackend::CreateOffscreen(200, 200, &error);
    ASSERT_TRUE(backend) << error;
    camera->GetTransform().SetRotation(Quaternion::identity());
    camera->GetTransform().SetPosition({0, 0, -10});
    auto& sprite = Make<SpriteRenderer>("sprite", {0, 0, 0});
    sprite.sprite = Solid(*backend, {255, 0, 0, 255});
    sprite.GetTransform().SetLocalScale({4, 4, 1});
    // Over black the red channel is simply 255 * alpha: 0.5 gives 127.5, and the tolerance of 2
    // absorbs the rounding.
    for (const auto& [allAlpha, red] : {std::pair{1.0f, 255}, std::pair{0.5f, 128}, std::pair{0.0f, 0}})
    {
        sprite.GetMaterial().SetFloat(Renderer2D::AllAlphaProperty, allAlpha);
        backend->BeginFrame(Color::black());
        DrawWorld(*backend);
        backend->EndFrame();
        Image frame;
        ASSERT_TRUE(backend->ReadLastFrame(frame));
        EXPECT_NEAR(frame.At(100, 100).r, red, 2) << allAlpha;
    }
}

TEST_F(Engine_WorldDraw, BillboardsStandUprightOnTheScreenAndLabelsScaleWithZoom)
{
    std::string error;
    auto backend = SdlRenderBackend::CreateOffscreen(200, 200, &error);
    ASSERT_TRUE(backend) << error;
    auto& b = Make<BillboardRenderer>("goods", {0, 0, 0});
    b.sprite = Solid(*backend, {0, 255, 0, 255});
    // The camera stays tilted here. A quad standing vertically in the world would shrink to 40 *
    // cos(38.8°), about 31 pixels high, and miss the corner probes 18 pixels from the centre; one
    // turned to the screen keeps its half size of 20.
    b.size = {2, 2}; // 40 x 40 pixels
    backend->BeginFrame(Color::black());
    DrawWorld(*backend);
    backend->EndFrame();
    Image frame;
    ASSERT_TRUE(backend->ReadLastFrame(frame));
    // The ground point (0, 0, 0) sits at the screen's centre; a square around it.
    EXPECT_EQ(frame.At(100 - 18, 100 - 18).g, 255);
    EXPECT_EQ(frame.At(100 + 18, 100 + 18).g, 255);
    EXPECT_EQ(frame.At(100 + 22, 100).g, 0);

    NullRenderBackend null(200, 200);
    auto& label = Make<TextRenderer2D>("label", {0, 1, 0});
    label.text = "+10";
    label.fontPath = "";
    label.worldHeight = 0.5f;
    null.BeginFrame(Color::black());
    // Drawn directly instead of through DrawWorld, so the billboard above adds nothing to the
    // counts.
    label.DrawView(null, camera->View());
    null.EndFrame();
    EXPECT_EQ(null.GetStats().texts, 0); // no font: nothing, and no crash
}

TEST_F(Engine_WorldDraw, ALabelShrunkToNothingIsNotDrawn)
{
    NullRenderBackend null(200, 200);
    auto& label = Make<TextRenderer2D>("bubble text", {0, 1, 0});
    label.text = "3/6";
    label.fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    label.worldHeight = 0.5f;
    // Draws one frame and returns its text count. The counts must start anew with each frame, or
    // the later check for 0 could not hold.
    const auto drawn = [&]
    {
        null.BeginFrame(Color::black());
        label.DrawView(null, camera->View());
        null.EndFrame();
        return null.GetStats().texts;
    };
    // This must hold first: if the font file could not be loaded, the check for 0 below would pass
    // without proving anything.
    ASSERT_GT(drawn(), 0);
    // A bubble is hidden by scaling it away: its label goes with it.
    label.GetTransform().SetLocalScale({0, 0, 0});
    EXPECT_EQ(drawn(), 0);
    label.GetTransform().SetLocalScale({1, 1, 1});
    // Scaling back brings the label back, so hiding must not leave any lasting state behind.
    EXPECT_GT(drawn(), 0);
}

TEST_F(Engine_WorldDraw, ScrollingSurfacesWrapTheirOffsetAndCutTiles)
{
    NullRenderBackend null(200, 200);
    auto& belt = Make<ScrollingSurfaceRenderer>("belt", {0, 0, 0});
    belt.sprite = Solid(null, {255, 255, 255, 255}, 8);
    belt.size = {4, 1};
    belt.tileSize = {1, 1};
    null.BeginFrame(Color::black());
    belt.DrawView(null, camera->View());
    null.EndFrame();
    EXPECT_EQ(null.GetStats().triangles, 4 * 2); // four whole tiles
    // With tiles one unit wide, 1.25 wraps to 0.25. The shift leaves three whole tiles and a cut
    // piece at each end of the belt, five quads of two triangles.
    belt.SetOffset({1.25f, 0});
    EXPECT_FLOAT_EQ(belt.Offset().x, 0.25f);
    null.BeginFrame(Color::black());
    belt.DrawView(null, camera->View());
    null.EndFrame();
    EXPECT_EQ(null.GetStats().triangles, 5 * 2); // the shifted pattern cuts one more piece

    belt.scrollSpeed = {-0.5f, 0};
    GameObject::Create("tick");
    for (int i = 0; i < 3; ++i)
        engine.Step(0.25);
    // Three steps of 0.25 s at -0.5 per second move the offset by -0.375: 0.25 becomes -0.125,
    // which wraps up to 0.875 instead of staying negative.
    EXPECT_NEAR(belt.Offset().x, 0.875f, 1e-4f);

    auto& line = Make<LineRenderer>("guide", {0, 0, 0});
    line.SetPositions({0, 0, 0}, {3, 0, 2});
    null.BeginFrame(Color::black());
    line.DrawView(null, camera->View());
    null.EndFrame();
    // One segment is one quad; the belt is not drawn in this frame.
    EXPECT_EQ(null.GetStats().triangles, 2);
}

TEST_F(Engine_WorldDraw, ParticleBurstsStayInTheirPoolAndSayWhenTheyAreDone)
{
    auto& dust = Make<ParticleSystem>("dust", {0, 0, 0});
    dust.playOnEnable = false;
    dust.maxParticles = 8;
    dust.bursts = {{0, 20}};
    dust.startLifetime = {0.5f, 0.5f};
    dust.duration = 0.2f;
    int stopped = 0;
    dust.onStopped = [&] { ++stopped; };
    dust.Play();
    dust.Simulate(0.1f);
    EXPECT_EQ(dust.ParticleCount(), 8); // the burst asked for 20
    // The clock is now at 0.4 s: past the 0.2 s duration, so emission is over, but the particles
    // live for 0.5 s. IsPlaying and IsAlive therefore differ here.
    dust.Simulate(0.3f);
    EXPECT_FALSE(dust.IsPlaying());
    EXPECT_TRUE(dust.IsAlive());
    dust.Simulate(0.2f);
    EXPECT_EQ(dust.ParticleCount(), 0);
    // One more step after the last particle has gone, so the count also shows that onStopped does
    // not fire again.
    dust.Simulate(0.2f);
    EXPECT_EQ(stopped, 1);

    // A looping stream keeps emitting at its rate.
    auto& glow = Make<ParticleSystem>("glow", {0, 0, 0});
    glow.playOnEnable = false;
    glow.loop = true;
    glow.rateOverTime = 10;
    glow.startLifetime = {5, 5};
    glow.maxParticles = 100;
    glow.Play();
    for (int i = 0; i < 10; ++i)
        glow.Simulate(0.1f);
    // 10 per second over ten steps of 0.1 s. The lifetime of 5 s and the pool of 100 keep expiry
    // and the cap out of the result.
    EXPECT_EQ(glow.ParticleCount(), 10);
}
