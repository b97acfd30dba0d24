// Cost of one frame of the real idle world: the game started headless to the first level, the lift's arrival
// over, the player's character walking across the floor. With the null renderer (the frame's logic, sorting
// and projection) and with the SDL software renderer offscreen at 540 x 960 (what a headless run pays).
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/audio/null/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/UISystem.h"
#include "engine/storage/Preferences.h"
#include "game/resources/AssetRoot.h"
#include "game/startup/GameScenes.h"
#include "game/world/GameManager.h"
#include "game/world/agents/boss/Boss.h"

namespace
{

constexpr double FrameSeconds = 1.0 / 60;

class World
{
public:
    explicit World(engine::render::RenderBackend& renderer)
    {
        static std::atomic<int> counter{0};
        m_data = std::filesystem::temp_directory_path() /
                 ("quindle-world-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(m_data);
        std::filesystem::create_directories(m_data);
        Quindle::AssetRoot::Set(QUINDLE_ASSET_ROOT);
        engine::Preferences::Open(m_data);
        engine::Preferences::SetInt("EULA", 1);
        engine::Preferences::Save();
        engine = std::make_unique<engine::Engine>();
        Quindle::GameHost host;
        host.renderer = &renderer;
        host.audio = &m_audio;
        host.dataFolder = m_data.string();
        host.version = "bench";
        Quindle::GameScenes::Register(host);
        engine->Scenes().LoadScene(Quindle::GameScenes::EntrySceneName);
        for (int i = 0; i < 3000 && !Playing(); ++i) engine->Step(FrameSeconds);
    }
    ~World()
    {
        engine->Quit();
        engine.reset();
        engine::Preferences::Close();
        std::error_code ec;
        std::filesystem::remove_all(m_data, ec);
    }
    static bool Playing()
    {
        Quindle::GameManager* gm = Quindle::GameManager::Instance();
        return gm && gm->boss() && gm->gameState() == Quindle::GameState::Playing;
    }
    // Walks the character to and fro across the first section.
    void Walk(int frame)
    {
        if (Quindle::Boss* boss = Quindle::GameManager::Instance()->boss())
            boss->SetVelocity((frame / 90) % 2 ? engine::Vector2{-60, 20} : engine::Vector2{60, -20});
    }

    std::unique_ptr<engine::Engine> engine;

private:
    std::filesystem::path m_data;
    engine::audio::NullAudioBackend m_audio;
};

void RunFrames(benchmark::State& state, engine::render::RenderBackend& renderer)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    World world(renderer);
    if (!World::Playing())
    {
        state.SkipWithError("the world never started playing");
        return;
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
