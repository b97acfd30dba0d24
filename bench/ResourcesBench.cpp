// Hot paths of the resource layer: id lookups, cached loads, pool hand-out and give-back, a loader frame.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/core/AssetRoot.h"
#include "game/resources/AssetTableRegistry.h"
#include "game/resources/AssetTableXMLProvider.h"
#include "game/resources/PrefabPoolManager.h"
#include "game/resources/ResourceLoaderComponent.h"

using namespace Quindle;

namespace
{

std::string ShippedTable()
{
    std::ifstream in(std::string(QUINDLE_ASSET_ROOT) + "/GameMain/Resources/Configs/AssetTable.xml",
                     std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct Unit : ActivatablePoolPrefabBase
{
};

} // namespace

// Parsing the shipped table, as start-up does once.
static void BM_AssetTableParse(benchmark::State& state)
{
    const std::string text = ShippedTable();
    for (auto _ : state)
    {
        AssetTableXMLProvider provider(text);
        benchmark::DoNotOptimize(provider.AssetInfoCount());
    }
}
BENCHMARK(BM_AssetTableParse);

// A lookup of an id already found: what every sound, form and pool does while playing.
static void BM_AssetIdLookupCached(benchmark::State& state)
{
    auto provider = std::make_shared<AssetTableXMLProvider>(ShippedTable());
    AssetTableRegistry::Instance().RegisterReadOnlyProvider(provider);
    benchmark::DoNotOptimize(AssetTableRegistry::AssetInfoByAssetID(62005));
    for (auto _ : state)
        benchmark::DoNotOptimize(AssetTableRegistry::AssetInfoByAssetID(62005)->ProjectPath().size());
    AssetTableRegistry::Instance().UnregisterProvider(provider);
}
BENCHMARK(BM_AssetIdLookupCached);

// A spawn and a give-back of a pooled unit: moves between lists and toggles activity.
static void BM_PoolSpawnDespawn(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Engine e;
    engine::Templates::Register("Assets/GameMain/Resources/Prefabs/Bench/Unit#1.prefab",
                                [](engine::GameObject& root) { root.AddComponent<Unit>(); });
    engine::GameObject* holder = engine::GameObject::Create("Pools");
    auto& ppm = holder->AddComponent<PrefabPoolManager>();
    engine::GameObject* source = engine::Instantiate("Assets/GameMain/Resources/Prefabs/Bench/Unit#1.prefab");
    Unit& unit = *source->GetComponent<Unit>();
    unit.AssetId = 1;
    ppm.CreatePool(unit, 10, true);
    for (auto _ : state)
    {
        PoolPrefabBase* inst = ppm.Spawn(1);
        ppm.Despawn(*inst);
    }
}
BENCHMARK(BM_PoolSpawnDespawn);

// A load of a cached asset, answered within the call.
static void BM_LoadAssetCached(benchmark::State& state)
{
    AssetRoot::Set(QUINDLE_ASSET_ROOT);
    engine::Engine e;
    auto& loader = engine::GameObject::Create("Resources")->AddComponent<ResourceLoaderComponent>();
    const std::string name = "Assets/GameMain/Resources/Configs/AssetTable.xml";
    benchmark::DoNotOptimize(loader.LoadAssetSync(name, framework::AssetType::Text));
    int answers = 0;
    auto callbacks = std::make_shared<framework::LoadAssetCallbacks>();
    callbacks->success = [&](const std::string&, const framework::Asset&, float, const framework::UserData&)
    { ++answers; };
    for (auto _ : state)
        loader.LoadAsset(name, callbacks);
    benchmark::DoNotOptimize(answers);
}
BENCHMARK(BM_LoadAssetCached);

// A frame with five loads in flight and a waiting line, none of them done: the loader's per-frame cost.
static void BM_LoaderFrameWithLoadsInFlight(benchmark::State& state)
{
    struct Never : BuiltinLoadRequest
    {
        bool IsDone() override { return false; }
        framework::Asset Result() override { return {}; }
    };
    struct NeverSource : BuiltinAssetSource
    {
        framework::Asset Load(const std::string&, framework::AssetType, std::string*,
                              std::string_view) override
        {
            return {};
        }
        std::shared_ptr<BuiltinLoadRequest> LoadAsync(const std::string&, framework::AssetType,
                                                      std::string_view) override
        {
            return std::make_shared<Never>();
        }
    };
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    engine::Engine e;
    auto& loader = engine::GameObject::Create("Resources")->AddComponent<ResourceLoaderComponent>();
    loader.SetSource(std::make_shared<NeverSource>());
    auto callbacks = std::make_shared<framework::LoadAssetCallbacks>();
    for (int i = 0; i < 20; ++i)
        loader.LoadAsset("Assets/GameMain/Resources/X/" + std::to_string(i) + ".txt", callbacks);
    for (auto _ : state)
        e.Step(0.0); // real time stands still, so nothing times out
}
BENCHMARK(BM_LoaderFrameWithLoadsInFlight);

BENCHMARK_MAIN();
