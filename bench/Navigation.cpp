// Navigation on a 60 x 40 cell floor (30 x 20 units, half-unit cells) furnished with rows of shelves, walls
// and a few free-standing blocks: one grid search across it, 30 agents each finding a new way at once, and a
// frame of 30 agents walking their ways.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavPathfinder.h"
#include "engine/nav/NavSurface.h"

using namespace engine;

namespace
{

struct Floor
{
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    NavSurface* surface = nullptr;
    std::vector<NavMeshAgent*> agents;
    std::mt19937 random{7};

    Floor()
    {
        GameObject* go = GameObject::Create("floor");
        surface = &go->AddComponent<NavSurface>();
        surface->size = {30, 20};
        surface->cellSize = 0.5f;
        const auto block = [&](float x, float z, float sx, float sz)
        {
            GameObject* o = GameObject::Create("block", &go->GetTransform());
            o->GetTransform().SetLocalPosition({x, 0, z});
            o->AddComponent<NavObstacle>().size = {sx, 1, sz};
        };
        // Two rows of shelves, a wall with two doors, counters and tables.
        for (int i = 0; i < 5; ++i)
        {
            block(3 + i * 2.5f, 5, 1.5f, 0.6f);
            block(3 + i * 2.5f, 8, 1.5f, 0.6f);
        }
        block(16, 3, 0.4f, 6);
        block(16, 13.5f, 0.4f, 9);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                block(20 + i * 3.0f, 4 + j * 5.0f, 1.2f, 1.2f);
        block(6, 15, 6, 1);
        for (int i = 0; i < 30; ++i)
        {
            GameObject* a = GameObject::Create("agent");
            a->GetTransform().SetPosition(FreePoint());
            auto& agent = a->AddComponent<NavMeshAgent>();
            agent.speed = 3;
            agents.push_back(&agent);
        }
        engine->Step(1.0f / 60);
    }
    Vector3 FreePoint()
    {
        std::uniform_real_distribution<float> x(0.3f, 29.7f), z(0.3f, 19.7f);
        for (;;)
        {
            const Vector3 p{x(random), 0, z(random)};
            if (surface->Grid().WalkableAt(surface->ToLocal(p))) return p;
        }
    }
};

void BM_GridSearchAcrossTheFloor(benchmark::State& state)
{
    Floor floor;
    const NavGrid& grid = floor.surface->Grid();
    NavPathfinder finder;
    std::vector<int> cells;
    std::vector<Vector2> corners;
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < 64; ++i)
        pairs.emplace_back(grid.CellAt(floor.surface->ToLocal(floor.FreePoint())),
                           grid.CellAt(floor.surface->ToLocal(floor.FreePoint())));
    std::size_t k = 0;
    for (auto _ : state)
    {
        const auto [a, b] = pairs[k++ % pairs.size()];
        finder.FindCells(grid, a, b, cells);
        NavPathfinder::Corners(grid, grid.Center(a), grid.Center(b), cells, corners);
        benchmark::DoNotOptimize(corners.data());
    }
}
BENCHMARK(BM_GridSearchAcrossTheFloor);

// Thirty agents given new destinations in the same frame (as when a floor's customers all set out).
void BM_ThirtyAgentsFindPaths(benchmark::State& state)
{
    Floor floor;
    std::vector<Vector3> goals;
    for (int i = 0; i < 300; ++i)
        goals.push_back(floor.FreePoint());
    std::size_t k = 0;
    for (auto _ : state)
        for (NavMeshAgent* agent : floor.agents)
            benchmark::DoNotOptimize(agent->SetDestination(goals[k++ % goals.size()]));
}
BENCHMARK(BM_ThirtyAgentsFindPaths)->Unit(benchmark::kMicrosecond);

// One frame of thirty agents walking (steering, braking, turning); a new destination whenever one arrives.
void BM_ThirtyAgentsWalkFrame(benchmark::State& state)
{
    Floor floor;
    for (NavMeshAgent* agent : floor.agents)
        agent->SetDestination(floor.FreePoint());
    for (auto _ : state)
    {
        floor.engine->Step(1.0f / 60);
        for (NavMeshAgent* agent : floor.agents)
            if (agent->walkState() != NavWalkState::Walking) agent->SetDestination(floor.FreePoint());
    }
}
BENCHMARK(BM_ThirtyAgentsWalkFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
