// What a player's frames cost on a built floor (every pad paid, the lines, the store and their people at
// work, seeded by tests/smoke/returning-player.py), drawn offscreen by the SDL software renderer as a
// headless run draws them: the character walking a scripted path over the floor with the camera following,
// the camera still, the camera cut to the far side of the floor, and half an hour of walking for the resident
// size. Each case is one frame an iteration, timed one by one; the counters give the frame's percentiles in
// milliseconds (the drawing, and the whole frame with the world's logic), the pictures the renderer made and
// the share of the frame it drew again, a frame, and the process's peak resident size. Run one case a process
// (bench/world-walk.py does, old beside new): the art of a run stays with its renderer.
#include <benchmark/benchmark.h>

#include "HeadlessWorld.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/FloorLayer.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/UIGroup.h"
#include "framework/ui/UIManager.h"
#include "game/core/UIFormType.h"
#include "game/core/UIServices.h"
#include "game/ui/UGuiForm.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/UIFormSetup.h"
#include "game/world/kernel/LevelConfig.h"
#include "game/world/level/FactoryImprovement.h"
#include "game/world/level/GameManager.h"
#include "game/world/media/WorldArt.h"
#include "game/world/player/Boss.h"

namespace
{

using Clock = std::chrono::steady_clock;

// The process's resident size now and at its peak, in MiB, from /proc/self/status (0 where it cannot be
// read).
double StatusMib(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::strtod(line.c_str() + key.size(), nullptr) / 1024.0;
    return 0;
}

double Percentile(std::vector<double> ms, double p)
{
    if (ms.empty()) return 0;
    const auto at = static_cast<std::size_t>(std::min<double>(
        static_cast<double>(ms.size() - 1), std::ceil(p * static_cast<double>(ms.size())) - 1));
    std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(at), ms.end());
    return ms[at];
}

// The path: corners of the floor's open ground, as shares of its size (x across, z along), walked in turn and
// back again. They keep off the lift at the far end and the walls.
constexpr engine::Vector2 Path[] = {{0.35f, 0.2f}, {0.75f, 0.25f}, {0.7f, 0.5f},  {0.3f, 0.55f},
                                    {0.35f, 0.8f}, {0.75f, 0.8f},  {0.55f, 0.5f}, {0.3f, 0.3f}};
constexpr int PathLength = static_cast<int>(sizeof(Path) / sizeof(Path[0]));
// A corner is left for the next one when reached, or after this many frames (a counter or a machine in the
// way).
constexpr int FramesPerCorner = 240;

enum class View
{
    Walking, // the character walks the path, the camera follows
    Still,   // nobody touches the screen: the camera rests, the floor's people go on
    Cut,     // the camera jumps between the floor's near and far sides every frame
};

class FloorWalker : public bench::HeadlessWorld
{
public:
    FloorWalker(engine::render::RenderBackend& renderer, int floor)
        : HeadlessWorld(renderer, {}, {}, HeadlessWorld::BuiltFloor(floor))
    {
    }

