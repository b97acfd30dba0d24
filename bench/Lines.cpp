// The production lines' share of a world frame: the real idle world started headless to its first level with
// its first line, joined by more belts placed beside it, each carrying 40 goods past its three workers; the
// frame without drawing. And the settlement's truck taking a full load of 72 parcels, one item a frame.
#include <benchmark/benchmark.h>

#include "HeadlessWorld.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/null/NullRenderBackend.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRItem.h"
#include "game/resources/PrefabPoolManager.h"
#include "game/world/kernel/ResourceItem.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/level/GameManager.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/LineUnits.h"
#include "game/world/lines/SettlementClerk.h"
#include "game/world/lines/Worker.h"
#include "game/world/player/Boss.h"

namespace
{

using namespace Quindle;

constexpr double FrameSeconds = bench::HeadlessWorld::FrameSeconds;
constexpr int Tomato = 1001;
constexpr int TomatoWorker = 23101;

class LineWorld : public bench::HeadlessWorld
{
public:
    LineWorld() : HeadlessWorld(m_renderer)
    {
        if (!Playing()) return;
        // The starting pile, then the first pad: the line is built behind it.
        GameManager* gm = GameManager::Instance();
        Place({9, 0, 25});
        Step(60);
        Place({6.5f, 0, 21});
        for (int i = 0; i < 900 && LineKinds::Clerks(*gm).empty(); ++i)
            Step(1);
        Place({9, 0, 25});
        Step(120);
        // The new line's camera tour plays before the world takes the player again.
        for (int i = 0; i < 1800 && !Playing(); ++i)
            Step(1);
    }
    void Place(engine::Vector3 local)
    {
        GameManager* gm = GameManager::Instance();
        gm->boss()->SetVelocity({});
        gm->boss()->GetTransform().SetPosition(gm->buildingRoot->TransformPoint(local));
    }
    // A belt with three tireless workers at a place of the floor, made as the world makes its buildings.
    ConveyorBelt* AddBelt(int id, engine::Vector3 local)
    {
        ConveyorBelt* belt = Spawn<ConveyorBelt>(LineUnits::Belt, id, local, {0, 90, 0}, {});
        if (!belt) return nullptr;
        for (int w = 0; w < 3; ++w)
            if (auto* worker =
                    Spawn<Worker>(TomatoWorker, id + 1 + w,
                                  local + engine::Vector3{-2.6f + 2.2f * w, 0, 2.2f}, {0, 180, 0}, {id}))
                worker->workingDuration = -1;
        return belt;
    }
    // Fills a belt with goods along its length.
    void Load(ConveyorBelt& belt, int goods)
    {
        const DRItem* row = nullptr;
        if (const auto* items = ProxyManager::Table<DRItem>()) row = items->GetDataRow(Tomato);
        if (!row) return;
        for (int i = 0; i < goods; ++i)
        {
            const engine::Vector3 at =
                belt.GetTransform().TransformPoint({0, ConveyorBelt::OnBeltHeight, -4 + 0.2f * i});
            auto* item = UnitCreator::Instance().CreateUnit<ResourceItem>(
                row->ItemAssetId(), nullptr, at, belt.GetTransform().GetEulerAngles());
            if (!item) continue;
            item->Init(row, &belt);
            belt.PutOnBeltImediately(*item);
        }
    }

private:
    // Before the base, which starts the game on it.
    static inline engine::render::NullRenderBackend m_renderer{540, 960};

