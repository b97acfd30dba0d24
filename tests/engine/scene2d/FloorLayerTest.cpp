// The world's floor layer: the floor drawn from tiles looks as the floor drawn directly, whatever the camera
// does; tiles are made once and moved, made again where the floor changes, and let go with the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/FloorLayer.h"
#include "engine/scene2d/ScrollingSurfaceRenderer.h"
#include "engine/scene2d/SpriteRenderer.h"

using namespace engine;
using namespace engine::render;

namespace
{

constexpr int kWidth = 300, kHeight = 420;

// A 16×16 picture of four colours in squares of `cell` texels, with a see-through border row.
Image Pattern(int cell, Color32 a, Color32 b)
{
    Image image(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.Set(x, y, (x / cell + y / cell) % 2 ? a : b);
    return image;
}

// A floor of a building as the world draws one: a large ground, a rim under it, a section over it and a wall
// behind, under a camera turned and tilted as the world's, and a character that is not part of the floor.
class Engine_FloorLayer : public ::testing::Test
{
protected:
    Engine engine;
    Camera* camera = nullptr;
    std::vector<ScrollingSurfaceRenderer*> floor;
    SpriteRenderer* walker = nullptr;
    // Every sprite's picture, so that another renderer can be given textures of its own.
    std::vector<std::pair<SpritePtr*, Image>> pictures;

    void SetUp() override { Screen::SetSize(kWidth, kHeight); }

    void Build(RenderBackend& backend)
    {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera = &go->AddComponent<Camera>();
        camera->orthographicSize = 4;
        go->GetTransform().SetEulerAngles({38.8f, 45, 0});
        go->GetTransform().SetPosition(Vector3{5, 0, 5} - go->GetTransform().Forward() * 30);
        const auto sprite = [&backend](const Image& image)
        {
            auto s = std::make_shared<Sprite>();
            s->texture = backend.CreateTexture(image);
            s->rect = {0, 0, 16, 16};
            s->pixelsPerUnit = 16;
            return s;
        };
        const auto surface = [&](const char* name, SpritePtr s, Vector3 at, Vector2 size, Vector2 tile,
                                 bool flat, int layer, int order)
        {
            GameObject* o = GameObject::Create(name);
            o->GetTransform().SetPosition(at);
            if (flat) o->GetTransform().SetEulerAngles({90, 0, 0});
            auto& r = o->AddComponent<ScrollingSurfaceRenderer>();
            r.sprite = std::move(s);
            r.size = size;
            r.tileSize = tile;
            r.sortingLayer = layer;
            r.sortingOrder = order;
            r.inFloorLayer = true;
            floor.push_back(&r);
            return &r;
        };
        const Image checker = Pattern(4, {250, 240, 40, 255}, {20, 30, 160, 255});
        const Image wood = Pattern(2, {160, 100, 50, 255}, {120, 70, 30, 200});
        const Image rim = Pattern(8, {90, 60, 50, 255}, {70, 50, 40, 255});
        const Image brick = Pattern(3, {240, 200, 190, 255}, {200, 150, 140, 255});
        surface("Rim", sprite(rim), {10, -0.01f, 10}, {21.2f, 21.2f}, {21.2f, 21.2f}, true, -30, -1);
        surface("Ground", sprite(checker), {10, 0, 10}, {20, 20}, {2, 2}, true, -30, 0);
        surface("Section", sprite(wood), {6, 0.01f, 12}, {6, 5}, {1, 1}, true, -30, 2);
        GameObject& wall = *GameObject::Create("Wall");
        wall.GetTransform().SetPosition({0, 0, 10});
        wall.GetTransform().SetEulerAngles({0, -90, 0});
        surface("Face", sprite(brick), {0, 1.8f, 10}, {20, 3.6f}, {2, 3.6f}, false, -10, 0)
            ->GetTransform()
            .SetParent(&wall.GetTransform(), true);
        GameObject* character = GameObject::Create("Walker");
        character->GetTransform().SetPosition({5, 0, 5});
        walker = &character->AddComponent<SpriteRenderer>();
        const Image shirt = Pattern(8, {255, 255, 255, 255}, {200, 40, 40, 255});
        walker->sprite = sprite(shirt);
        for (const auto& [r, image] : {std::pair{floor[0], rim}, std::pair{floor[1], checker},
                                       std::pair{floor[2], wood}, std::pair{floor[3], brick}})
            pictures.emplace_back(&r->sprite, image);
        pictures.emplace_back(&walker->sprite, shirt);
    }

    void Frame(RenderBackend& backend)
    {
        backend.BeginFrame(camera->backgroundColor);
        DrawWorld(backend);
        backend.EndFrame();
    }
    // The frame as a renderer that keeps nothing draws it: every renderer drawn directly, all of it this
    // frame.
    Image Direct(int width = kWidth, int height = kHeight)
    {
        auto fresh = SdlRenderBackend::CreateOffscreen(width, height);
        std::vector<SpritePtr> kept;
        for (auto& [slot, image] : pictures)
        {
            kept.push_back(*slot);
            auto own = std::make_shared<Sprite>(**slot);
            own->texture = fresh->CreateTexture(image);
            *slot = own;
        }
        for (ScrollingSurfaceRenderer* r : floor)
            r->inFloorLayer = false;
        Frame(*fresh);
        for (ScrollingSurfaceRenderer* r : floor)
            r->inFloorLayer = true;
        for (std::size_t i = 0; i < pictures.size(); ++i)
            *pictures[i].first = kept[i];
        Image image;
        fresh->ReadLastFrame(image);
        return image;
    }
};

// Pixels apart by more than `tolerance` in a channel.
int Differing(const Image& a, const Image& b, int tolerance = 0)
{
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
        {
            const Color32 p = a.At(x, y), q = b.At(x, y);
            const int most = std::max(
                {std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
            n += most > tolerance ? 1 : 0;
        }
    return n;
}

} // namespace

TEST_F(Engine_FloorLayer, TilesShowTheFloorAsDrawnDirectly)
{
    auto backend = SdlRenderBackend::CreateOffscreen(kWidth, kHeight);
    ASSERT_TRUE(backend);
    Build(*backend);
    Frame(*backend);
    Frame(*backend);
    EXPECT_GT(camera->Floor().Tiles(), 0u);
    Image tiled;
    backend->ReadLastFrame(tiled);
    EXPECT_EQ(Differing(tiled, Direct()), 0);
}

namespace
{
// Moves the camera so that the frame slides by whole pixels (right and down on the screen), to float
// precision.
void Slide(Camera& camera, int right, int down)
{
    const CameraView view = camera.View();
    Transform& t = camera.GetTransform();
    t.SetPosition(t.GetPosition() - view.right * (static_cast<float>(right) * view.unitsPerPixel) +
                  view.up * (static_cast<float>(down) * view.unitsPerPixel));
}

// Pixels of `slid` that are not those of `before` moved by (right, down), where both show them.
int DifferingMoved(const Image& slid, const Image& before, int right, int down)
{
    int n = 0;
    for (int y = 0; y < slid.Height(); ++y)
        for (int x = 0; x < slid.Width(); ++x)
        {
            const int bx = x - right, by = y - down;
            if (bx < 0 || by < 0 || bx >= before.Width() || by >= before.Height()) continue;
            n += slid.At(x, y) == before.At(bx, by) ? 0 : 1;
        }
    return n;
}
} // namespace

// Once the tiles around the view are made, a camera that slides less than a tile makes none and one that
// slides further makes only those it comes to; either way the floor is the one drawn before the slide moved
// by the slide's whole pixels, and the tiles never hold more than their budget (here the view's four tiles
// and the ring of twelve around them).
TEST_F(Engine_FloorLayer, ASlidingCameraMovesTheTilesAndDrawsOnlyWhatItComesTo)
{
    auto backend = SdlRenderBackend::CreateOffscreen(kWidth, kHeight);
    ASSERT_TRUE(backend);
    Build(*backend);
    walker->SetEnabled(false);
    const struct
    {
        int right, down;
        bool inRing;
    } slides[] = {{1, 0, true},      {0, -1, true},    {37, 0, true},     {0, 53, true},
                  {-130, -90, true}, {255, 250, true}, {-600, 700, false}};
    for (const auto& s : slides)
    {
        // The drawing of the frame directly (with another renderer) lets the tiles go: they are made again.
        const Image before = Direct();
        for (int frame = 0; frame < 5; ++frame)
            Frame(*backend);
        ASSERT_EQ(camera->Floor().Tiles(), 16u);
        Slide(*camera, s.right, s.down);
        Frame(*backend);
        if (s.inRing)
        {
            EXPECT_EQ(camera->Floor().TilesMade(), 0) << s.right << "," << s.down;
        }
        else
        {
            EXPECT_GT(camera->Floor().TilesMade(), 0) << s.right << "," << s.down;
        }
        EXPECT_LE(camera->Floor().Bytes(), camera->Floor().Budget());
        Image tiled;
        backend->ReadLastFrame(tiled);
        EXPECT_EQ(DifferingMoved(tiled, before, s.right, s.down), 0) << s.right << "," << s.down;
    }
}

// A renderer of the floor that changes (its colour, its place) has its tiles drawn again, and one that goes
// leaves no trace in them.
TEST_F(Engine_FloorLayer, AChangedFloorIsDrawnAgain)
{
    auto backend = SdlRenderBackend::CreateOffscreen(kWidth, kHeight);
    ASSERT_TRUE(backend);
    Build(*backend);
    Frame(*backend);
    Frame(*backend);
    const struct
    {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"tinted", [&] { floor[2]->color = Color::FromBytes(120, 200, 120); }},
        {"moved",
         [&] {
             floor[2]->GetTransform().SetPosition({8, 0.01f, 9});
         }},
        {"gone", [&] { floor[2]->GetGameObject().SetActive(false); }},
    };
    for (const auto& c : changes)
    {
        c.change();
        Frame(*backend);
        EXPECT_GT(camera->Floor().TilesMade(), 0) << c.what;
        Image tiled;
        backend->ReadLastFrame(tiled);
        EXPECT_EQ(Differing(tiled, Direct()), 0) << c.what;
    }
}

// The tiles go with the camera that shows them, and a renderer on which tiles do not pay (the null one, as a
// GPU's) draws the floor directly and keeps none.
TEST_F(Engine_FloorLayer, TilesAreLetGoWithTheCameraAndKeptOnlyWhereTheyPay)
{
    auto backend = SdlRenderBackend::CreateOffscreen(kWidth, kHeight);
    ASSERT_TRUE(backend);
    Build(*backend);
    Frame(*backend);
    Frame(*backend);
    ASSERT_GT(camera->Floor().Tiles(), 0u);
    camera->SetEnabled(false);
    EXPECT_EQ(camera->Floor().Tiles(), 0u);
    camera->SetEnabled(true);

    NullRenderBackend null(kWidth, kHeight);
    for (int frame = 0; frame < 3; ++frame)
        Frame(null);
    EXPECT_EQ(camera->Floor().Tiles(), 0u);
}

// A view that needs more tiles than a frame makes (a floor's first frames at a phone's full size) is drawn as
// usual while they are made, a few a frame, and keeps no pictures of the floor that the tiles will replace;
// then the floor comes from them. Every frame looks as the floor drawn directly.
TEST_F(Engine_FloorLayer, AViewOfManyTilesIsDrawnAsUsualWhileTheyAreMadeAFewAFrame)
{
    constexpr int w = 1000, h = 1100;
    Screen::SetSize(w, h);
    auto backend = SdlRenderBackend::CreateOffscreen(w, h);
    ASSERT_TRUE(backend);
    Build(*backend);
    walker->SetEnabled(false);
    const Image direct = Direct(w, h);
    const auto same = [&](const char* what)
    {
        Image frame;
        backend->ReadLastFrame(frame);
        EXPECT_EQ(Differing(frame, direct), 0) << what;
    };
    Frame(*backend);
    EXPECT_TRUE(camera->Floor().ComingToTiles()) << "the view's first frame";
    same("the first frame");
    Frame(*backend);
    EXPECT_TRUE(camera->Floor().ComingToTiles());
    EXPECT_EQ(camera->Floor().TilesMade(), FloorLayer::TilesInViewPerFrame);
    EXPECT_EQ(backend->GetStats().picturesMade, 0);
    same("a frame making tiles");
    int frames = 0;
    while (camera->Floor().ComingToTiles() && frames++ < 4)
    {
        Frame(*backend);
        EXPECT_LE(camera->Floor().TilesMade(), FloorLayer::TilesInViewPerFrame);
        EXPECT_EQ(backend->GetStats().picturesMade, 0);
        same("a frame making tiles");
    }
    EXPECT_FALSE(camera->Floor().ComingToTiles());
    EXPECT_GT(camera->Floor().Tiles(), static_cast<std::size_t>(FloorLayer::TilesInViewPerFrame));
    Frame(*backend);
    same("the floor from its tiles");
}

// A rim whose middle the opaque ground over it hides is drawn only around that middle: the floor looks the
// same, drawn directly and from tiles; with the ground gone the middle shows what lies under the rim.
TEST_F(Engine_FloorLayer, ARimTheGroundHidesIsDrawnOnlyAroundIt)
{
    auto backend = SdlRenderBackend::CreateOffscreen(kWidth, kHeight);
    ASSERT_TRUE(backend);
    Build(*backend);
    const Image whole = Direct();
    floor[0]->hidden = Rect{-9.75f, -9.75f, 19.5f, 19.5f};
    EXPECT_EQ(Differing(Direct(), whole), 0);
    Frame(*backend);
    Frame(*backend);
    Image tiled;
    backend->ReadLastFrame(tiled);
    EXPECT_EQ(Differing(tiled, whole), 0);
    floor[1]->GetGameObject().SetActive(false);
    const Image bare = Direct();
    floor[0]->hidden.reset();
    EXPECT_GT(Differing(bare, Direct()), kWidth * kHeight / 10);
}
