// A small world for the economy tests: an engine, a preferences store in a scratch folder, inline tables
// and layouts, and the proxy registry built over them as start-up builds it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/formats/ScratchDir.h"
#include "engine/storage/Preferences.h"
#include "framework/datatable/DataTableManager.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DataTableExtension.h"
#include "game/datatables/DataTableRegistry.h"
#include "game/services/ABTestManager.h"
#include "game/startup/GameFeatures.h"

namespace economy_test
{

// Inline tables in their text form ("note|Id|..."), by table name.
inline std::map<std::string, std::string> DefaultTables()
{
    std::map<std::string, std::string> t;
    // The fourth field is the item type: 1 for cash, 2 for 1001, 3 for 1002. ItemProxyTest depends
    // on there being three rows in this order, and on type 2 being cleared as a stacked item.
    t["Item"] = "cash|1|Cash|1|22001|1|0.5,0.1,0.5|0|-1|-1|-1|-1|cash|0\n"
                "tomato|1001|Tomato|2|31001|7|0.6,0.3,0.6|0|-1|-1|-1|-1|item_1001|0\n"
                "juice|1002|Juice|3|31002|9|0.6,0.3,0.6|0|-1|-1|-1|-1|item_1002|0\n";
    std::string level, income;
    // Eight stage rows, so a new player's per-stage lists come out eight long. The income row of
    // stage i carries i * 100, for example 300 for stage 3.
    for (int i = 1; i <= 8; ++i)
    {
        const std::string id = std::to_string(i);
        level += "level " + id + "|" + id + "|5000" + id + "|5100" + id + "|false|false\n";
        income += "level " + id + "|" + id + "|" + std::to_string(i * 100) + "|2|80\n";
    }
    t["Level"] = level;
    t["LevelIncomeConfig"] = income;
    t["Transportation"] = "scooter|0|0|0|1|4|1|vehicle_20|24020\n"
                          "car|21|0|0|1|4|3|vehicle_21|24021\n";
    t["Skin"] = "worker|0|0|0|skin_10|0|2|24010\n"
                "vip|11|0|0|skin_11|0|2|24011\n";
    t["RecruitmentConfig"] = "a|201|2|1|100|200|400|0,0,0|0,0,0\n"
                             "b|202|2|2|100|200|400|0,0,0|0,0,0\n"
                             "c|203|2|3|100|200|400|0,0,0|0,0,0\n"
                             "d|301|3|1|100|200|400|0,0,0|0,0,0\n";
    std::string porters, belt;
    for (int stage = 1; stage <= 2; ++stage)
    {
        for (int lv = 1; lv <= 20; ++lv)
        {
            // An id is the stage, a zero and the level joined as text: stage 1 level 3 is 103 and
            // stage 1 level 12 is 1012. The leading stage digit keeps the two stages apart. Both
            // tables below use the same ids, which do not clash because ids belong to a table.
            const std::string s = std::to_string(stage), l = std::to_string(lv);
            porters += "p|" + s + "0" + l + "|" + s + "|" + l + "|" + std::to_string(lv * 10) + "|1|2\n";
            // Line 5 of world level 2 costs 100 x level, except level 3, which is priced in 30 diamonds.
            const std::string cost = stage == 2 && lv == 3 ? "-30" : std::to_string(lv * 100);
            // The cost fills both price fields. Level 4 costs 400 in either stage, while stage 2
            // level 3 carries -30, the minus sign marking a price in diamonds.
            belt += "b|" + s + "0" + l + "|" + s + "|1|5|" + l + "|" + cost + "|" + cost + "|3|35|12\n";
        }
    }
    t["StorePorterConfig"] = porters;
    t["CBeltAiPorterAndOverseer"] = belt;
    t["ConveyoProduct"] = "tomato|1|1001|1011|1|23101|tomato|farm|10101\n"
                          "juice|2|1002|1012|2|23102|juice|farm|10102\n";
    return t;
}

// SetUp leaves the registry unbuilt, so a test can first plant saves with Put or StoreUser, or
// fill the layout maps, and then call Start or StartEmpty. The registry, the events and the
// preferences are process-wide, so TearDown has to undo them before the next test.
class EconomyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
        Quindle::ABTestManager::ResetRunCache();
        Quindle::ABTestManager::SetAiPorterAndOverseerLevelNumValue(true);
        // A failure here ends SetUp and skips the test body, but TearDown still runs, so TearDown
        // cannot count on a registry being there.
        ASSERT_TRUE(engine::Preferences::Open(dir.Path()));
        LoadTables(DefaultTables());
    }
    void TearDown() override
    {
        // Pending saves are flushed while their proxies and the open preferences still exist;
        // after either of the next steps it would be too late. The check keeps a test that never
        // started a registry from flushing.
        if (Quindle::ProxyManager::HasInstance()) Quindle::DataSavingHelper::Instance()->FlushAll();
        Quindle::ProxyManager::DestroyInstance();
        Quindle::EventManager::DestroyInstance();
        engine::Preferences::Close();
        engine::Log::SetConsoleLevel(engine::LogLevel::Debug);
        Quindle::ABTestManager::ResetRunCache();
    }

    // Replaces the manager, so a context made earlier is left pointing at a destroyed one. Call
    // this before Start, not after it.
    void LoadTables(std::map<std::string, std::string> texts)
    {
        tableTexts = std::move(texts);
        tables = std::make_unique<framework::DataTableManager>();
        Quindle::DataTableRegistry::RegisterAll(*tables);
        // The reader looks in tableTexts at the time of the call, which is why the texts are kept
        // in a member and not in the parameter. A name without a text gives an error message and
        // no bytes.
        tables->SetReadBytesFunction(
            [this](const std::string& name, std::string& error) -> std::optional<std::vector<std::uint8_t>>
            {
                const auto it = tableTexts.find(name);
                if (it == tableTexts.end())
                {
                    error = "no inline table " + name;
                    return std::nullopt;
                }
                return std::vector<std::uint8_t>(it->second.begin(), it->second.end());
            });
        for (const auto& [name, text] : tableTexts)
            Quindle::DataTableExtension::LoadDataTable(*tables, name, name);
        // ADD_FAILURE marks the test as failed without stopping it, so one run can report several
        // broken tables. It is set before Update so that failures met there are reported.
        tables->SetLoadFailureCallback([](const framework::LoadDataTableFailureEventArgs& e)
                                       { ADD_FAILURE() << e.errorMessage; });
        tables->Update();
    }

    // The context borrows the tables by raw pointer, and its layout loaders hold the fixture
    // itself. They search the maps when called, so a layout added after Start is still found by a
    // later load; a missing key means no layout.
    Quindle::ProxyContext Context()
    {
        Quindle::ProxyContext context;
        context.dataTables = tables.get();
        // The same version as the default of StoreUser, so a stored user counts as first launched
        // on the current one unless the test says otherwise.
        context.applicationVersion = "5.2.0";
        context.layouts.LoadStageLayout = [this](int stage) -> std::optional<Quindle::StageLayout>
        {
            const auto it = stageLayouts.find(stage);
            if (it == stageLayouts.end()) return std::nullopt;
            return it->second;
        };
        context.layouts.LoadLayoutAsset = [this](int id) -> std::optional<Quindle::StageLayout>
        {
            const auto it = layoutAssets.find(id);
            if (it == layoutAssets.end()) return std::nullopt;
            return it->second;
        };
        return context;
    }

    // Builds the registry as start-up does.
    void Start()
    {
        // The old registry goes first, so a second Start in one test loads from the preferences
        // instead of reusing live models. Unlike Restart, nothing is flushed here, so a save
        // planted just before is not overwritten by a flush.
        Quindle::ProxyManager::DestroyInstance();
        Quindle::GameFeatures::InitProxies(Context());
    }
    // Only the registry and its context, for a proxy built by hand.
    void StartEmpty()
    {
        // No proxies are created, so lookups find nothing until the test registers its own.
        Quindle::ProxyManager::DestroyInstance();
        Quindle::ProxyManager::Instance().SetContext(Context());
    }
    // Writes what is pending, then starts again from the disk, as a later launch does.
    void Restart()
    {
        Quindle::DataSavingHelper::Instance()->FlushAll();
        Quindle::ProxyManager::DestroyInstance();
        engine::Preferences::Close();
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(engine::Preferences::Open(dir.Path()));
        Start();
    }

    void Run(double seconds, double frame = 0.1)
    {
        // Adding a half before the cut rounds to the nearest frame. 0.3 / 0.1 is
        // 2.9999999999999996 in double, which would otherwise run 2 frames instead of 3. A time
        // under half a frame runs none.
        const int frames = static_cast<int>(seconds / frame + 0.5);
        engine.RunFrames(frames, frame);
    }

    static bool Has(const std::string& key) { return engine::Preferences::HasKey(key); }
    static std::string Text(const std::string& key) { return engine::Preferences::GetString(key); }
    // Parsing throws on text that is not JSON, so let the save be written first, usually with
    // Run(0.5).
    static nlohmann::json Json(const std::string& key) { return nlohmann::json::parse(Text(key)); }
    static void Put(const std::string& key, const std::string& text)
    {
        engine::Preferences::SetString(key, text);
    }
    // A stored user whose stage and highest stage are given, first launched at `activateVersion` (a
    // current one unless told; null leaves the version unrecorded).
    static void StoreUser(int level, int maxLevel, const char* activateVersion = "5.2.0")
    {
        // Replaces the whole user save with these two fields. StoreUser(3, 3) writes
        // {"Level":3,"MaxLevel":3}.
        Put("UserProxy",
            "{\"Level\":" + std::to_string(level) + ",\"MaxLevel\":" + std::to_string(maxLevel) + "}");
        if (activateVersion) engine::Preferences::SetString("ActivateVersion", activateVersion);
    }

    engine::Engine engine;
    test::ScratchDir dir;
    std::map<std::string, std::string> tableTexts;
    // Owned here and borrowed by the registry, which TearDown destroys first.
    std::unique_ptr<framework::DataTableManager> tables;
    std::map<int, Quindle::StageLayout> stageLayouts;
    std::map<int, Quindle::StageLayout> layoutAssets;
};

// A building entry of a layout.
inline Quindle::StageLayout::Building Entry(int index, const std::string& assetName, int assetId = 0)
{
    // The name comes before the id in the parameters, so that the id can be left out, but after it
    // in the entry itself.
    return Quindle::StageLayout::Building{index, assetId, assetName};
}

} // namespace economy_test
