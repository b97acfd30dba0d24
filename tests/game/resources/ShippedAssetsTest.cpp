// The shipped asset root read the way start-up reads it: configuration, tables and the asset table agree.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "framework/config/ConfigManager.h"
#include "framework/datatable/DataTableManager.h"
#include "game/core/CsvConfigHelper.h"
#include "game/datatables/DRConveyoProduct.h"
#include "game/datatables/DRItem.h"
#include "game/datatables/DRLevel.h"
#include "game/datatables/DRScene.h"
#include "game/datatables/DRSound.h"
#include "game/datatables/DRUIForm.h"
#include "game/datatables/DataTableExtension.h"
#include "game/datatables/DataTableRegistry.h"
#include "game/resources/AssetTableRegistry.h"
#include "game/resources/AssetTableXMLProvider.h"
#include "game/resources/AssetUtility.h"
#include "game/resources/LoaderTestSupport.h"
#include "game/resources/ResourceExtension.h"
#include "game/startup/GameFeatures.h"
#include "game/startup/WorldScene.h"
#include "game/world/kernel/LevelConfig.h"
#include "game/world/templates/WorldUnitCatalog.h"

using namespace Quindle;

namespace
{

// Runs each test against the shipped asset root with no asset table registered, then puts the
// previous root back. The root and the asset table provider are process-wide state, so whatever a
// test leaves in them would reach the tests that run after it.
class Game_ShippedAssetTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousRoot = AssetRoot::Get();
        AssetRoot::Set(QUINDLE_ASSET_ROOT);
        // Drops a table registered by an earlier test, so that lookups can only be answered by the
        // table this test registers itself.
        AssetTableXMLProvider::ReleaseInstance();
    }
    void TearDown() override
    {
        AssetTableXMLProvider::ReleaseInstance();
        AssetRoot::Set(m_previousRoot);
    }

    // Reads a data file through the loader, as the framework's readers do.
    std::optional<std::vector<std::uint8_t>> ReadBinary(const std::string& name, std::string& error)
    {
        // Stays empty when the load fails; the failure callback then leaves its message in the
        // caller's error string.
        std::optional<std::vector<std::uint8_t>> out;
        auto cb = std::make_shared<framework::LoadBinaryCallbacks>();
        cb->success = [&](const std::string&, std::span<const std::uint8_t> bytes, float,
                          const framework::UserData&) { out.emplace(bytes.begin(), bytes.end()); };
        cb->failure = [&](const std::string&, framework::LoadResourceStatus, const std::string& m,
                          const framework::UserData&) { error = m; };
        // Both callbacks hold references to locals and to the caller's string, and the result is
        // returned straight after this call. The loader must therefore call back before LoadBinary
        // returns, not on a later frame.
        rig.loader->LoadBinary(name, cb, {});
        return out;
    }

    // Constructed before SetUp runs, so the root is still the previous one while the rig is being
    // built.
    test::LoaderRig rig;
    std::filesystem::path m_previousRoot;
};

} // namespace

