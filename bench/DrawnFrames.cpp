// What the software renderer pays for the game's own screens: opening a level with its art, a hundred
// levels in a row played to their results and the light case of them (the memory their art keeps), one
// drawn level frame at phone and full-HD sizes, and one frame of the launch page.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "AutoplayBot.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "engine/ui/UISystem.h"
#include "game/core/AssetRoot.h"
#include "game/match3/hud/CandyLevelScene.h"
#include "game/match3/model/FileUtils.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/startup/GameHost.h"
#include "game/startup/GameScenes.h"

using Pombrel::Game::Scenes::CandyGameScene;
using Pombrel::Game::Scenes::CandyLevelScene;

namespace
{

constexpr double Frame = 1.0 / 60;

// The runner's frame: the world under its camera, then the screens.
void DrawFrame(engine::render::RenderBackend& renderer)
{
    const engine::Camera* camera = engine::Camera::Main();
    renderer.BeginFrame(camera ? camera->backgroundColor : engine::Color::black());
    engine::DrawWorld(renderer);
    engine::ui::UISystem::Draw(renderer);
    renderer.EndFrame();
}

void QuietLogs()
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    Pombrel::Core::FileUtils::SetResourcesRoot(std::string(QUINDLE_ASSET_ROOT) + "/GameMain/Resources");
    Quindle::AssetRoot::Set(QUINDLE_ASSET_ROOT);
}

std::unique_ptr<engine::render::SdlRenderBackend> Offscreen(benchmark::State& state, int w, int h)
{
    auto renderer = engine::render::SdlRenderBackend::CreateOffscreen(w, h);
    if (!renderer) state.SkipWithError("no offscreen renderer");
    engine::Screen::SetSize(w, h);
    return renderer;
}