    template <typename T>
    T* Spawn(int assetId, int id, engine::Vector3 local, engine::Vector3 euler, std::vector<int> relative)
    {
        GameManager* gm = GameManager::Instance();
        auto* unit = dynamic_cast<T*>(UnitCreator::Pools()->Spawn(assetId));
        if (!unit) return nullptr;
        engine::Transform& t = unit->GetTransform();
        t.SetParent(gm->buildingRoot.Get(), false);
        t.SetLocalPosition(local);
        t.SetLocalEulerAngles(euler);
        BuildingPoolTransform placement;
        placement.AssetId = assetId;
        placement.LocalPos = local;
        placement.RelativeBuildings = std::move(relative);
        unit->Init(BuildingData::Create(id), placement);
        unit->SetRelativeBuildings();
        gm->OnElementCreate(*unit);
        return unit;
    }
};

// Eight belts (the first line and seven more beside it) of 40 goods each, with their workers; the frame's
// logic without drawing.
void BM_EightBeltsOfFortyGoods(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    LineWorld world;
    GameManager* gm = GameManager::Instance();
    if (!LineWorld::Playing() || LineKinds::Belts(*gm).empty())
    {
        state.SkipWithError("the first line never stood");
        return;
    }
    for (int i = 0; i < 7; ++i)
        world.AddBelt(3000 + 10 * i, {7.0f + (i % 2) * 0.5f, 0, 22.0f + 1.0f * i});
    world.Step(2);
    for (ConveyorBelt* belt : LineKinds::Belts(*gm))
        world.Load(*belt, 40 - static_cast<int>(belt->itemsOnBelt.size()));
    std::size_t goods = 0, workers = 0;
    for (ConveyorBelt* belt : LineKinds::Belts(*gm))
    {
        goods += belt->itemsOnBelt.size();
        workers += belt->Workers().size();
    }
    for (auto _ : state)
        world.engine->Step(FrameSeconds);
    state.counters["belts"] = static_cast<double>(LineKinds::Belts(*gm).size());
    state.counters["goods"] = static_cast<double>(goods);
    state.counters["workers"] = static_cast<double>(workers);
    engine::Log::SetConsoleLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_EightBeltsOfFortyGoods)->Unit(benchmark::kMicrosecond);

// Lines of three workers and 40 goods each (the first line and more laid out apart from one another in rows
// of four), 1 to 32 of them; the frame's logic without drawing. The goal is 32 lines within a millisecond:
// "of_goal" is the frame's time over a millisecond.
void BM_LinesOfFortyGoods(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    LineWorld world;
    GameManager* gm = GameManager::Instance();
    if (!LineWorld::Playing() || LineKinds::Belts(*gm).empty())
    {
        state.SkipWithError("the first line never stood");
        return;
    }
    const int lines = static_cast<int>(state.range(0));
    for (int i = 1; i < lines; ++i)
        world.AddBelt(4000 + 10 * i, {7.0f + 11.0f * static_cast<float>(i % 4), 0,
                                      30.0f + 5.0f * static_cast<float>(i / 4)});
    world.Step(2);
    for (ConveyorBelt* belt : LineKinds::Belts(*gm))
        world.Load(*belt, 40 - static_cast<int>(belt->itemsOnBelt.size()));
    double seconds = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        world.engine->Step(FrameSeconds);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["belts"] = static_cast<double>(LineKinds::Belts(*gm).size());
    if (state.iterations() > 0)
        state.counters["of_goal"] = seconds * 1000.0 / static_cast<double>(state.iterations());
    engine::Log::SetConsoleLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_LinesOfFortyGoods)
    ->Arg(1)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->Arg(48)
    ->Arg(64)
    ->Unit(benchmark::kMicrosecond);

// The truck taking 72 parcels, one a frame, as carriers unload; then it drives off (untimed) and comes back.
void BM_TruckLoadingSeventyTwoParcels(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    LineWorld world;
    GameManager* gm = GameManager::Instance();
    if (!LineWorld::Playing() || LineKinds::Clerks(*gm).empty())
    {
        state.SkipWithError("the settlement never stood");
        return;
    }
    SettlementClerk& clerk = *LineKinds::Clerks(*gm).front();
    const DRItem* row = ProxyManager::Table<DRItem>()->GetDataRow(Tomato);
    for (auto _ : state)
    {
        state.PauseTiming();
        for (int i = 0; i < 600 && !clerk.IsCarArrived; ++i)
            world.engine->Step(FrameSeconds);
        std::vector<ResourceItem*> load;
        for (int i = 0; i < clerk.FillMaxNum(); ++i)
            if (auto* item = UnitCreator::Instance().CreateUnit<ResourceItem>(
                    row->ItemAssetId(), nullptr, clerk.GetTransform().GetPosition(), {}))
            {
                item->Init(row, nullptr);
                load.push_back(item);
            }
        state.ResumeTiming();
        for (ResourceItem* item : load)
        {
            clerk.FillingItem(*item, false);
            world.engine->Step(FrameSeconds);
        }
        // The last jumps land and pay.
        for (int i = 0; i < 30; ++i)
            world.engine->Step(FrameSeconds);
    }
    state.counters["trips"] = clerk.TruckTrips();
    engine::Log::SetConsoleLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_TruckLoadingSeventyTwoParcels)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
