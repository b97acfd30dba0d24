// The integer event bus on its hot path: one notification reaching ten listeners.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/core/EventManager.h"

using namespace Quindle;

namespace
{
struct Counter
{
    long hits = 0;
    // The added one makes a notification without arguments count too: an empty list adds 1, a list
    // of two adds 3.
    void OnEvent(const EventArgList& args) { hits += static_cast<long>(args.size()) + 1; }
};

void BM_Notify10MemberListeners(benchmark::State& state)
{
    EventManager bus;
    std::vector<Counter> counters(10);
    // Each listener is bound to an element's address, so the vector gets its full size first and
    // must not grow while the bus can still notify.
    for (Counter& c : counters)
        bus.AddEventListener(203, EventManager::EventDelegate::Bind<&Counter::OnEvent>(&c));
    for (auto _ : state)
        bus.NotifyEvent(203);
    benchmark::DoNotOptimize(counters[0].hits);
}
BENCHMARK(BM_Notify10MemberListeners);

void BM_Notify10LambdaListenersWithArgument(benchmark::State& state)
{
    EventManager bus;
    long hits = 0;
    // The listeners read args[0] without checking the size, so event 211 must carry an integer
    // here. All ten add to the same sum: levels 1, 2 and 3 bring it to 10 + 20 + 30 = 60.
    for (int i = 0; i < 10; ++i)
        bus.AddEventListener(
            211, EventManager::EventDelegate([&hits](const EventArgList& args) { hits += args[0].AsInt(); }));
    int level = 0;
    for (auto _ : state)
        bus.NotifyEvent(211, {++level});
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_Notify10LambdaListenersWithArgument);

void BM_Notify10ListenersAmongManyIds(benchmark::State& state)
{
    EventManager bus;
    std::vector<Counter> counters(10);
    // Registers 610 ids, 200 to 809, so that the timed notification runs on a well-filled bus
    // instead of one holding a single id.
    for (int id = 200; id < 810; ++id)
        bus.AddEventListener(id, EventManager::EventDelegate::Bind<&Counter::OnEvent>(&counters[0]));
    for (Counter& c : counters)
        bus.AddEventListener(309, EventManager::EventDelegate::Bind<&Counter::OnEvent>(&c));
    for (auto _ : state)
        bus.NotifyEvent(309);
    benchmark::DoNotOptimize(counters[0].hits);
}
BENCHMARK(BM_Notify10ListenersAmongManyIds);
} // namespace

BENCHMARK_MAIN();
