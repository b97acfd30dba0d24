// Loading all 33 shipped tables from their .bytes files, as the preload does, and from memory alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/datatable/DataTableManager.h"
#include "game/datatables/DataTableExtension.h"
#include "game/datatables/DataTableRegistry.h"

namespace
{

using Bytes = std::vector<std::uint8_t>;

// Asset names begin with "Assets/"; the rest is the path under the asset root.
std::optional<Bytes> ReadAsset(const std::string& name, std::string& error)
{
    // Dropping seven characters turns "Assets/GameMain/x" into "GameMain/x". The prefix isn't
    // checked, and a name shorter than seven characters makes substr throw.
    const auto path = std::filesystem::path(QUINDLE_ASSET_ROOT) / name.substr(7);
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        error = "no file " + path.string();
        return std::nullopt;
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Returns how many tables reported success and puts their total row count in rows. Each call
// builds and destroys its own manager, so no table carries over from the call before, and
// registration and teardown count towards the measured time.
int LoadAll(const framework::DataTableManager::ReadBytesFunction& read, int& rows)
{
    framework::DataTableManager manager;
    Quindle::DataTableRegistry::RegisterAll(manager);
    manager.SetReadBytesFunction(read);
    int loaded = 0;
    manager.SetLoadSuccessCallback([&](const framework::LoadDataTableSuccessEventArgs&) { ++loaded; });
    for (const std::string_view name : Quindle::DataTableRegistry::DataTableNames)
    {
        Quindle::DataTableExtension::LoadDataTable(manager, name,
                                                   Quindle::DataTableRegistry::GetDataTableAsset(name));
    }
    // The count is only returned after this update, so successes reported during it are included.
    manager.Update();
    // The benchmarks pass the same variable on every iteration; without the reset the sum would
    // keep growing.
    rows = 0;
    for (const std::string_view name : Quindle::DataTableRegistry::DataTableNames)
    {
        // Tables are looked up by row class name: a table called "Item" would be "Quindle.DRItem".
        rows += manager.GetDataTable("Quindle.DR" + std::string(name))->Count();
    }
    return loaded;
}

void BM_LoadAllTablesFromFiles(benchmark::State& state)
{
    int rows = 0;
    for (auto _ : state)
    {
        const int loaded = LoadAll(ReadAsset, rows);
        if (loaded != 33) state.SkipWithError("not every table loaded; build the assets target first");
        benchmark::DoNotOptimize(rows);
    }
    // A fixed label, not a measurement; the check in the loop is what compares the real count with
    // 33.
    state.counters["tables"] = 33;
    state.counters["rows"] = rows;
}
BENCHMARK(BM_LoadAllTablesFromFiles)->Unit(benchmark::kMicrosecond);

// Reads the files once before the timed loop, so that the difference from the benchmark above is
// mainly the cost of file access.
void BM_ParseAllTablesFromMemory(benchmark::State& state)
{
    std::map<std::string, Bytes> files;
    for (const std::string_view name : Quindle::DataTableRegistry::DataTableNames)
    {
        std::string error;
        const std::string asset = Quindle::DataTableRegistry::GetDataTableAsset(name);
        // A file that can't be read is left out of the map; the reader below then returns nothing
        // for it, and the check on the count notices.
        if (auto bytes = ReadAsset(asset, error)) files[asset] = std::move(*bytes);
    }
    const auto read = [&files](const std::string& name, std::string&) -> std::optional<Bytes>
    {
        const auto it = files.find(name);
        // Hands out a copy, because the map must still hold the bytes for the next iteration; that
        // copy is part of the measured time.
        return it == files.end() ? std::nullopt : std::optional<Bytes>(it->second);
    };
    int rows = 0;
    for (auto _ : state)
    {
        const int loaded = LoadAll(read, rows);
        if (loaded != 33) state.SkipWithError("not every table loaded; build the assets target first");
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ParseAllTablesFromMemory)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