TEST_F(Game_ShippedAssetTable, StartUpLoadsAllSucceedAndEveryIdInUseHasItsEntry)
{
    // The global configuration, read through the loader's binary read.
    framework::ConfigManager config;
    config.SetResourceManager(rig.loader);
    config.SetConfigHelper(std::make_unique<CsvConfigHelper>());
    // The loader and the helper are set before this read, and the values are checked right after
    // it without running a frame.
    config.ReadData(AssetUtility::GetConfigAsset("GlobalConfig", false));
    ASSERT_TRUE(config.HasConfig("Scene.SuccessScene"));

    // The 33 tables.
    framework::DataTableManager tables;
    DataTableRegistry::RegisterAll(tables);
    // Captures the fixture, whose loader does the reading, so the tables' bytes come by the same
    // route as the configuration's.
    tables.SetReadBytesFunction([this](const std::string& name, std::string& error)
                                { return ReadBinary(name, error); });
    std::vector<std::string> failures;
    int loaded = 0;
    tables.SetLoadSuccessCallback([&](const framework::LoadDataTableSuccessEventArgs&) { ++loaded; });
    tables.SetLoadFailureCallback([&](const framework::LoadDataTableFailureEventArgs& e)
                                  { failures.push_back(e.errorMessage); });
    for (std::string_view name : DataTableRegistry::DataTableNames)
        DataTableExtension::LoadDataTable(tables, name, AssetUtility::GetDataTableAsset(name, true));
    // The results are counted only after this single update, so every requested table has to be
    // finished by then.
    tables.Update();
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_EQ(loaded, 33);

    const auto* scenes = tables.GetDataTable<DRScene>();
    ASSERT_NE(scenes, nullptr);
    ASSERT_NE(scenes->GetDataRow(config.GetInt("Scene.SuccessScene")), nullptr);
    EXPECT_EQ(scenes->GetDataRow(config.GetInt("Scene.SuccessScene"))->AssetName(), "SuccessScene");
    EXPECT_EQ(scenes->GetDataRow(config.GetInt("Scene.CandyGameScene"))->AssetName(), "CandyGameScene");

    // The asset table, loaded asynchronously as a text asset and handed to its provider.
    test::LoadLog log;
    rig.loader->LoadAsset(AssetUtility::GetAssetTable("AssetTable"), framework::AssetType::Text, 50,
                          log.Callbacks());
    // One frame must be enough to complete the load. The assertion after it guards the access to
    // the first log entry.
    rig.Frames(1);
    ASSERT_EQ(log.Successes(), 1);
    AssetTableXMLProvider::CreateAndRegister(log.entries[0].asset.Text()->text,
                                             AssetUtility::GetAssetTable("AssetTable"));
    // Every lookup below goes through this provider, so the test stops here if the table did not
    // parse.
    ASSERT_EQ(AssetTableXMLProvider::Instance()->LoadError(), "");

    // Collects the asset ids of forms, sounds, world units and level layouts for the entry count
    // at the end. Scenes, data tables and the two configuration files are checked as well but stay
    // out of the set, because that count adds them as fixed numbers.
    std::set<int> ids;
    for (const DRUIForm* form : tables.GetDataTable<DRUIForm>()->GetAllDataRows())
    {
        // A form's row id is itself its asset id, with no offset, unlike sounds and scenes.
        auto info = AssetTableRegistry::AssetInfoByAssetID(form->Id());
        ASSERT_NE(info, nullptr) << "form " << form->Id();
        EXPECT_EQ(info->ProjectPath(), AssetUtility::GetUIPrefab(form->AssetName())) << form->Id();
        ids.insert(form->Id());
    }
    for (const DRSound* sound : tables.GetDataTable<DRSound>()->GetAllDataRows())
    {
        // Sound row 12, for example, must carry asset id 60012.
        EXPECT_EQ(sound->AssetId(), 60000 + sound->Id());
        auto info = AssetTableRegistry::AssetInfoByAssetID(sound->AssetId());
        ASSERT_NE(info, nullptr) << "sound " << sound->Id();
        // The sound generator's file of the row: Sounds/<group>/<id>.wav, really in the asset root.
        EXPECT_EQ(info->ProjectPath(), "Assets/GameMain/Resources/Sounds/" + sound->SoundGroup() + "/" +
                                           std::to_string(sound->Id()) + ".wav");
        // Removes the seven characters of "Assets/", since project paths start with that folder
        // while the asset root already stands for it: "Assets/GameMain/x.wav" is looked for as
        // "GameMain/x.wav" under the root.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(QUINDLE_ASSET_ROOT) /
                                            info->ProjectPath().substr(7)))
            << info->ProjectPath();
        ids.insert(sound->AssetId());
    }
    // The world's units, the features' own among them as they serve them: every template the catalogue
    // builds has the entry it is loaded by.
    WorldScene::Wire();
    for (const WorldUnitEntry& unit :
         WorldUnitCatalog::Entries(tables.GetDataTable<DRItem>(), tables.GetDataTable<DRConveyoProduct>(),
                                   &GameFeatures::Services()))
    {
        auto info = AssetTableRegistry::AssetInfoByAssetID(unit.assetId);
        ASSERT_NE(info, nullptr) << "world unit " << unit.name << " " << unit.assetId;
        EXPECT_EQ(info->ProjectPath(), WorldUnitCatalog::TemplatePath(unit)) << unit.assetId;
        // The insertion must be new, so a unit that shares its id with a form, a sound or another
        // unit fails here.
        EXPECT_TRUE(ids.insert(unit.assetId).second) << "world unit " << unit.assetId << " given twice";
    }
    // Each world level: its environment (a unit too) and its layout file, which reads and names only assets
    // that exist.
    const auto* levels = tables.GetDataTable<DRLevel>();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->Count(), 8);
    for (const DRLevel* level : levels->GetAllDataRows())
    {
        // Only looked up, not inserted: the environment must already have come in with the units,
        // so this loop has to follow the one above.
        EXPECT_TRUE(ids.count(level->EnvironmentAssetId())) << "environment of level " << level->Id();
        auto layoutInfo = AssetTableRegistry::AssetInfoByAssetID(level->LevelConfigId());
        ASSERT_NE(layoutInfo, nullptr) << "layout of level " << level->Id();
        // Levels that share one layout file add its id only once.
        ids.insert(level->LevelConfigId());
        const auto text = ResourceExtension::LoadAssetSync<framework::TextAsset>(level->LevelConfigId());
        ASSERT_NE(text, nullptr) << layoutInfo->ProjectPath();
        std::string error;
        const auto layout = LevelConfig::FromJson(text->text, error);
        ASSERT_NE(layout, nullptr) << layoutInfo->ProjectPath() << ": " << error;
        // Parts, buildings and floors need only an entry in the asset table; they are not required
        // to be in the collected ids.
        for (const auto& part : layout->allPoolConfig)
            EXPECT_NE(AssetTableRegistry::AssetInfoByAssetID(part.AssetId), nullptr)
                << "level " << level->Id();
        for (const auto& building : layout->allBuildingConfig)
            EXPECT_NE(AssetTableRegistry::AssetInfoByAssetID(building.AssetId), nullptr)
                << "level " << level->Id();
        for (const auto& floor : layout->allPriceConfig)
            EXPECT_NE(AssetTableRegistry::AssetInfoByAssetID(floor.AssetId), nullptr)
                << "level " << level->Id();
        // The box is optional in a layout, but when present it must be one of the ids already
        // collected.
        if (layout->GuideTreasureBox)
        {
            EXPECT_TRUE(ids.count(layout->GuideTreasureBox->AssetId))
                << "the treasure box of level " << level->Id() << " is a world unit";
        }
    }
    for (const DRScene* scene : scenes->GetAllDataRows())
    {
        // Scene row 3, for example, has its entry under 80003. These ids are not added to the set.
        auto info = AssetTableRegistry::AssetInfoByAssetID(80000 + scene->Id());
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->ProjectPath(), AssetUtility::GetSceneAsset(scene->AssetName()));
    }
    // Every data table and the two configuration files have entries whose files are really in the asset root.
    int tablesWithEntry = 0;
    // Covers 90100 to 90132, one id for each of the 33 tables.
    for (int id = 90100; id < 90100 + 33; ++id)
    {
        auto info = AssetTableRegistry::AssetInfoByAssetID(id);
        ASSERT_NE(info, nullptr);
        // The expected path is rebuilt from the entry's own name, so this shows that name and path
        // agree; the load after it shows that the file can be read.
        EXPECT_EQ(info->ProjectPath(), AssetUtility::GetDataTableAsset(info->NameWithoutExtension(), true));
        EXPECT_TRUE(ResourceExtension::LoadAssetSync<framework::TextAsset>(id)) << info->ProjectPath();
        ++tablesWithEntry;
    }
    EXPECT_EQ(tablesWithEntry, 33);
    EXPECT_TRUE(ResourceExtension::LoadAssetSync<framework::TextAsset>(90000))
        << "the global configuration by id";
    EXPECT_TRUE(ResourceExtension::LoadAssetSync<framework::TextAsset>(90001)) << "the asset table by id";
    // The fixed part is 37: two configuration files, 33 tables and two scenes. Since each id in
    // use was found above, a larger count means an entry that nothing here refers to. A new scene,
    // table or kind of asset has to be added to this sum or to the set.
    EXPECT_EQ(AssetTableXMLProvider::Instance()->AssetInfoCount(), 2 + 33 + 2 + static_cast<int>(ids.size()))
        << "no entry for an id nobody uses, and no id given twice";
}

