// The boosts' per-frame work: the timed offers' tick with every kind of timed event running (each writes its
// countdown on update), an overseer laying its patrol over eight working belts, and a frame of the engine
// with the three belt managers' powers running (their state machines, the lamp's pending throws) against the
// same frame without them.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/world/agents/overseer/Overseer.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/ManagerPowers.h"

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
        for (int i = 0; i < 3; ++i)
            props->Tick(0, ++frame, false);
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

// state.range(0) managers (0 or 3, one of each kind) at one belt, their powers running; the difference
// between the two is what the managers cost a frame. 3000 frames are 50 s of the powers' three minutes.
void BM_ManagerPowersFrame(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    auto engine = std::make_unique<engine::Engine>();
    constexpr double Frame = 1.0 / 60;
    auto& belt = engine::GameObject::Create("Belt")->AddComponent<Quindle::ConveyorBelt>();
    std::vector<Quindle::CBeltManager*> managers;
    if (state.range(0) > 0)
    {
        managers.push_back(&engine::GameObject::Create("Lamp")->AddComponent<Quindle::LampManager>());
        managers.push_back(
            &engine::GameObject::Create("Lightning")->AddComponent<Quindle::LightningManager>());
        managers.push_back(&engine::GameObject::Create("Cheering")->AddComponent<Quindle::CheeringManager>());
    }
    for (Quindle::CBeltManager* m : managers)
        m->InitCBeltManager(belt);
    for (int i = 0; i < 60; ++i)
        engine->Step(Frame);
    for (Quindle::CBeltManager* m : managers)
        m->TakeOffer();
    for (int i = 0; i < 180; ++i)
        engine->Step(Frame);
    for (auto _ : state)
        engine->Step(Frame);
    int running = 0;
    for (Quindle::CBeltManager* m : managers)
        running += m->PowerRunning() ? 1 : 0;
    state.counters["powers"] = running;
    Quindle::RewardedPropsManager::DestoryInstance();
}
BENCHMARK(BM_ManagerPowersFrame)->Arg(0)->Arg(3)->Iterations(3000);

} // namespace

BENCHMARK_MAIN();
