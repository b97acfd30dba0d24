// Cost of one frame of the real idle world: the game started headless to the first level, the lift's arrival
// over, the player's character walking across the floor. With the null renderer (the frame's logic, sorting
// and projection) and with the SDL software renderer offscreen at 540 x 960 (what a headless run pays). And
// the null frame again with the guide pointing nowhere beside it pointing just past the left column, where
// the camera leans to bring the place in sight and the edge arrow keeps inside the columns.
#include <benchmark/benchmark.h>

#include "HeadlessWorld.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/UISystem.h"
#include "game/guides/newuser/GuideType.h"
#include "game/guides/newuser/UINormalGuide.h"
#include "game/world/level/GameManager.h"
#include "game/world/player/Boss.h"

namespace
{

constexpr double FrameSeconds = bench::HeadlessWorld::FrameSeconds;

class World : public bench::HeadlessWorld
{
public:
    using HeadlessWorld::HeadlessWorld;
    // Walks the character to and fro across the first section.
    void Walk(int frame)
    {
        if (Quindle::Boss* boss = Quindle::GameManager::Instance()->boss())
            boss->SetVelocity((frame / 90) % 2 ? engine::Vector2{-60, 20} : engine::Vector2{60, -20});
    }
};

// How the guide points while the frames run: as the world's start left it, nowhere, or past the left column.
enum class Pointing
{
    AsStarted,
    Nowhere,
    PastTheColumn,
};

void RunFrames(benchmark::State& state, engine::render::RenderBackend& renderer,
               Pointing pointing = Pointing::AsStarted)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    World world(renderer);
    if (!World::Playing())
    {
        state.SkipWithError("the world never started playing");
        return;
    }
    if (pointing != Pointing::AsStarted) Quindle::UINormalGuide::RemoveAllGuidePointS();
    if (pointing == Pointing::PastTheColumn)
    {
        // A place the character never reaches the arrow of (the line's pad arrow stays until its owner goes).
        engine::Vector3 at;
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera || !camera->ScreenPointToGround({-0.1f * static_cast<float>(engine::Screen::Width()),
                                                     0.5f * static_cast<float>(engine::Screen::Height())},
                                                    0, at))
        {
            state.SkipWithError("no ground under the screen's left edge");
            return;
        }
        Quindle::UINormalGuide::SetGuidePointS(Quindle::Key(Quindle::GuideType::LevUpConveyorBelt), at,
                                               false);
    }
    int frame = 0;
    for (auto _ : state)
    {
        world.Walk(frame++);
        world.engine->Step(FrameSeconds);
        // The frame drawn as the application draws it: the world under its camera, then the screens.
        const engine::Camera* camera = engine::Camera::Main();
        renderer.BeginFrame(camera ? camera->backgroundColor : engine::Color::black());
        engine::DrawWorld(renderer);
        engine::ui::UISystem::Draw(renderer);
        renderer.EndFrame();
    }
    state.counters["quads"] = renderer.GetStats().quads;
    state.counters["sprites"] = static_cast<double>(engine::Renderer2D::All().size());
    engine::Log::SetConsoleLevel(engine::LogLevel::Info);
}

void BM_WorldGameFrameNullDrawing(benchmark::State& state)
{
    engine::render::NullRenderBackend renderer(540, 960);
    RunFrames(state, renderer);
}
BENCHMARK(BM_WorldGameFrameNullDrawing)->Unit(benchmark::kMicrosecond);

void BM_WorldGameFrameGuide(benchmark::State& state)
{
    engine::render::NullRenderBackend renderer(540, 960);
    RunFrames(state, renderer, state.range(0) ? Pointing::PastTheColumn : Pointing::Nowhere);
}
BENCHMARK(BM_WorldGameFrameGuide)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_WorldGameFrameSoftwareDrawing(benchmark::State& state)
{
    std::string error;
    auto renderer = engine::render::SdlRenderBackend::CreateOffscreen(540, 960, &error);
    if (!renderer)
    {
        state.SkipWithError(error.c_str());
        return;
    }
    RunFrames(state, *renderer);
}
BENCHMARK(BM_WorldGameFrameSoftwareDrawing)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
