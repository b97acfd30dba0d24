// Engine hot paths: resuming many routines, a frame of many components, destroying and making objects.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace
{
struct Host : Component
{
};

struct Spinner : Component
{
    float angle = 0;
    void Update() override { angle += Time::DeltaTime(); }
};

Routine EveryFrame(int& counter)
{
    for (;;)
    {
        ++counter;
        co_await NextFrame{};
    }
}
} // namespace

// One frame in which 10,000 routines each resume once.
static void BM_Resume10000Routines(benchmark::State& state)
{
    Engine engine;
    Host& host = GameObject::Create("host")->AddComponent<Host>();
    int counter = 0;
    for (int i = 0; i < 10000; ++i)
        host.StartRoutine(EveryFrame(counter));
    for (auto _ : state)
        engine.Step(1.0 / 60);
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Resume10000Routines)->Unit(benchmark::kMicrosecond);

// One frame of 10,000 components with an update each.
static void BM_Frame10000Components(benchmark::State& state)
{
    Engine engine;
    for (int i = 0; i < 10000; ++i)
        GameObject::Create("o")->AddComponent<Spinner>();
    for (auto _ : state)
        engine.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Frame10000Components)->Unit(benchmark::kMicrosecond);

// A frame's cost per component as the scene grows: objects with one updating component each, beside
// their transforms. The time per component should not grow with the count.
static void BM_StepComponents(benchmark::State& state)
{
    Engine engine;
    const auto count = state.range(0);
    for (std::int64_t i = 0; i < count; ++i)
        GameObject::Create("o")->AddComponent<Spinner>();
    engine.Step(1.0 / 60); // everything starts
    for (auto _ : state)
        engine.Step(1.0 / 60);
    state.counters["per component"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StepComponents)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