    // Steers the character along a way round the solid things towards the path's current corner, as a thumb
    // on the joystick would (the joystick's drag runs along the ground's x and z).
    void Walk()
    {
        Quindle::GameManager* gm = Quindle::GameManager::Instance();
        Quindle::Boss* boss = gm ? gm->boss() : nullptr;
        const Quindle::LevelConfig* config = gm ? gm->currentLevelConfig() : nullptr;
        if (!boss || !config || !gm->buildingRoot) return;
        const engine::Vector2 share = Path[m_corner % PathLength];
        const engine::Vector3 goal = gm->buildingRoot->TransformPoint(
            {share.x * config->GroundSize.x, 0, share.y * config->GroundSize.y});
        const engine::Vector3 at = boss->GetTransform().GetPosition();
        if (m_onCorner++ == 0)
        {
            m_way.corners.clear();
            Ground().CalculatePath(at, goal, 3, m_way);
            m_next = 1;
        }
        while (m_next < m_way.corners.size() &&
               engine::Vector2{m_way.corners[m_next].x - at.x, m_way.corners[m_next].z - at.z}.Magnitude() <
                   0.3f)
            ++m_next;
        const engine::Vector3 bend = m_next < m_way.corners.size() ? m_way.corners[m_next] : goal;
        const engine::Vector2 d{bend.x - at.x, bend.z - at.z};
        if (m_next >= m_way.corners.size() || m_onCorner > FramesPerCorner)
        {
            ++m_corner;
            m_onCorner = 0;
        }
        boss->SetVelocity(d.Magnitude() > 1e-3f ? d * (60 / d.Magnitude()) : engine::Vector2{});
    }
    // A dialog the walk ran into (a reward box's ticket, a visitor's order, a pad's screen) is dismissed, as
    // a player who only walks would; the overlays (the guide's hand, toasts) stay.
    int DismissDialogs()
    {
        framework::UIManager* ui = Quindle::UIServices::UI();
        if (!ui || !Quindle::UIComponentExtend::IsDialogShown(*ui)) return 0;
        framework::UIGroup* dialogs = ui->GetUIGroup(std::string(Quindle::UIFormSetup::Groups[1].name));
        std::vector<int> open;
        for (framework::UIFormLogic* logic :
             dialogs ? dialogs->GetAllUIForms() : std::vector<framework::UIFormLogic*>{})
            if (auto* form = dynamic_cast<Quindle::UGuiForm*>(logic))
                if (form->UIType() != Quindle::ToInt(Quindle::UIFormType::GlobalToast) &&
                    form->UIType() != Quindle::ToInt(Quindle::UIFormType::UINormalGuide) &&
                    form->UIType() != Quindle::ToInt(Quindle::UIFormType::UIClientGuide) &&
                    form->UIType() != Quindle::ToInt(Quindle::UIFormType::NewUserGuideUI))
                    open.push_back(form->UIType());
        for (const int id : open)
            Quindle::UIComponentExtend::CloseUIForm(*ui, id);
        return static_cast<int>(open.size());
    }
    void Stop()
    {
        if (Quindle::GameManager* gm = Quindle::GameManager::Instance())
            if (Quindle::Boss* boss = gm->boss()) boss->SetVelocity({});
    }
    int CornersReached() const { return m_corner; }

private:
    // The bench's own ground for its ways, kept off (the floor's walkers must not find it under them), with
    // the solid boxes at knee height as obstacles (the buildings carry bodies for their triggers, so baking
    // would leave them out).
    engine::NavSurface& Ground()
    {
        if (m_ground) return *m_ground.Get();
        Quindle::GameManager* gm = Quindle::GameManager::Instance();
        engine::Transform& root = *gm->buildingRoot;
        const engine::Vector2 size = gm->currentLevelConfig()->GroundSize;
        engine::GameObject& go = *engine::GameObject::Create("BenchGround", &root);
        m_ground = &go.AddComponent<engine::NavSurface>();
        m_ground->size = size;
        m_ground->agentRadius = 0.9f;
        m_ground->bakeColliders = false;
        m_ground->Build();
        m_ground->SetEnabled(false);
        std::vector<engine::Collider*> solids;
        engine::PhysicsWorld::Current().OverlapBox(
            root.TransformPoint({size.x / 2, 0.5f, size.y / 2}), {size.x / 2 + 1, 0.02f, size.y / 2 + 1},
            root.GetRotation(), solids, engine::PhysicsWorld::AllLayers,
            engine::QueryTriggerInteraction::Ignore);
        for (engine::Collider* collider : solids)
        {
            auto* box = dynamic_cast<engine::BoxCollider*>(collider);
            if (!box || box->isTrigger || !box->IsEnabled() ||
                box->GetGameObject().GetComponentInParent<Quindle::Boss>() == gm->boss())
                continue;
            const engine::Transform& t = box->GetTransform();
            const engine::Vector3 scale = t.GetLossyScale();
            const engine::Vector2 c = m_ground->ToLocal(t.TransformPoint(box->center));
            const engine::Vector2 axis =
                m_ground->ToLocal(t.GetPosition() + t.TransformDirection({1, 0, 0})) -
                m_ground->ToLocal(t.GetPosition());
            m_ground->AddObstacle(c, axis.Normalized(),
                                  {box->size.x * scale.x / 2, box->size.z * scale.z / 2});
        }
        // The factory improvement spot opens its screen when stood on: the way goes round it.
        for (const Quindle::FactoryImprovement* spot : gm->Registry().Units<Quindle::FactoryImprovement>())
            m_ground->AddObstacle(m_ground->ToLocal(spot->GetTransform().GetPosition()), {1, 0},
                                  {1.2f, 1.2f});
        return *m_ground.Get();
    }

