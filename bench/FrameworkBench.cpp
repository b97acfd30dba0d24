// The framework's per-frame paths: a frame of agent state machines, and typed events fired and delivered.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/event/EventManager.h"
#include "framework/fsm/FsmManager.h"
#include "framework/objectpool/ObjectPoolManager.h"

using namespace framework;

namespace
{
struct Agent
{
    long work = 0;
};

struct Walk;
// A state that honours one request flag, as the world's agents do every frame.
struct Idle : FsmState<Agent>
{
    void OnUpdate(Fsm<Agent>& fsm, float, float) override
    {
        ++fsm.Owner()->work;
        if (auto* flag = fsm.GetData<VarBool>("Walk"); flag && flag->Value)
        {
            fsm.RemoveData("Walk");
            ChangeState<Walk>(fsm);
        }
    }
};
struct Walk : FsmState<Agent>
{
    void OnUpdate(Fsm<Agent>& fsm, float, float) override
    {
        ++fsm.Owner()->work;
        if (fsm.CurrentStateTime() > 1.0f) ChangeState<Idle>(fsm);
    }
};

// 300 agents' machines, a tenth of them asked to walk each frame.
void BM_FsmFrame300Agents(benchmark::State& state)
{
    FsmManager fsms;
    std::vector<Agent> agents(300);
    std::vector<Fsm<Agent>*> machines;
    for (std::size_t i = 0; i < agents.size(); ++i)
    {
        auto* f = fsms.CreateFsm("AgentFsm_" + std::to_string(i), &agents[i], ReferencePool::Acquire<Idle>(),
                                 ReferencePool::Acquire<Walk>());
        f->Start<Idle>();
        machines.push_back(f);
    }
    std::size_t next = 0;
    for (auto _ : state)
    {
        for (int k = 0; k < 30; ++k)
            machines[next++ % machines.size()]->SetData<VarBool>("Walk", true);
        fsms.Update(0.016f, 0.016f);
    }
    benchmark::DoNotOptimize(agents[0].work);
}
BENCHMARK(BM_FsmFrame300Agents);

struct TickEventArgs : GameEventArgsOf<TickEventArgs>
{
    int value = 0;
    void Clear() override { value = 0; }
};
struct Listener
{
    long sum = 0;
    void OnTick(const void*, const GameEventArgs& e) { sum += static_cast<const TickEventArgs&>(e).value; }
};

// 100 events fired in a frame and delivered to 10 subscribers at the next update; args come from the pool.
void BM_Event100FiredTo10Subscribers(benchmark::State& state)
{
    EventManager events;
    std::vector<Listener> listeners(10);
    for (auto& l : listeners)
        events.Subscribe(TickEventArgs::EventId(), {&l, &Listener::OnTick});
    for (auto _ : state)
    {
        for (int i = 0; i < 100; ++i)
        {
            auto e = ReferencePool::Acquire<TickEventArgs>();
            e->value = i;
            events.Fire(nullptr, std::move(e));
        }
        events.Update(0.016f, 0.016f);
    }
    benchmark::DoNotOptimize(listeners[0].sum);
}
BENCHMARK(BM_Event100FiredTo10Subscribers);

struct Token
{
};
struct TokenObject : ObjectBase
{
protected:
    void Release(bool) override {}
};

// Spawn and unspawn of 50 entries in a pool of 200, then the pool manager's frame.
void BM_ObjectPoolSpawnUnspawn50(benchmark::State& state)
{
    ObjectPoolManager pools;
    auto* pool = pools.CreateSingleSpawnObjectPool<TokenObject>("tokens");
    std::vector<Token> tokens(200);
    for (auto& t : tokens)
    {
        auto o = ReferencePool::Acquire<TokenObject>();
        o->Initialize("token", &t);
        pool->Register(std::move(o), false);
    }
    std::vector<TokenObject*> taken;
    for (auto _ : state)
    {
        for (int i = 0; i < 50; ++i)
            taken.push_back(pool->Spawn("token"));
        for (auto* o : taken)
            pool->Unspawn(*o);
        taken.clear();
        pools.Update(0.016f, 0.016f);
    }
}
BENCHMARK(BM_ObjectPoolSpawnUnspawn50);

} // namespace

BENCHMARK_MAIN();
