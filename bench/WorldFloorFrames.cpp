// The light cases, beside the player-shaped ones of WorldWalk.cpp: a floor as a new player finds it (no pad
// bought), the camera still. What the SDL software renderer pays for a frame of the real idle world on a
// given floor, at a phone's 540 × 960 and at full HD: warm (the same view as the frame before, the picture
// cache full) and cold (every frame a view the cache has not seen, as after a camera cut). Arguments: floor,
// width, height, cold. The goal is a frame under 8 ms; "of_goal" is the time over it. The renderer draws a
// frame again only where it differs from the frame before; "redrawn" is the share of the frame's pixels it
// drew, a frame.
#include <benchmark/benchmark.h>

#include "HeadlessWorld.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UISystem.h"
#include "game/core/UIFormType.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/media/WorldArt.h"

namespace
{

constexpr double GoalMs = 8;

void BM_LightFloorFrame(benchmark::State& state)
{
    const int floor = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
    const bool cold = state.range(3) != 0;
    if (!std::getenv("QUINDLE_BENCH_LOG")) engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    std::string error;
    auto renderer = engine::render::SdlRenderBackend::CreateOffscreen(width, height, &error);
    if (!renderer)
    {
        state.SkipWithError(error.c_str());
        return;
    }
    // Each run has a renderer of its own: the art of the run before went with its renderer.
    Quindle::WorldArt::Unload();
    Quindle::UIAtlasSprites::Unload();
    engine::Screen::SetSize(width, height);
    bench::HeadlessWorld world(*renderer,
                               [floor]
                               {
                                   const std::string level = std::to_string(floor);
                                   engine::Preferences::SetString(
                                       "UserProxy", R"({"Level":)" + level + R"(,"MaxLevel":)" + level + "}");
                               });
    if (!bench::HeadlessWorld::Playing())
    {
        state.SkipWithError("the world never started playing");
        return;
    }
    // The lift's arrival and the camera's settling, then two frames so that the warm cache is full. The
    // offer a returning player may be shown at start is closed: the frame measured is the floor's.
    world.Step(120);
    Quindle::UIComponentExtend::CloseIfOpen(Quindle::ToInt(Quindle::UIFormType::VipDialog));
    world.Step(30);
    double seconds = 0;
    int frame = 0;
    std::int64_t made = 0, redrawn = 0;
    auto draw = [&]
    {
        engine::Camera* camera = engine::Camera::Main();
        engine::Transform* t = camera ? &camera->GetTransform() : nullptr;
        const engine::Vector3 at = t ? t->GetPosition() : engine::Vector3{};
        // A cut by a third of a pixel, back and forth: no picture of the frame before fits.
        if (t && cold) t->SetPosition(at + engine::Vector3{frame % 2 ? 0.013f : -0.011f, 0, 0});
        renderer->BeginFrame(camera ? camera->backgroundColor : engine::Color::black());
        engine::DrawWorld(*renderer);
        engine::ui::UISystem::Draw(*renderer);
        renderer->EndFrame();
        if (t && cold) t->SetPosition(at);
        ++frame;
    };
    draw();
    draw();
    for (auto _ : state)
    {
        world.engine->Step(bench::HeadlessWorld::FrameSeconds);
        const auto start = std::chrono::steady_clock::now();
        draw();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        made += renderer->GetStats().picturesMade;
        redrawn += renderer->LastFramePixelsDrawn();
    }
    if (const char* shot = std::getenv("QUINDLE_BENCH_SHOT"))
        renderer->SavePNG(std::string(shot) + "-" + std::to_string(floor) + "-" + std::to_string(width) +
                          ".png");
    if (state.iterations() > 0)
        state.counters["of_goal"] = seconds * 1000.0 / static_cast<double>(state.iterations()) / GoalMs;
    state.counters["quads"] = renderer->GetStats().quads;
    // Pictures the renderer made to keep, a frame: a warm frame should need none.
    if (state.iterations() > 0)
    {
        state.counters["made"] = static_cast<double>(made) / static_cast<double>(state.iterations());
        state.counters["redrawn"] = static_cast<double>(redrawn) / static_cast<double>(state.iterations()) /
                                    (static_cast<double>(width) * height);
    }
    engine::Log::SetConsoleLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_LightFloorFrame)
    ->ArgNames({"floor", "w", "h", "cold"})
    ->Args({1, 540, 960, 0})
    ->Args({1, 1080, 1920, 0})
    ->Args({3, 540, 960, 0})
    ->Args({3, 1080, 1920, 0})
    ->Args({6, 540, 960, 0})
    ->Args({6, 1080, 1920, 0})
    ->Args({8, 540, 960, 0})
    ->Args({8, 1080, 1920, 0})
    ->Args({1, 540, 960, 1})
    ->Args({6, 540, 960, 1})
    ->Args({6, 1080, 1920, 1})
    ->Unit(benchmark::kMillisecond);

// The process's resident size now and at its peak, in MB, from /proc/self/status (0 where it cannot be read).
double StatusMb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::strtod(line.c_str() + key.size(), nullptr) / 1024.0;
    return 0;
}

// A stretch of simulated time on one floor at 540 × 960, every fourth frame drawn (15 a second): the
// renderer's picture cache and the art made on the way must level off. Arguments: floor, minutes. The
// resident size after the first minute beside the one at the end shows the plateau; the goal is a peak
// under 80 MB.
void BM_LightFloorIdleDrawn(benchmark::State& state)
{
    const int floor = static_cast<int>(state.range(0));
    const int minutes = static_cast<int>(state.range(1));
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
    bench::HeadlessWorld world(*renderer,
                               [floor]
                               {
                                   const std::string level = std::to_string(floor);
                                   engine::Preferences::SetString(
                                       "UserProxy", R"({"Level":)" + level + R"(,"MaxLevel":)" + level + "}");
                               });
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
            world.engine->Step(bench::HeadlessWorld::FrameSeconds);
            if (frame % 4 == 0)
            {
                engine::Camera* camera = engine::Camera::Main();
                renderer->BeginFrame(camera ? camera->backgroundColor : engine::Color::black());
                engine::DrawWorld(*renderer);
                engine::ui::UISystem::Draw(*renderer);
                renderer->EndFrame();
            }
            if (frame == 60 * 60) afterMinute = StatusMb("VmRSS");
        }
    state.counters["rss_after_1min_MB"] = afterMinute;
    state.counters["rss_end_MB"] = StatusMb("VmRSS");
    state.counters["peak_rss_MB"] = StatusMb("VmHWM");
    state.counters["of_goal"] = StatusMb("VmHWM") / 80.0;
    engine::Log::SetConsoleLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_LightFloorIdleDrawn)
    ->ArgNames({"floor", "minutes"})
    ->Args({6, 30})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