TEST_F(Game_ShippedAssetTable, LoadsByAnUnknownIdDoNothing)
{
    // Registers a table with a single entry, id 1, so that 999 is certain to be unknown.
    AssetTableXMLProvider::CreateAndRegister(
        "<AssetTable><AssetInfo AID=\"1\" NWE=\"A\" RPA=\"Assets/GameMain/Resources/X\" "
        "EXT=\"txt\"/></AssetTable>");
    test::LoadLog log;
    ResourceExtension::LoadAsset(*rig.loader, 999, log.Callbacks());
    // Several frames are run so that a callback arriving late would be seen too.
    rig.Frames(3);
    EXPECT_TRUE(log.entries.empty()) << "neither callback, then or later";
    EXPECT_EQ(rig.loader->LoadingAssetCount(), 0);
    EXPECT_EQ(ResourceExtension::LoadAssetSync<framework::TextAsset>(999), nullptr);
    EXPECT_EQ(ResourceExtension::HasAsset(*rig.loader, 999), framework::HasAssetResult::NotExist);
    // The entry alone decides this answer: the file behind id 1 does not exist, as the load below
    // shows.
    EXPECT_EQ(ResourceExtension::HasAsset(*rig.loader, 1), framework::HasAssetResult::BinaryOnDisk);

    ResourceExtension::LoadAsset(*rig.loader, 1, framework::AssetType::Text, log.Callbacks());
    rig.Frames(1);
    // The same log is used again, so a count of one also shows that the load of 999 added nothing
    // in the meantime.
    ASSERT_EQ(log.entries.size(), 1u);
    // The name is joined from the entry's attributes: RPA, a slash, NWE, a dot and EXT.
    EXPECT_EQ(log.entries[0].name, "Assets/GameMain/Resources/X/A.txt");
    // A known id whose file is absent does report its failure through the callback, whereas an
    // unknown id stays silent.
    EXPECT_FALSE(log.entries[0].success) << "there is no such file";
}
