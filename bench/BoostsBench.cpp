// The boosts' per-frame work: the timed offers' tick with every kind of timed event running (each writes its
// countdown on update), and an overseer laying its patrol over eight working belts.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/meta/RewardedPropsManager.h"
#include "game/world/agents/overseer/Overseer.h"

namespace
{

using Quindle::RewardedPropsEventType;

void BM_RewardedPropsTickAllEvents(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    auto engine = std::make_unique<engine::Engine>();
    Quindle::RewardedPropsManager* props = Quindle::RewardedPropsManager::Instance();
    float shown = 0;
    const int kinds = static_cast<int>(RewardedPropsEventType::AwardBoxInterval) + 1;
    for (int t = 0; t < kinds; ++t)
    {
        const auto type = static_cast<RewardedPropsEventType>(t);
        props->RegistRewardedPropsEvent(type, [&shown](float left, float) { shown = left; });
    }
    std::uint64_t frame = 0;
    for (auto _ : state)
    {
        // Every third frame does the work; the others only add up the time. No time passes, so every event
        // stays running however long the benchmark goes on.
        for (int i = 0; i < 3; ++i) props->Tick(0, ++frame, false);
        benchmark::DoNotOptimize(shown);
    }
    state.counters["events"] = static_cast<double>(props->RewardedPropsEventDatas.size());
    Quindle::RewardedPropsManager::DestoryInstance();
}
BENCHMARK(BM_RewardedPropsTickAllEvents);

void BM_OverseerPathEightBelts(benchmark::State& state)
{
    std::vector<Quindle::Overseer::BeltStop> belts;
    for (int i = 0; i < 8; ++i)
        belts.push_back({{4.0f * static_cast<float>(i), 0, 6}, {0, 0, 1}, {1, 0, 0}, nullptr, true});
    for (auto _ : state)
    {
        auto path = Quindle::Overseer::BuildPatrolPath(belts);
        benchmark::DoNotOptimize(path.data());
    }
}
BENCHMARK(BM_OverseerPathEightBelts);

} // namespace

BENCHMARK_MAIN();
