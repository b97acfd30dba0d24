// Cost of one idle-world frame on the engine: 300 colliders (30 of them moving units with animators and
// trigger contacts), 2,000 sprites under the tilted world camera. Without drawing (the frame's logic) and
// with drawing at 540 x 960 through the null renderer (sorting and projection) and the SDL software
// renderer offscreen (what a headless run pays).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/scene2d/BillboardRenderer.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"

using namespace engine;

namespace
{

// Builds a synthetic scene once per benchmark case and times how long the engine takes to step it,
// alone or followed by a draw. World fills the scene through a caller's render backend, and Wander
// moves the units in the fixed step and switches their animators between the two clips below. Each
// case creates its backend before its World, so the backend is destroyed last and outlives the
// scene made with it. The drawing cases step first, then draw between BeginFrame and EndFrame.
constexpr const char* kWalker = R"({
  "parameters": [{"name": "Moving", "type": "bool"}],
  "clips": [
    {"name": "Idle", "length": 1, "loop": true,
     "tracks": [{"path": "Body", "property": "scale.y", "keys": [[0, 1], [0.5, 1.04], [1, 1]]}]},
    {"name": "Run", "length": 0.5, "loop": true,
     "tracks": [{"path": "Body/LegL", "property": "rotation.z", "keys": [[0, 25], [0.25, -25], [0.5, 25]]},
                {"path": "Body/LegR", "property": "rotation.z", "keys": [[0, -25], [0.25, 25], [0.5, -25]]}],
     "events": [{"time": 0.25, "function": "Step"}]}
  ],
  "layers": [{"states": [{"name": "Idle", "clip": "Idle"}, {"name": "Run", "clip": "Run"}],
              "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"mode": "if", "parameter": "Moving"}]},
                              {"from": "Run", "to": "Idle", "conditions": [{"mode": "ifNot", "parameter": "Moving"}]}]}]
})";

// A unit that walks a circle and counts what it touches, like the porters and customers of a floor.
struct Wander : Component, TriggerListener
{
    float phase = 0;
    // Goes up once per callback, so a single contact that lasts ten callbacks adds ten.
    int touches = 0;
    Animator* animator = nullptr;
    void FixedUpdate() override
    {
        // Advances even when the step below is blocked, so a stuck unit keeps turning until its
        // way is free. At 0.02 radians and 0.1 units a step, an unblocked circle has a radius of
        // about 5 units and closes after about 314 steps.
        phase += 0.02f;
        Transform& t = GetTransform();
        const Vector3 p = t.GetPosition();
        const Vector3 next{p.x + std::cos(phase) * 0.1f, 0, p.z + std::sin(phase) * 0.1f};
        // The ray starts half a unit above the ground and looks 1 unit ahead, ten times the length
        // of the step, so a unit halts well before contact.
        if (!Physics::Raycast(p + Vector3{0, 0.5f, 0}, next - p, 1)) t.SetPosition(next);
        // Follows the phase and not the actual movement: a blocked unit may still play Run. Phase
        // 5 gives sin(1.5) > 0 and Run, phase 11 gives sin(3.3) < 0 and Idle.
        if (animator) animator->SetBool("Moving", std::sin(phase * 0.3f) > 0);
    }
    void OnTriggerStay(Collider&) override { ++touches; }
};

struct World
{
    Engine engine;
    std::shared_ptr<render::NullRenderBackend> textures =
        std::make_shared<render::NullRenderBackend>(540, 960);