    int m_corner = 0;
    int m_onCorner = 0;
    engine::Ref<engine::NavSurface> m_ground;
    engine::NavPath m_way;
    std::size_t m_next = 1;
};

void RunFloor(benchmark::State& state, View mode)
{
    const int floor = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
    if (!std::getenv("QUINDLE_BENCH_LOG")) engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    std::string error;
    auto renderer = engine::render::SdlRenderBackend::CreateOffscreen(width, height, &error);
    if (!renderer)
    {
        state.SkipWithError(error.c_str());
        return;
    }
    Quindle::WorldArt::Unload();
    Quindle::UIAtlasSprites::Unload();
    engine::Screen::SetSize(width, height);
    FloorWalker world(*renderer, floor);
    if (!bench::HeadlessWorld::Playing())
    {
        state.SkipWithError("the world never started playing");
        return;
    }
    // The lift's arrival and the camera's settling; the offer a returning player may be shown is closed.
    world.Step(120);
    Quindle::UIComponentExtend::CloseIfOpen(Quindle::ToInt(Quindle::UIFormType::VipDialog));
    world.Step(30);
    engine::Camera* camera = engine::Camera::Main();
    engine::Transform* eye = camera ? &camera->GetTransform() : nullptr;
    const Quindle::LevelConfig* config = Quindle::GameManager::Instance()->currentLevelConfig();
    // The cut's two places: the camera over the near and the far quarter of the floor, as high as it stands.
    engine::Vector3 near = eye ? eye->GetPosition() : engine::Vector3{}, far = near;
    if (config)
    {
        const engine::Vector3 offset =
            near - Quindle::GameManager::Instance()->GetBossTransform()->GetPosition();
        near = engine::Vector3{config->GroundSize.x * 0.5f, 0, config->GroundSize.y * 0.25f} + offset;
        far = engine::Vector3{config->GroundSize.x * 0.5f, 0, config->GroundSize.y * 0.75f} + offset;
    }
    const auto draw = [&]
    {
        renderer->BeginFrame(camera ? camera->backgroundColor : engine::Color::black());
        engine::DrawWorld(*renderer);
        engine::ui::UISystem::Draw(*renderer);
        renderer->EndFrame();
    };
    // The first frame of the floor: the floor drawn directly, its art read from the files.
    const auto cold = Clock::now();
    draw();
    const double coldMs = std::chrono::duration<double, std::milli>(Clock::now() - cold).count();
    std::vector<double> drawMs, frameMs;
    drawMs.reserve(static_cast<std::size_t>(state.max_iterations));
    frameMs.reserve(static_cast<std::size_t>(state.max_iterations));
    std::int64_t made = 0, redrawn = 0, banded = 0, drawCalls = 0, batches = 0, switches = 0,
                 dialogFrames = 0, dismissed = 0;
    int frame = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        if (mode == View::Walking) world.Walk();
        world.engine->Step(bench::HeadlessWorld::FrameSeconds);
        dismissed += world.DismissDialogs();
        // The cut after the world's step, which would pull the camera back towards the character.
        if (mode == View::Cut && eye) eye->SetPosition(frame % 2 ? near : far);
        const auto drawn = Clock::now();
        draw();
        const auto end = Clock::now();
        drawMs.push_back(std::chrono::duration<double, std::milli>(end - drawn).count());
        frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        made += renderer->GetStats().picturesMade;
        drawCalls += renderer->GetStats().drawCalls;
        batches += renderer->GetStats().batches;
        switches += renderer->GetStats().textureSwitches;
        redrawn += renderer->LastFramePixelsDrawn();
        banded += renderer->LastFramePixelsBanded();
        if (Quindle::UIComponentExtend::IsDialogShown()) ++dialogFrames;
        ++frame;
    }
    world.Stop();
    const double tilesMib = camera ? static_cast<double>(camera->Floor().Bytes()) / (1 << 20) : 0;
    // Back from a level: the world's art let its pixels go while the level played and the renderer its kept
    // pictures, and the frame that shows the floor again reads them back; beside it the same whole frame with
    // only the pictures let go.
    if (mode == View::Still)
    {
        const auto timed = [&]
        {
            const auto start = Clock::now();
            draw();
            return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        };
        renderer->SetRedrawChangesOnly(false);
        renderer->LetGoOfKeptPictures();
        state.counters["return_kept_ms"] = timed();
        renderer->LetGoOfKeptPictures();
        Quindle::WorldArt::LetGoOfPixels();
        state.counters["return_ms"] = timed();
        renderer->SetRedrawChangesOnly(true);
    }
    // What the window's renderer issues for the last frame: there the floor is drawn with the rest of the
    // world (a GPU draws it for less than the tiles cost), in batches by texture.
    std::vector<engine::Renderer2D*> floorLayer;
    for (engine::Renderer2D* r : engine::Renderer2D::All())
        if (r->inFloorLayer) floorLayer.push_back(r);
    for (engine::Renderer2D* r : floorLayer)
        r->inFloorLayer = false;
    draw();
    const engine::render::RenderStats window = renderer->GetStats();
    for (engine::Renderer2D* r : floorLayer)
        r->inFloorLayer = true;
    if (const char* shot = std::getenv("QUINDLE_BENCH_SHOT"))
        renderer->SavePNG(std::string(shot) + "-" + std::to_string(floor) + "-" + std::to_string(width) +
                          ".png");
    const double frames = std::max(1.0, static_cast<double>(state.iterations()));
    state.counters["p50"] = Percentile(drawMs, 0.50);
    state.counters["p95"] = Percentile(drawMs, 0.95);
    state.counters["p99"] = Percentile(drawMs, 0.99);
    state.counters["max"] = Percentile(drawMs, 1.0);
    state.counters["frame_p50"] = Percentile(frameMs, 0.50);
    state.counters["frame_p99"] = Percentile(frameMs, 0.99);
    state.counters["made"] = static_cast<double>(made) / frames;
    state.counters["draws"] = static_cast<double>(drawCalls) / frames;
    state.counters["batches"] = static_cast<double>(batches) / frames;
    state.counters["switches"] = static_cast<double>(switches) / frames;
    state.counters["window_draws"] = window.drawCalls;
    state.counters["window_batches"] = window.batches;
    state.counters["window_switches"] = window.textureSwitches;
    state.counters["cold_ms"] = coldMs;
    // The slowest of the ten frames after it, which make the tiles in view and the pictures of what came
    // back: the floor's arrival is these frames, not the first alone.
    state.counters["settle_ms"] =
        drawMs.empty() ? 0
                       : *std::max_element(drawMs.begin(),
                                           drawMs.begin() + std::min<std::ptrdiff_t>(10, std::ssize(drawMs)));
    state.counters["tiles_MiB"] = tilesMib;
    state.counters["redrawn"] = static_cast<double>(redrawn) / frames / (static_cast<double>(width) * height);
    // Of what was drawn again, the share drawn in bands by the band threads.
    state.counters["banded"] = redrawn > 0 ? static_cast<double>(banded) / static_cast<double>(redrawn) : 0;
    // A dialog over the floor (a pad's screen walked onto) would measure the dialog, not the floor.
    state.counters["dialog_frames"] = static_cast<double>(dialogFrames);
    state.counters["dismissed"] = static_cast<double>(dismissed);
    if (mode == View::Walking) state.counters["corners"] = world.CornersReached();
    state.counters["peak_rss_MiB"] = StatusMib("VmHWM");
    state.counters["file_art_MiB"] = static_cast<double>(renderer->FileArtBytes()) / (1 << 20);
    engine::Log::SetConsoleLevel(engine::LogLevel::Info);
}

