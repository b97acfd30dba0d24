// The props' hot paths: a buff the world reads whenever it computes a speed, a load or a payment (every
// frame, for every agent), the look worn that a rebuilt character asks for, and a draw's card roll.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/datatable/DataTableManager.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DataTableExtension.h"
#include "game/datatables/DataTableRegistry.h"
#include "game/meta/props/PropsDraw.h"
#include "game/meta/props/PropsProxy.h"
#include "game/startup/GameFeatures.h"

namespace
{

using Bytes = std::vector<std::uint8_t>;

// Times three reads against one prepared player. Each benchmark builds its own World, whose
// constructor opens an emptied store, loads the tables through this reader, starts the proxies and
// hands out props, all before the timed loop begins. Proxies and preferences are reached through
// static calls, so one World has to be torn down before the next is built. A missing asset comes
// back as nullopt, with its path in the error text.
std::optional<Bytes> ReadAsset(const std::string& name, std::string& error)
{
    // Drops the seven characters of "Assets/", which the root folder already stands for:
    // "Assets/GameMain/a.xml" is read from "GameMain/a.xml" below it. A name shorter than seven
    // characters makes substr throw.
    const auto path = std::filesystem::path(QUINDLE_ASSET_ROOT) / name.substr(7);
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        error = "no file " + path.string();
        return std::nullopt;
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The shipped tables and the proxies over a store in a scratch folder, with a collector's props: every kind
// held, a skin and a vehicle worn.
struct World
{
    World()
    {
        engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
        folder = std::filesystem::temp_directory_path() / "quindle-props-bench";
        // Clears whatever an interrupted run left behind, so the store opens without old props.
        std::filesystem::remove_all(folder);
        engine::Preferences::Open(folder);
        Quindle::DataTableRegistry::RegisterAll(tables);
        tables.SetReadBytesFunction(ReadAsset);
        for (const std::string_view name : Quindle::DataTableRegistry::DataTableNames)
            Quindle::DataTableExtension::LoadDataTable(tables, name,
                                                       Quindle::DataTableRegistry::GetDataTableAsset(name));
        tables.Update();
        Quindle::ProxyContext context;
        // The context points at a member of this World, so the proxies must be gone before the
        // tables are. The destructor's body sees to that, since members are destroyed after it.
        context.dataTables = &tables;
        Quindle::GameFeatures::InitProxies(context);
        if (Quindle::PropsProxy* props = Quindle::PropsProxy::Get())
        {
            for (int id = 0; id <= 21; ++id)
                props->AddProps(id);
            props->EquipProps(Quindle::PropsSlot::skin, 10);
            props->EquipProps(Quindle::PropsSlot::transpoter, 20);
        }
        engine.Step(0.6);
    }
    ~World()
    {
        // Proxies go first, while the tables and the store still exist; the folder is deleted only
        // once the store is closed.
        Quindle::ProxyManager::DestroyInstance();
        engine::Preferences::Close();
        std::filesystem::remove_all(folder);
    }
    // Id 21 is the highest one the constructor adds, so finding its config also shows that the
    // props' table was read.
    bool Ready() const { return Quindle::PropsProxy::Get() && Quindle::PropsProxy::GetPropsConfig(21); }

    engine::Engine engine;
    std::filesystem::path folder;
    framework::DataTableManager tables;
};

void BM_BuffOfWhatIsWorn(benchmark::State& state)
{
    World world;
    if (!world.Ready()) state.SkipWithError("build the assets target first");
    const Quindle::PropsProxy& props = *Quindle::PropsProxy::Get();
    for (auto _ : state)
        benchmark::DoNotOptimize(props.GetBuffValue(Quindle::PropsBuffType::BossSpeed));
    // Set after the loop, so counting is not part of the measured time.
    state.counters["held"] = static_cast<double>(props.Model().AllProps.size());
}
BENCHMARK(BM_BuffOfWhatIsWorn)->Unit(benchmark::kNanosecond);

void BM_LookWorn(benchmark::State& state)
{
    World world;
    if (!world.Ready()) state.SkipWithError("build the assets target first");
    const Quindle::PropsProxy& props = *Quindle::PropsProxy::Get();
    for (auto _ : state)
        benchmark::DoNotOptimize(props.GetEquippedProps(Quindle::PropsSlot::transpoter));
}
BENCHMARK(BM_LookWorn)->Unit(benchmark::kNanosecond);

void BM_DrawCardRoll(benchmark::State& state)
{
    World world;
    if (!world.Ready()) state.SkipWithError("build the assets target first");
    for (auto _ : state)
        benchmark::DoNotOptimize(Quindle::PropsDraw::RollCard(Quindle::GachaType::Advanced, 4));
}
BENCHMARK(BM_DrawCardRoll)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