    explicit World(render::RenderBackend& backend)
    {
        Screen::SetSize(540, 960);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>().orthographicSize = 12;
        cam->GetTransform().SetEulerAngles({38.8f, 0, 0});
        // Needs the rotation set above, because Forward() depends on it. Backing off 30 units
        // along the view keeps ground point (15, 0, 15) in the centre.
        cam->GetTransform().SetPosition(Vector3{15, 0, 15} - cam->GetTransform().Forward() * 30);

        auto sprite = std::make_shared<Sprite>();
        sprite->texture = backend.CreateTexture(render::Image(64, 64, {230, 180, 90, 255}));
        sprite->rect = {0, 0, 64, 64};
        sprite->pixelsPerUnit = 64;
        std::string error;
        auto controller = AnimatorController::FromJson(kWalker, error);

        GameObject* root = GameObject::Create("Building");
        root->GetTransform().SetEulerAngles({0, 45, 0});
        // The floor: 1,250 tiles lying on the ground.
        for (int i = 0; i < 1250; ++i)
        {
            GameObject* tile = GameObject::Create("tile", &root->GetTransform());
            // Rows of 40: tile 1249 lands at x 9, z 31, so the last row holds only 10 tiles.
            tile->GetTransform().SetLocalPosition(
                {static_cast<float>(i % 40), 0, static_cast<float>(i / 40)});
            tile->GetTransform().SetLocalEulerAngles({90, 0, 0});
            auto& r = tile->AddComponent<SpriteRenderer>();
            r.sprite = sprite;
            r.sortingLayer = -1;
        }
        // 270 standing things with a collider each (machines, shelves, pads, walls) and 560 more sprites.
        for (int i = 0; i < 270; ++i)
        {
            GameObject* go = GameObject::Create("thing", &root->GetTransform());
            go->GetTransform().SetLocalPosition(
                {static_cast<float>(i % 18) * 2.2f, 0, static_cast<float>(i / 18) * 2});
            auto& box = go->AddComponent<BoxCollider>();
            // Makes 90 triggers and leaves 180 solid boxes. Rows are 18 long, a multiple of 3, so
            // the triggers line up in whole columns.
            box.isTrigger = i % 3 == 0;
            box.center = {0, 0.5f, 0};
            for (int k = 0; k < 2; ++k)
            {
                GameObject* part = GameObject::Create("part", &go->GetTransform());
                part->GetTransform().SetLocalPosition({0, 0.6f * static_cast<float>(k), 0});
                part->AddComponent<BillboardRenderer>().sprite = sprite;
            }
        }
        // 30 moving units of 7 sprites each, with an animator.
        for (int i = 0; i < 30; ++i)
        {
            GameObject* unit = GameObject::Create("unit");
            // Placed in world space without the building as parent, so this 6 by 5 grid does not
            // share the building's 45 degree turn.
            unit->GetTransform().SetPosition(
                {static_cast<float>(i % 6) * 5, 0, static_cast<float>(i / 6) * 5});
            unit->AddComponent<Rigidbody>();
            auto& capsule = unit->AddComponent<CapsuleCollider>();
            capsule.radius = 0.4f;
            capsule.height = 1.6f;
            // Half the height, so the capsule stands on the ground and reaches from 0 to 1.6.
            capsule.center = {0, 0.8f, 0};
            unit->AddComponent<SortingGroup>();
            // The object names and nesting must match the track paths in kWalker, such as
            // Body/LegL, or the clips find nothing to move.
            GameObject* body = GameObject::Create("Body", &unit->GetTransform());
            body->AddComponent<BillboardRenderer>().sprite = sprite;
            for (const char* name : {"LegL", "LegR", "ArmL", "ArmR", "Head", "Case"})
            {
                GameObject* part = GameObject::Create(name, &body->GetTransform());
                part->AddComponent<BillboardRenderer>().sprite = sprite;
            }
            auto& wander = unit->AddComponent<Wander>();
            // Different starting phases spread the headings and the Idle and Run states over the
            // units.
            wander.phase = static_cast<float>(i);
            wander.animator = &unit->AddComponent<Animator>();
            wander.animator->SetController(controller);
        }
        // One step before any timing keeps first-step work out of the measured loop.
        engine.Step(1.0 / 60);
    }
};

void BM_WorldFrameLogic(benchmark::State& state)
{
    render::NullRenderBackend backend(540, 960);
    World world(backend);
    for (auto _ : state)
        world.engine.Step(1.0 / 60);
    state.counters["colliders"] = static_cast<double>(world.engine.Service<PhysicsWorld>().ColliderCount());
    // Expected to be 2,000: 1,250 tiles, 270 things with 2 parts each (540), and 30 units with 7
    // sprites each (210).
    state.counters["sprites"] = static_cast<double>(Renderer2D::All().size());
}
BENCHMARK(BM_WorldFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_WorldFrameSortAndProject(benchmark::State& state)
{
    render::NullRenderBackend backend(540, 960);
    World world(backend);
    for (auto _ : state)
    {
        world.engine.Step(1.0 / 60);
        backend.BeginFrame(Color::black());
        DrawWorld(backend);
        backend.EndFrame();
    }
    state.counters["drawn"] = backend.GetStats().quads;
}
BENCHMARK(BM_WorldFrameSortAndProject)->Unit(benchmark::kMicrosecond);

void BM_WorldFrameSoftwareDrawing(benchmark::State& state)
{
    std::string error;
    auto backend = render::SdlRenderBackend::CreateOffscreen(540, 960, &error);
    if (!backend)
    {
        // Reports the backend's own message and leaves before the null pointer would be
        // dereferenced for World.
        state.SkipWithError(error.c_str());
        return;
    }
    World world(*backend);
    for (auto _ : state)
    {
        world.engine.Step(1.0 / 60);
        backend->BeginFrame(Color::black());
        DrawWorld(*backend);
        backend->EndFrame();
    }
    state.counters["drawn"] = backend->GetStats().quads;
}
// Reported in milliseconds, while the null renderer cases use microseconds.
BENCHMARK(BM_WorldFrameSoftwareDrawing)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