void BM_BuiltFloorWalk(benchmark::State& state)
{
    RunFloor(state, View::Walking);
}
void BM_BuiltFloorStill(benchmark::State& state)
{
    RunFloor(state, View::Still);
}
void BM_BuiltFloorCut(benchmark::State& state)
{
    RunFloor(state, View::Cut);
}

// The built floors at a phone's size and at full HD.
void Floors(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"floor", "w", "h"});
    for (const int floor : {1, 3, 6, 8})
        for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}})
            b->Args({floor, w, h});
}

// Twenty seconds of walking: every corner of the path, the ground of the whole floor coming into view.
BENCHMARK(BM_BuiltFloorWalk)->Apply(Floors)->Iterations(1200)->Unit(benchmark::kMillisecond);
// A shorter walk for instruction counts under callgrind, steadier than times on a shared machine.
void BM_BuiltFloorWalkBrief(benchmark::State& state)
{
    RunFloor(state, View::Walking);
}
BENCHMARK(BM_BuiltFloorWalkBrief)
    ->ArgNames({"floor", "w", "h"})
    ->Args({6, 1080, 1920})
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuiltFloorStill)->Apply(Floors)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuiltFloorCut)
    ->ArgNames({"floor", "w", "h"})
    ->Args({6, 540, 960})
    ->Args({6, 1080, 1920})
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);

