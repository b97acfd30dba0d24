// Start-up, headless: from a new engine to the idle-world procedure, and to the end of the preload's loads.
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
#include "engine/storage/Preferences.h"
#include "framework/procedure/ProcedureManager.h"
#include "game/core/AssetRoot.h"
#include "game/core/GameEntry.h"
#include "game/startup/GameScenes.h"
#include "game/startup/ProcedurePreload.h"
#include "game/startup/ProcedureSuccess.h"

namespace
{

constexpr double FrameSeconds = 1.0 / 60;
constexpr int MaxFrames = 2000;

// A fresh data folder per run: a returning player's store (licence accepted), nothing else.
class DataFolder
{
public:
    DataFolder()
    {
        static std::atomic<int> counter{0};
        m_path = std::filesystem::temp_directory_path() /
                 ("quindle-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~DataFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

framework::ProcedureBase* CurrentProcedure()
{
    framework::ProcedureManager* procedures = Quindle::GameEntry::Procedure();
    return procedures ? procedures->CurrentProcedure() : nullptr;
}

// Runs one start-up; returns the frames it took to meet `done`, or -1 when it never did.
template <typename Done> int RunStartup(benchmark::State& state, Done done)
{
    state.PauseTiming();
    auto data = std::make_unique<DataFolder>();
    engine::Preferences::Open(data->Path());
    engine::Preferences::SetInt("EULA", 1);
    engine::Preferences::Save();
    engine::render::NullRenderBackend renderer(540, 960);
    engine::audio::NullAudioBackend audio;
    state.ResumeTiming();

    int frames = -1;
    {
        auto engine = std::make_unique<engine::Engine>();
        Quindle::GameHost host;
        host.renderer = &renderer;
        host.audio = &audio;
        host.dataFolder = data->Path().string();
        host.version = "bench";
        Quindle::GameScenes::Register(host);
        engine->Scenes().LoadScene(Quindle::GameScenes::EntrySceneName);
        for (int i = 0; i < MaxFrames; ++i)
        {
            if (done())
            {
                frames = i;
                break;
            }
            engine->Step(FrameSeconds);
        }
        state.PauseTiming();
        engine->Quit();
        engine.reset();
    }
    engine::Preferences::Close();
    data.reset();
    state.ResumeTiming();
    return frames;
}

void Run(benchmark::State& state, bool toIdleWorld)
{
    Quindle::AssetRoot::Set(QUINDLE_ASSET_ROOT);
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    int frames = 0;
    for (auto _ : state)
    {
        frames = RunStartup(state,
                            [toIdleWorld]
                            {
                                framework::ProcedureBase* current = CurrentProcedure();
                                if (toIdleWorld)
                                    return dynamic_cast<Quindle::ProcedureSuccess*>(current) != nullptr;
                                auto* preload = dynamic_cast<Quindle::ProcedurePreload*>(current);
                                return preload && !preload->LoadedFlags().empty() &&
                                       preload->PendingLoads().empty();
                            });
        if (frames < 0)
        {
            state.SkipWithError("the start-up did not get there");
            break;
        }
    }
    state.counters["frames"] = frames;
    engine::Log::SetConsoleLevel(engine::LogLevel::Info);
}

// Engine creation to the idle world: launch, every preload load, the launch page's bar (its 4 s of game
// time run as fixed frames), the scene change and the idle world's entry.
void BM_StartupToIdleWorld(benchmark::State& state)
{
    Run(state, true);
}
BENCHMARK(BM_StartupToIdleWorld)->Unit(benchmark::kMillisecond)->Iterations(10);

// Engine creation to the end of the preload's loads: configuration, 33 tables, text table, asset table,
// pools.
void BM_StartupLoads(benchmark::State& state)
{
    Run(state, false);
}
BENCHMARK(BM_StartupLoads)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
