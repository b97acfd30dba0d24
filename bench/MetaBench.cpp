// The sign-in's, the free trials' and the rank ladder's work: a frame of the manager counting three trials
// down (each stores its time every half second), the sign-in's test of the day, and the player's place and
// rank among the ladder's thirty rivals.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/TimeTool.h"
#include "game/meta/freetrial/FreeTryTimeManager.h"
#include "game/meta/rank/RankProxy.h"
#include "game/meta/signin/SignInV2Manger.h"

namespace
{

std::filesystem::path Scratch()
{
    const auto dir = std::filesystem::temp_directory_path() / "quindle-meta-bench";
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_FreeTrialsFrame(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    auto engine = std::make_unique<engine::Engine>();
    engine::Preferences::Open(Scratch());
    Quindle::FreeTryTimeManager* trials = Quindle::FreeTryTimeManager::Instance();
    trials->Init();
    trials->AddOverSeerFreeTryTime(1'000'000'000);
    for (auto _ : state)
    {
        trials->Step(1.0f / 60);
        benchmark::DoNotOptimize(trials->OverseerSecondsLeft());
    }
    Quindle::FreeTryTimeManager::DestoryInstance();
    engine.reset();
    engine::Preferences::Close();
}
BENCHMARK(BM_FreeTrialsFrame);

void BM_SignedToday(benchmark::State& state)
{
    const std::int64_t last = Quindle::TimeTool::GetNowSeconds() - 3600;
    for (auto _ : state)
        benchmark::DoNotOptimize(Quindle::SignInV2Manger::SignedToday(last));
}
BENCHMARK(BM_SignedToday);

void BM_RankOfThirtyRivals(benchmark::State& state)
{
    std::vector<Quindle::RankEntry> rivals;
    std::vector<int> ranks;
    for (int i = 0; i < 30; ++i)
    {
        rivals.push_back({50'000'000 / (i + 1), "rival", i});
        ranks.push_back(i + 1);
    }
    std::int64_t cash = 0;
    for (auto _ : state)
    {
        cash = (cash + 123'457) % 60'000'000;
        benchmark::DoNotOptimize(Quindle::RankProxy::RankOf(cash, rivals, ranks));
    }
}
BENCHMARK(BM_RankOfThirtyRivals);

} // namespace
BENCHMARK_MAIN();
