// Recording analytics events: 10,000 catalogue events recorded in one frame and handed over to the maker's
// SDK stand-in, as the recorder's every-second-frame step does; the stand-in's writer thread then puts them
// in the analytics file, off the frame. BM_Record10000Events times the frame's share (its counters split it
// into the recording and the hand-over); BM_Write10000Events times the writer's lines, waited for.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/services/LocalServices.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/analytics/TLogHelper.h"
#include "sdk/analytics/EventLog.h"

using namespace Quindle;

namespace
{
constexpr int Events = 10000;

enum class Phase
{
    FrameShare,
    Writing,
};

double Milliseconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void Run(benchmark::State& state, Phase phase)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    engine::Engine engine;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quindle_bench_analytics";
    std::filesystem::remove_all(dir);
    {
        LocalServices services({dir, false, {}});
        TLogHelper* log = TLogHelper::Instance();
        double recording = 0, handOver = 0;
        for (auto _ : state)
        {
            if (phase == Phase::Writing) state.PauseTiming();
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < Events; ++i)
                AnalyticsEvents::RecordMatch3LevelRecord(1, 20, i, 0, 1, 2, true, 30, 95);
            const auto recorded = std::chrono::steady_clock::now();
            log->FlushNow();
            const auto handed = std::chrono::steady_clock::now();
            recording += Milliseconds(start, recorded);
            handOver += Milliseconds(recorded, handed);
            if (phase == Phase::Writing)
                state.ResumeTiming();
            else
                state.PauseTiming();
            services.Log().Flush();
            if (phase == Phase::FrameShare) state.ResumeTiming();
        }
        state.SetItemsProcessed(state.iterations() * Events);
        if (phase == Phase::FrameShare && state.iterations() > 0)
        {
            state.counters["record_ms"] = recording / static_cast<double>(state.iterations());
            state.counters["handover_ms"] = handOver / static_cast<double>(state.iterations());
        }
    }
    std::filesystem::remove_all(dir);
    engine::Log::SetConsoleLevel(engine::LogLevel::Debug);
}

void BM_Record10000Events(benchmark::State& state)
{
    Run(state, Phase::FrameShare);
}
void BM_Write10000Events(benchmark::State& state)
{
    Run(state, Phase::Writing);
}
BENCHMARK(BM_Record10000Events)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write10000Events)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