// Level 30 (9×9) from the scene load to its first frame, with its art for the renderer: on the renderer
// of the level before (Arg 0), or the first level on a new renderer, which makes every piece of art (Arg 1).
void OpenLevels(benchmark::State& state, bool fresh, bool drawn)
{
    QuietLogs();
    auto renderer = Offscreen(state, 540, 960);
    if (!renderer) return;
    for (auto _ : state)
    {
        state.PauseTiming();
        if (fresh) renderer = Offscreen(state, 540, 960);
        Pombrel::Core::Match3Settings::UseMemoryStore();
        engine::Input::Reset();
        auto engine = std::make_unique<engine::Engine>();
        state.ResumeTiming();
        CandyLevelScene::Options options;
        options.level = 30;
        options.seed = 7;
        options.renderer = renderer.get();
        CandyLevelScene::OpenLevel(*engine, options);
        engine->Step(Frame);
        engine->Step(Frame);
        if (drawn) DrawFrame(*renderer);
        const CandyGameScene* scene = CandyGameScene::Instance();
        if (!scene || !scene->board.level)
        {
            state.SkipWithError("the level did not open");
            break;
        }
        state.PauseTiming();
        engine->Quit();
        engine.reset();
        state.ResumeTiming();
    }
}
void BM_LevelOpen(benchmark::State& state)
{
    OpenLevels(state, state.range(0) != 0, false);
}
BENCHMARK(BM_LevelOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same with the level's first frame drawn: the art a level reads only when it is first drawn is paid
// here.
void BM_LevelOpenDrawn(benchmark::State& state)
{
    OpenLevels(state, state.range(0) != 0, true);
}
BENCHMARK(BM_LevelOpenDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The resident size now, in megabytes (the process's own pages).
double ResidentMegabytes()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r"))
    {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The largest resident size the process has had so far, in megabytes.
double PeakResidentMegabytes()
{
    double kb = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r"))
    {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmHWM: %lf", &kb) == 1) break;
        std::fclose(f);
    }
    return kb / 1024.0;
}

// A hundred levels in a row on one renderer, each played by the bot to its result as a long session plays
// them, every fourth frame drawn (and the last): the resident size after each level, and the process's
// peak. What the art keeps must be let go of when a level is left; the goal is a process under 80 MB.
void BM_LevelsPlayedToTheEnd(benchmark::State& state)
{
    QuietLogs();
    auto renderer = Offscreen(state, 540, 960);
    if (!renderer) return;
    double largest = 0, last = 0;
    const double before = ResidentMegabytes();
    int ended = 0, frames = 0;
    // The most the renderer held during a level (its textures, and of them the pictures of drawn meshes),
    // of pictures once a level was left, and the textures kept after the last (the board's art, glyphs).
    std::size_t held = 0, pictures = 0, heldAfter = 0, texturesAfter = 0;
    for (auto _ : state)
    {
        for (int level = 1; level <= 100; ++level)
        {
            Pombrel::Core::Match3Settings::UseMemoryStore();
            engine::Input::Reset();
            auto engine = std::make_unique<engine::Engine>();
            CandyLevelScene::Options options;
            options.level = level;
            options.seed = 7;
            options.renderer = renderer.get();
            CandyLevelScene::OpenLevel(*engine, options);
            engine::GameObject::Create("AutoplayBot")->AddComponent<Quindle::Tools::AutoplayBot>();
            // Ten minutes of play at most; the result is drawn for half a second.
            for (int frame = 0, after = -1; frame < 36000 && after < 30; ++frame)
            {
                engine->Step(Frame);
                const CandyGameScene* scene = CandyGameScene::Instance();
                if (after < 0 && scene && scene->levelResult != CandyGameScene::LevelResult::None)
                {
                    after = 0;
                    ++ended;
                }
                if (after >= 0) ++after;
                if (frame % 4 == 0 || after >= 0) DrawFrame(*renderer);
                ++frames;
            }
            const auto inLevel = renderer->GetArtHeld();
            engine->Quit();
            engine.reset();
            last = ResidentMegabytes();
            largest = std::max(largest, last);
            held = std::max(held, inLevel.textureBytes);
            pictures = std::max(pictures, inLevel.pictureBytes);
            const auto left = renderer->GetArtHeld();
            heldAfter = std::max(heldAfter, left.pictureBytes);
            texturesAfter = left.textureBytes;
        }
    }
    state.counters["start_MB"] = before;
    state.counters["largest_MB"] = largest;
    state.counters["end_MB"] = last;
    state.counters["peak_MB"] = PeakResidentMegabytes();
    state.counters["ended"] = ended;
    state.counters["textures_MB"] = static_cast<double>(held) / (1024.0 * 1024.0);
    state.counters["pictures_MB"] = static_cast<double>(pictures) / (1024.0 * 1024.0);
    state.counters["pictures_left_MB"] = static_cast<double>(heldAfter) / (1024.0 * 1024.0);
    state.counters["textures_left_MB"] = static_cast<double>(texturesAfter) / (1024.0 * 1024.0);
    state.counters["frames"] = frames;
}
BENCHMARK(BM_LevelsPlayedToTheEnd)->Iterations(1)->Unit(benchmark::kSecond);

// The light case of the same: each level opened and played for half a second, every frame drawn.
void BM_LevelsInARowLight(benchmark::State& state)
{
    QuietLogs();
    auto renderer = Offscreen(state, 540, 960);
    if (!renderer) return;
    double largest = 0, last = 0;
    const double before = ResidentMegabytes();
    for (auto _ : state)
    {
        for (int level = 1; level <= 100; ++level)
        {
            Pombrel::Core::Match3Settings::UseMemoryStore();
            engine::Input::Reset();
            auto engine = std::make_unique<engine::Engine>();
            CandyLevelScene::Options options;
            options.level = level;
            options.seed = 7;
            options.renderer = renderer.get();
            CandyLevelScene::OpenLevel(*engine, options);
            for (int frame = 0; frame < 30; ++frame)
            {
                engine->Step(Frame);
                DrawFrame(*renderer);
            }
            engine->Quit();
            engine.reset();
            last = ResidentMegabytes();
            largest = std::max(largest, last);
        }
    }
    state.counters["start_MB"] = before;
    state.counters["largest_MB"] = largest;
    state.counters["end_MB"] = last;
}
BENCHMARK(BM_LevelsInARowLight)->Iterations(1)->Unit(benchmark::kMillisecond);

// One frame of level 30 in play (board, pieces, goals and moves), drawn at width × height.
void BM_LevelFrame(benchmark::State& state)
{
    QuietLogs();
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    auto renderer = Offscreen(state, w, h);
    if (!renderer) return;
    Pombrel::Core::Match3Settings::UseMemoryStore();
    engine::Input::Reset();
    engine::Engine engine;
    CandyLevelScene::Options options;
    options.level = 30;
    options.seed = 7;
    options.renderer = renderer.get();
    CandyLevelScene::OpenLevel(engine, options);
    engine.RunFrames(120, Frame);
    DrawFrame(*renderer); // textures and text made on the first draw
    for (auto _ : state)
        DrawFrame(*renderer);
    engine.Quit();
}
BENCHMARK(BM_LevelFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// One frame of the launch page of a first start (the licence to accept, the play button), 540 × 960.
void BM_LaunchPageFrame(benchmark::State& state)
{
    QuietLogs();
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    auto renderer = Offscreen(state, w, h);
    if (!renderer) return;
    static std::atomic<int> counter{0};
    const auto data =
        std::filesystem::temp_directory_path() /
        ("quindle-bench-launch-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::Preferences::Open(data);
    engine::audio::NullAudioBackend audio;
    {
        engine::Engine engine;
        Quindle::GameHost host;
        host.renderer = renderer.get();
        host.audio = &audio;
        host.dataFolder = data.string();
        host.version = "bench";
        Quindle::GameScenes::Register(host);
        engine.Scenes().LoadScene(Quindle::GameScenes::EntrySceneName);
        engine.RunFrames(30, Frame);
        DrawFrame(*renderer);
        for (auto _ : state)
            DrawFrame(*renderer);
        if (const char* shot = std::getenv("QUINDLE_BENCH_SHOT")) renderer->SavePNG(shot);
        engine.Quit();
    }
    engine::Preferences::Close();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_LaunchPageFrame)->Args({540, 960})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
