// A start-up load that fails stops the game on the launch page with a message saying what and where.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/app/RunReport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "game/core/GameEntry.h"
#include "game/datatables/DataTableCompiler.h"
#include "game/resources/PrefabPoolManager.h"
#include "game/startup/ProcedureCandyScene.h"
#include "game/startup/ProcedureChangeScene.h"
#include "game/startup/ProcedurePreload.h"
#include "game/startup/ProcedureSuccess.h"
#include "game/startup/StartupFailures.h"
#include "game/startup/StartupRig.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/forms/GlobalToast.h"

using namespace Quindle;
using test::CopiedAssetRoot;
using test::StartupRig;

namespace
{

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct DamageCase
{
    const char* name;
    std::function<void(const CopiedAssetRoot&)> damage;
    const char* what;          // the failure's subject as shown
    const char* asset;         // the end of the asset name that failed
    const char* pendingKey;    // the load that stays outstanding
    const char* errorMentions; // a piece of the reader's message
};

void PrintTo(const DamageCase& c, std::ostream* out)
{
    *out << c.name;
}

class Game_StartupFailures : public ::testing::TestWithParam<DamageCase>
{
};

} // namespace

TEST_P(Game_StartupFailures, StopOnTheLaunchPageAndSayWhatFailedAndWhere)
{
    const DamageCase& c = GetParam();
    CopiedAssetRoot root;
    c.damage(root);
    StartupRig rig(root.Path());
    // Far longer than a good start takes: the game must still be on the preload.
    rig.Frames(900);
    ASSERT_NE(rig.CurrentAs<ProcedurePreload>(), nullptr);

    ASSERT_EQ(StartupFailures::All().size(), 1u) << StartupFailures::Describe();
    const StartupFailure& failure = StartupFailures::All().front();
    EXPECT_EQ(failure.what, c.what);
    EXPECT_TRUE(failure.asset.ends_with(c.asset)) << failure.asset;
    EXPECT_NE(failure.error.find(c.errorMentions), std::string::npos) << failure.error;

    // Logged as an error naming the asset...
    const bool logged = std::any_of(rig.errors.begin(), rig.errors.end(),
                                    [&](const std::string& line)
                                    {
                                        return line.find("Start-up stopped") != std::string::npos &&
                                               line.find(failure.asset) != std::string::npos;
                                    });
    EXPECT_TRUE(logged);
    // ...shown on the panel over the launch page...
    engine::GameObject* panel = StartupFailures::Panel();
    ASSERT_NE(panel, nullptr);
    auto* text = panel->GetComponentInChildren<engine::ui::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text.find(c.what), std::string::npos) << text->text;
    // ...and in the run report, with the load still waiting.
    const nlohmann::json report = engine::RunReport::Build();
    ASSERT_EQ(report["startup"]["failures"].size(), 1u);
    EXPECT_EQ(report["startup"]["failures"][0]["what"], c.what);
    EXPECT_EQ(report["procedure"], "ProcedurePreload");
    const auto& pending = report["startup"]["pendingLoads"];
    EXPECT_NE(std::find(pending.begin(), pending.end(), c.pendingKey), pending.end()) << pending.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Damage, Game_StartupFailures,
    ::testing::Values(
        DamageCase{"CutTable",
                   [](const CopiedAssetRoot& r)
                   {
                       const std::string bytes = ReadFile(r.File("DataTables/Item.bytes"));
                       r.Write("DataTables/Item.bytes", bytes.substr(0, bytes.size() - 3));
                   },
                   "data table 'Item'", "DataTables/Item.bytes",
                   "Assets/GameMain/Resources/DataTables/Item.bytes", "Item"},
        DamageCase{"MissingTable", [](const CopiedAssetRoot& r) { r.Remove("DataTables/Props.bytes"); },
                   "data table 'Props'", "DataTables/Props.bytes",
                   "Assets/GameMain/Resources/DataTables/Props.bytes", "Props"},
        DamageCase{"ConfigRowWithoutValue",
                   [](const CopiedAssetRoot& r) {
                       r.Write("Configs/GlobalConfig.csv",
                               "idle world scene|int|Scene.SuccessScene|1\nbroken|row\n");
                   },
                   "global configuration", "Configs/GlobalConfig.csv",
                   "Assets/GameMain/Resources/Configs/GlobalConfig.csv", "row 2"},
        DamageCase{"MissingTextTable",
                   [](const CopiedAssetRoot& r) { r.Remove("Localization/uiText_English.csv"); },
                   "text table", "Localization/uiText_English.csv",
                   "Assets/GameMain/Resources/Localization/uiText_English.csv", "uiText_English"},
        DamageCase{"AssetTableNotXml",
                   [](const CopiedAssetRoot& r)
                   { r.Write("Configs/AssetTable.xml", "<AssetTable><AssetInfo AID="); },
                   "asset table", "Configs/AssetTable.xml", "AssetTable.AssetTable", "AssetTable"},
        DamageCase{"MissingAssetTable", [](const CopiedAssetRoot& r) { r.Remove("Configs/AssetTable.xml"); },
                   "asset table", "Configs/AssetTable.xml", "AssetTable.AssetTable", "AssetTable"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// A template the start-up preloads and cannot load stops it like any other failed load, the main form's
// among them: a good start loads it without a word.
TEST(Game_StartupPreload, APreloadedTemplateThatFailsIsAStartUpFailure)
{
    StartupRig rig;
    // A pool of a form that no feature of the game builds.
    PrefabPoolManager::Instance()->AddConfiguredPool(10106, "OpenChestUI", 3, false);
    ASSERT_TRUE(rig.RunUntil([] { return !StartupFailures::All().empty(); }));
    EXPECT_EQ(StartupFailures::All()[0].what, "preloaded template");
    EXPECT_NE(StartupFailures::All()[0].asset.find("OpenChestUI#10106"), std::string::npos)
        << StartupFailures::All()[0].asset;
    EXPECT_NE(StartupFailures::Panel(), nullptr);
    for (const std::string& e : rig.errors)
        EXPECT_EQ(e.find("UIMainForm#10000"), std::string::npos) << e;
    for (const StartupFailure& f : StartupFailures::All())
        EXPECT_EQ(f.asset.find("UIMainForm"), std::string::npos) << f.asset;
}

TEST(Game_StartupPreload, TheMainFormThatFailsToLoadIsAStartUpFailure)
{
    CopiedAssetRoot root;
    // The asset table sends the main form's id to a file no template answers.
    std::string table = ReadFile(root.File("Configs/AssetTable.xml"));
    const std::string entry = "NWE=\"UIMainForm#10000\"";
    const auto at = table.find(entry);
    ASSERT_NE(at, std::string::npos);
    table.replace(at, entry.size(), "NWE=\"UIMainFormGone#10000\"");
    root.Write("Configs/AssetTable.xml", table);

    StartupRig rig(root.Path());
    rig.Frames(900);
    ASSERT_EQ(StartupFailures::All().size(), 1u) << StartupFailures::Describe();
    EXPECT_EQ(StartupFailures::All()[0].what, "preloaded template");
    EXPECT_NE(StartupFailures::All()[0].asset.find("UIMainFormGone#10000"), std::string::npos)
        << StartupFailures::All()[0].asset;
    EXPECT_NE(StartupFailures::Panel(), nullptr);
    ASSERT_NE(rig.CurrentAs<ProcedurePreload>(), nullptr) << "the world does not open without its main form";
    const nlohmann::json report = engine::RunReport::Build();
    const auto& pending = report["startup"]["pendingLoads"];
    EXPECT_NE(std::find(pending.begin(), pending.end(), ProcedurePreload::PreloadKey), pending.end())
        << pending.dump();
}

// The scene table with the world's and the level's scene assets.
void WriteSceneTable(const CopiedAssetRoot& root, const std::string& world, const std::string& level)
{
    const auto compiled =
        DataTableCompiler::Compile("Scene",
                                   "# note | Id | AssetName | BackgroundMusicId\nidle world|1|" + world +
                                       "|1001\nmatch-3|2|" + level + "|0\n",
                                   "Scene.txt");
    ASSERT_TRUE(compiled.ok) << compiled.error;
    root.Write("DataTables/Scene.bytes", std::string(compiled.bytes.begin(), compiled.bytes.end()));
}

// A switch whose scene fails to load, while the game runs the world: the player is told and is back in the
// world, which stayed loaded, and may switch again; nothing locks the game.
TEST(Game_StartupSceneChange, ASceneThatFailsToLoadSendsThePlayerBackAndAllowsAnotherSwitch)
{
    CopiedAssetRoot root;
    // The level scene's row names a scene that is not part of the build.
    WriteSceneTable(root, "SuccessScene", "NoSuchScene");
    StartupRig rig(root.Path());
    ASSERT_TRUE(rig.RunUntilIn<ProcedureSuccess>());
    ASSERT_TRUE(StartupFailures::All().empty());

    for (int attempt = 1; attempt <= 2; ++attempt)
    {
        SCOPED_TRACE(attempt);
        rig.errors.clear();
        rig.CurrentAs<ProcedureSuccess>()->SwitchScene("Scene.CandyGameScene", false);
        rig.Frames(60);
        ASSERT_NE(rig.CurrentAs<ProcedureSuccess>(), nullptr) << "back in the world";
        EXPECT_TRUE(StartupFailures::All().empty()) << "no failure panel over a running game";
        EXPECT_EQ(StartupFailures::Panel(), nullptr);
        EXPECT_EQ(rig.LoadedSceneNames(), (std::vector<std::string>{"Launcher", "SuccessScene"}));
        bool reported = false;
        for (const std::string& e : rig.errors)
            reported = reported || (e.find("scene 'NoSuchScene'") != std::string::npos &&
                                    e.find("Assets/GameMain/Scenes/NoSuchScene.scene") != std::string::npos);
        EXPECT_TRUE(reported) << "the log names the scene and its asset";
        framework::UIManager* ui = GameEntry::UI();
        ASSERT_NE(ui, nullptr);
        const auto* toast =
            dynamic_cast<GlobalToast*>(UIComponentExtend::GetUIForm(*ui, UIFormType::GlobalToast));
        ASSERT_NE(toast, nullptr) << "the player is told";
        EXPECT_EQ(toast->textLab->text, "This screen could not be opened. You are back where you were.");
    }
}

// At start-up there is no scene to go back to: the failure panel and the report hold it, and a new switch
// is still taken.
TEST(Game_StartupSceneChange, AStartUpSceneFailureIsShownAndAnotherSwitchIsTaken)
{
    CopiedAssetRoot root;
    WriteSceneTable(root, "NoSuchWorld", "CandyGameScene");
    StartupRig rig(root.Path());
    ASSERT_TRUE(rig.RunUntil([] { return !StartupFailures::All().empty(); }));
    auto* change = rig.CurrentAs<ProcedureChangeScene>();
    ASSERT_NE(change, nullptr);
    EXPECT_TRUE(change->HasFailed());
    EXPECT_EQ(StartupFailures::All()[0].what, "scene 'NoSuchWorld'");
    EXPECT_NE(StartupFailures::Panel(), nullptr);
    change->SwitchScene("Scene.CandyGameScene", false);
    EXPECT_TRUE(rig.RunUntilIn<ProcedureCandyScene>()) << "the next switch is not refused";
}
