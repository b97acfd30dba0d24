// Recording analytics events: 10,000 catalogue events queued, then handed over to the maker's SDK stand-in,
// which queues them for its writer thread (the file writing itself runs off the frame).
#include <benchmark/benchmark.h>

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
void BM_Record10000Events(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    engine::Engine engine;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quindle_bench_analytics";
    std::filesystem::remove_all(dir);
    {
        LocalServices services({dir, false, {}});
        TLogHelper* log = TLogHelper::Instance();
        for (auto _ : state)
        {
            for (int i = 0; i < 10000; ++i)
                AnalyticsEvents::RecordMatch3LevelRecord(1, 20, i, 0, 1, 2, true, 30, 95);
            log->FlushNow();
            state.PauseTiming();
            services.Log().Flush();
            state.ResumeTiming();
        }
    }
    std::filesystem::remove_all(dir);
    engine::Log::SetConsoleLevel(engine::LogLevel::Debug);
}
BENCHMARK(BM_Record10000Events)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
