// A start-up load that fails stops the game on the launch page with a message saying what and where.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/app/RunReport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/datatables/DataTableCompiler.h"
#include "game/startup/ProcedureChangeScene.h"
#include "game/startup/ProcedurePreload.h"
#include "game/startup/ProcedureSuccess.h"
#include "game/startup/StartupFailures.h"
#include "game/startup/StartupRig.h"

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
    const char* what;            // the failure's subject as shown
    const char* asset;           // the end of the asset name that failed
    const char* pendingKey;      // the load that stays outstanding
    const char* errorMentions;   // a piece of the reader's message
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
    const bool logged = std::any_of(rig.errors.begin(), rig.errors.end(), [&](const std::string& line) {
        return line.find("Start-up stopped") != std::string::npos && line.find(failure.asset) != std::string::npos;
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
                   [](const CopiedAssetRoot& r) {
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
                       r.Write("Configs/GlobalConfig.csv", "idle world scene|int|Scene.SuccessScene|1\nbroken|row\n");
                   },
                   "global configuration", "Configs/GlobalConfig.csv",
                   "Assets/GameMain/Resources/Configs/GlobalConfig.csv", "row 2"},
        DamageCase{"MissingTextTable", [](const CopiedAssetRoot& r) { r.Remove("Localization/uiText_English.csv"); },
                   "text table", "Localization/uiText_English.csv",
                   "Assets/GameMain/Resources/Localization/uiText_English.csv", "uiText_English"},
        DamageCase{"AssetTableNotXml",
                   [](const CopiedAssetRoot& r) { r.Write("Configs/AssetTable.xml", "<AssetTable><AssetInfo AID="); },
                   "asset table", "Configs/AssetTable.xml", "AssetTable.AssetTable", "AssetTable"},
        DamageCase{"MissingAssetTable", [](const CopiedAssetRoot& r) { r.Remove("Configs/AssetTable.xml"); },
                   "asset table", "Configs/AssetTable.xml", "AssetTable.AssetTable", "AssetTable"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(Game_StartupSceneChange, ASceneThatFailsToLoadIsReportedAndTheOldOneStays)
{
    CopiedAssetRoot root;
    // The level scene's row names a scene that is not part of the build.
    const auto compiled = DataTableCompiler::Compile(
        "Scene", "# note | Id | AssetName | BackgroundMusicId\nidle world|1|SuccessScene|1001\nmatch-3|2|NoSuchScene|0\n",
        "Scene.txt");
    ASSERT_TRUE(compiled.ok) << compiled.error;
    root.Write("DataTables/Scene.bytes", std::string(compiled.bytes.begin(), compiled.bytes.end()));
    StartupRig rig(root.Path());
    ASSERT_TRUE(rig.RunUntilIn<ProcedureSuccess>());
    ASSERT_TRUE(StartupFailures::All().empty());

    rig.CurrentAs<ProcedureSuccess>()->SwitchScene("Scene.CandyGameScene", false);
    rig.Frames(60);
    ASSERT_NE(rig.CurrentAs<ProcedureChangeScene>(), nullptr);
    EXPECT_FALSE(rig.CurrentAs<ProcedureChangeScene>()->IsChangeSceneComplete());
    ASSERT_EQ(StartupFailures::All().size(), 1u);
    EXPECT_EQ(StartupFailures::All()[0].what, "scene 'NoSuchScene'");
    EXPECT_EQ(StartupFailures::All()[0].asset, "Assets/GameMain/Scenes/NoSuchScene.scene");
    EXPECT_NE(StartupFailures::Panel(), nullptr);
    EXPECT_EQ(rig.LoadedSceneNames(), (std::vector<std::string>{"Launcher", "SuccessScene"}));
}