// Half an hour of walking the path on built floor 6 at 540 × 960, every frame stepped and every `draw`th
// drawn: the renderer's pictures and the art made on the way must level off. The resident size after the
// first minute beside the one at the end shows the plateau; the goal is a peak under 80 MiB.
void BM_BuiltFloorWalkMemory(benchmark::State& state)
{
    const int floor = static_cast<int>(state.range(0));
    const int minutes = static_cast<int>(state.range(1));
    const int every = static_cast<int>(state.range(2));
    if (!std::getenv("QUINDLE_BENCH_LOG")) engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    std::string error;
    auto renderer = engine::render::SdlRenderBackend::CreateOffscreen(540, 960, &error);
    if (!renderer)
    {
        state.SkipWithError(error.c_str());
        return;
    }
    Quindle::WorldArt::Unload();
    Quindle::UIAtlasSprites::Unload();
    engine::Screen::SetSize(540, 960);
    FloorWalker world(*renderer, floor);
    if (!bench::HeadlessWorld::Playing())
    {
        state.SkipWithError("the world never started playing");
        return;
    }
    world.Step(120);
    Quindle::UIComponentExtend::CloseIfOpen(Quindle::ToInt(Quindle::UIFormType::VipDialog));
    const int frames = minutes * 60 * 60;
    double afterMinute = 0;
    for (auto _ : state)
        for (int frame = 0; frame < frames; ++frame)
        {
            world.Walk();
            world.engine->Step(bench::HeadlessWorld::FrameSeconds);
            world.DismissDialogs();
            if (frame % every == 0)
            {
                engine::Camera* camera = engine::Camera::Main();
                renderer->BeginFrame(camera ? camera->backgroundColor : engine::Color::black());
                engine::DrawWorld(*renderer);
                engine::ui::UISystem::Draw(*renderer);
                renderer->EndFrame();
            }
            if (frame == 60 * 60) afterMinute = StatusMib("VmRSS");
        }
    state.counters["rss_after_1min_MiB"] = afterMinute;
    state.counters["rss_end_MiB"] = StatusMib("VmRSS");
    state.counters["peak_rss_MiB"] = StatusMib("VmHWM");
    state.counters["file_art_MiB"] = static_cast<double>(renderer->FileArtBytes()) / (1 << 20);
    // What the renderer holds at the end: the textures made (the art read from files among them) and the
    // kept pictures.
    const engine::render::SdlRenderBackend::ArtHeld held = renderer->GetArtHeld();
    state.counters["textures_MiB"] = static_cast<double>(held.textureBytes) / (1 << 20);
    state.counters["pictures_MiB"] = static_cast<double>(held.pictureBytes) / (1 << 20);
    state.counters["corners"] = world.CornersReached();
    engine::Log::SetConsoleLevel(engine::LogLevel::Info);
}
// The same for five minutes, the shortened run to try a change on; the half hour gives the figure.
BENCHMARK(BM_BuiltFloorWalkMemory)
    ->ArgNames({"floor", "minutes", "drawn_every"})
    ->Args({6, 5, 2})
    ->Args({6, 30, 2})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
