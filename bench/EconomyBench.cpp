// The economy's hot paths: a cash sale (change, announcement and the debounced save it schedules), the
// write that follows, a frame with every proxy's save pending, and a pile taken the way it was paid before
// beside the money's path.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "framework/datatable/DataTableManager.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DataTableExtension.h"
#include "game/datatables/DataTableRegistry.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/startup/GameFeatures.h"

namespace
{

using Bytes = std::vector<std::uint8_t>;

std::optional<Bytes> ReadAsset(const std::string& name, std::string& error)
{
    const auto path = std::filesystem::path(QUINDLE_ASSET_ROOT) / name.substr(7);
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        error = "no file " + path.string();
        return std::nullopt;
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The shipped tables and the proxies over a store in a scratch folder.
struct World
{
    World()
    {
        engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
        folder = std::filesystem::temp_directory_path() / "quindle-economy-bench";
        std::filesystem::remove_all(folder);
        engine::Preferences::Open(folder);
        Quindle::DataTableRegistry::RegisterAll(tables);
        tables.SetReadBytesFunction(ReadAsset);
        for (const std::string_view name : Quindle::DataTableRegistry::DataTableNames)
            Quindle::DataTableExtension::LoadDataTable(tables, name,
                                                       Quindle::DataTableRegistry::GetDataTableAsset(name));
        tables.Update();
        Quindle::ProxyContext context;
        context.dataTables = &tables;
        Quindle::GameFeatures::InitProxies(context);
        engine.Step(0.6);
    }
    ~World()
    {
        Quindle::ProxyManager::DestroyInstance();
        engine::Preferences::Close();
        std::filesystem::remove_all(folder);
    }
    bool Ready() const { return tables.GetDataTable("Quindle.DRItem") != nullptr; }

    engine::Engine engine;
    std::filesystem::path folder;
    framework::DataTableManager tables;
};

void BM_CashSale(benchmark::State& state)
{
    World world;
    if (!world.Ready()) state.SkipWithError("build the assets target first");
    Quindle::ItemProxy& items = *Quindle::ProxyManager::Get<Quindle::ItemProxy>();
    const engine::Decimal price = engine::Decimal::Parse("12.5");
    for (auto _ : state)
    {
        items.AddItem(Quindle::ItemProxy::CashId, 12, Quindle::CoinTransferType::Store, price);
    }
    state.counters["items"] = static_cast<double>(items.Model().items.size());
}
BENCHMARK(BM_CashSale)->Unit(benchmark::kMicrosecond);

void BM_ItemModelWriteAndFlush(benchmark::State& state)
{
    World world;
    if (!world.Ready()) state.SkipWithError("build the assets target first");
    Quindle::ItemProxy& items = *Quindle::ProxyManager::Get<Quindle::ItemProxy>();
    int n = 0;
    for (auto _ : state)
    {
        items.AddItem(Quindle::ItemProxy::CashId, 1, Quindle::CoinTransferType::Store, engine::Decimal(++n));
        Quindle::DataSavingHelper::Instance()->FlushAll();
    }
}
BENCHMARK(BM_ItemModelWriteAndFlush)->Unit(benchmark::kMicrosecond);

void BM_FrameWithEverySavePending(benchmark::State& state)
{
    World world;
    if (!world.Ready()) state.SkipWithError("build the assets target first");
    Quindle::ProxyManager::Get<Quindle::ItemProxy>()->AddItem(1, 1, Quindle::CoinTransferType::Store,
                                                              engine::Decimal(1));
    Quindle::ProxyManager::Get<Quindle::UserProxy>()->AddDiamond(1);
    engine::Time::SetTimeScale(0); // the saves stay pending (until the 2 s of real time run out)
    for (auto _ : state)
    {
        world.engine.Step(0.0);
    }
    state.counters["pending"] = static_cast<double>(Quindle::DataSavingHelper::Instance()->PendingCount());
    engine::Time::SetTimeScale(1);
}
BENCHMARK(BM_FrameWithEverySavePending)->Unit(benchmark::kMicrosecond);

// A pile taken, the way it was paid before beside the money's path, in one run: the cash credited with its
// write left to the debounced saver; credited through the path, which records it and writes it (with whatever
// the pile emptied) at once; and a sale of the stream through the path, left to the debounced saves. Each
// call is timed on its own; the counters are the median and the 99th percentile of each, in microseconds.
void BM_PileCollectBeforeBesideThePath(benchmark::State& state)
{
    World world;
    if (!world.Ready()) state.SkipWithError("build the assets target first");
    Quindle::ItemProxy& items = *Quindle::ProxyManager::Get<Quindle::ItemProxy>();
    using Clock = std::chrono::steady_clock;
    std::vector<double> before, path, stream;
    const auto micros = [](Clock::time_point a, Clock::time_point b)
    { return std::chrono::duration<double, std::micro>(b - a).count(); };
    for (auto _ : state)
    {
        const auto t0 = Clock::now();
        items.AddItem(Quindle::ItemProxy::CashId, 35, Quindle::CoinTransferType::Undefine,
                      engine::Decimal(35));
        const auto t1 = Clock::now();
        Quindle::Rewards::Give(Quindle::Rewards::CashRow, 35, Quindle::CoinTransferType::SettlementClerk);
        const auto t2 = Clock::now();
        Quindle::Rewards::Give(Quindle::Rewards::CashRow, engine::Decimal::Parse("7.5"),
                               Quindle::TransferSource::Stream(Quindle::CoinTransferType::Store));
        const auto t3 = Clock::now();
        before.push_back(micros(t0, t1));
        path.push_back(micros(t1, t2));
        stream.push_back(micros(t2, t3));
    }
    const auto percentile = [](std::vector<double> v, double p)
    {
        if (v.empty()) return 0.0;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
    };
    state.counters["before_p50_us"] = percentile(before, 0.5);
    state.counters["before_p99_us"] = percentile(before, 0.99);
    state.counters["path_p50_us"] = percentile(path, 0.5);
    state.counters["path_p99_us"] = percentile(path, 0.99);
    state.counters["stream_p50_us"] = percentile(stream, 0.5);
    state.counters["stream_p99_us"] = percentile(stream, 0.99);
}
BENCHMARK(BM_PileCollectBeforeBesideThePath)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace

BENCHMARK_MAIN();
