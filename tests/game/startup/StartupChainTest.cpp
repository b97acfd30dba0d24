// The start-up chain on the real engine: launch, preload, the idle world, and scene switches both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/app/RunReport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "game/core/MainController.h"
#include "game/core/ProxyManager.h"
#include "game/economy/StoreProxy.h"
#include "game/economy/UserProxy.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/purchases/IAPManager.h"
#include "game/services/sdk/NativeBridge.h"
#include "game/startup/FrameworkComponent.h"
#include "game/startup/ProcedureCandyScene.h"
#include "game/startup/ProcedureChangeScene.h"
#include "game/startup/ProcedurePreload.h"
#include "game/startup/ProcedureSuccess.h"
#include "game/startup/StartupFailures.h"
#include "game/startup/StartupRig.h"
#include "game/ui/SceneState.h"
#include "game/ui/SoundExtension.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/forms/LaunchPage.h"

using namespace Quindle;
using test::CopiedAssetRoot;
using test::SceneEventLog;
using test::StartupRig;

namespace
{

// Consecutive progress reports of one change are folded into one: how many come depends on frame timing.
std::vector<int> FoldProgress(const std::vector<int>& ids)
{
    std::vector<int> out;
    for (int id : ids)
        if (!(id == 202 && !out.empty() && out.back() == 202)) out.push_back(id);
    return out;
}

engine::GameObject* FindChild(engine::Transform& under, const std::string& name)
{
    for (int i = 0; i < under.GetChildCount(); ++i)
    {
        engine::Transform* child = under.GetChild(i);
        if (child->GetGameObject().GetName() == name) return &child->GetGameObject();
        if (engine::GameObject* found = FindChild(*child, name)) return found;
    }
    return nullptr;
}

// The sprite of the launch page's bar frame, once the page is open: empty when it is a flat shape.
std::string LaunchBarSprite(StartupRig& rig)
{
    ProcedurePreload* preload = nullptr;
    const bool open = rig.RunUntil(
        [&]
        {
            preload = rig.CurrentAs<ProcedurePreload>();
            return preload && preload->LoadingForm();
        },
        120);
    if (!open) return "(the launch page did not open)";
    engine::GameObject* bar = FindChild(preload->LoadingForm()->GetTransform(), "Progress");
    if (!bar) return "(no bar)";
    const auto* image = bar->GetComponent<engine::ui::Image>();
    return image && image->sprite ? image->sprite->name : "";
}

} // namespace

TEST(Game_Startup, TheFormsDrawWithTheUIAtlasFromTheStart)
{
    {
        StartupRig rig;
        EXPECT_EQ(LaunchBarSprite(rig), "progress_frame");
        EXPECT_EQ(rig.errors, std::vector<std::string>{});
    }
    EXPECT_FALSE(UIAtlasSprites::IsLoaded()) << "its textures went with the run's renderer";

    // Without the atlas the forms still open, in their flat shapes, and the log says what is missing.
    CopiedAssetRoot root;
    root.Remove("UI/UIAtlas.json");
    StartupRig rig(root.Path());
    EXPECT_EQ(LaunchBarSprite(rig), "");
    ASSERT_EQ(rig.errors.size(), 1u);
    EXPECT_NE(rig.errors[0].find("UI/UIAtlas.json"), std::string::npos) << rig.errors[0];
}

TEST(Game_Startup, ReachesTheIdleWorldThroughPreloadAndReportsIt)
{
    StartupRig rig;
    ASSERT_TRUE(rig.RunUntilIn<ProcedurePreload>(10));
    auto* preload = rig.CurrentAs<ProcedurePreload>();
    ASSERT_TRUE(rig.RunUntil([&] { return preload->PendingLoads().empty(); }, 60));
    EXPECT_TRUE(preload->IsInitProxy());
    EXPECT_EQ(preload->ExcelLoadedIndex(), ProcedurePreload::ProxyThreshold);
    // The configuration, the tables, the text table and the pooled templates make up the whole bar.
    EXPECT_NEAR(preload->Process(), 1.0f, 1e-4f);

    ASSERT_TRUE(rig.RunUntilIn<ProcedureSuccess>(900));
    EXPECT_TRUE(StartupFailures::All().empty()) << StartupFailures::Describe();
    // The proxies were made once the configuration and the tables were in; a first start records its date.
    EXPECT_NE(ProxyManager::Get<UserProxy>(), nullptr);
    EXPECT_NE(ProxyManager::Get<StoreProxy>(), nullptr);
    EXPECT_FALSE(engine::Preferences::GetString("GMDateLoginDateTimeRecord", "").empty());
    EXPECT_EQ(MainController::CurSceneType(), 1);
    EXPECT_EQ(rig.LoadedSceneNames(), (std::vector<std::string>{"Launcher", "SuccessScene"}));

    const nlohmann::json report = engine::RunReport::Build();
    EXPECT_EQ(report["procedure"], "ProcedureSuccess");
    EXPECT_EQ(report["startup"]["failures"].size(), 0u);
    // The preload started the ads and the store; the run reports what its services did and writes the
    // analytics file in the data folder.
    EXPECT_TRUE(CPAdManager::HasInstance());
    EXPECT_TRUE(IAPManager::HasInstance() && IAPManager::Instance()->IsInitialized());
    EXPECT_NE(BridgeHelper::Instance(), nullptr);
    ASSERT_TRUE(report.contains("services")) << report.dump();
    EXPECT_EQ(report["services"]["purchasesGranted"], 0);
    EXPECT_GT(report["services"]["eventsRecorded"].get<int>(), 0);
    EXPECT_TRUE(std::filesystem::exists(rig.DataFolder() / "analytics.jsonl"));
    // The launch page went with the preload, and the splash with the first entry into the world.
    framework::UIManager* ui = GameEntry::UI();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(preload->LoadingForm(), nullptr);
    rig.Frames(1);
    EXPECT_EQ(ui->InstanceRoot()->GetTransform().Find(ProcedureSuccess::LaunchCanvasName), nullptr);
    EXPECT_EQ(rig.errors, std::vector<std::string>{});
}

TEST(Game_Startup, SceneSwitchesAnnounceTheirEventsInOrderWithTheirArguments)
{
    StartupRig rig;
    SceneEventLog log;
    ASSERT_TRUE(rig.RunUntilIn<ProcedureSuccess>());
    rig.Frames(2);
    // The first change: 202 with 0, 200 with the scene held before (none yet), 201 with the idle world.
    ASSERT_EQ(FoldProgress(log.Ids()), (std::vector<int>{202, 200, 201}));
    EXPECT_EQ(log.entries.front().value, 0.0);
    EXPECT_FALSE(log.entries.front().isInt);
    EXPECT_EQ(log.entries[log.entries.size() - 2].value, 0);
    EXPECT_EQ(log.entries.back().value, 1);
    EXPECT_TRUE(log.entries.back().isInt);

    struct Leg
    {
        const char* key;
        int from;
        int to;
        std::vector<std::string> scenes;
    };
    const Leg legs[] = {
        {"Scene.CandyGameScene", 1, 2, {"Launcher", "CandyGameScene"}},
        {"Scene.SuccessScene", 2, 1, {"Launcher", "SuccessScene"}},
    };
    for (const Leg& leg : legs)
    {
        SCOPED_TRACE(leg.key);
        log.entries.clear();
        auto* current = dynamic_cast<ProcedureBase*>(rig.Current());
        ASSERT_NE(current, nullptr);
        current->SwitchScene(leg.key, false);
        ASSERT_NE(rig.CurrentAs<ProcedureChangeScene>(), nullptr);
        // A second request while the change runs is ignored: one tap, one change.
        rig.CurrentAs<ProcedureChangeScene>()->SwitchScene(leg.key, false);
        ASSERT_TRUE(rig.RunUntil([&] { return !rig.CurrentAs<ProcedureChangeScene>(); }, 30));
        rig.Frames(2);

        EXPECT_EQ(FoldProgress(log.Ids()), (std::vector<int>{202, 200, 201}));
        EXPECT_EQ(log.entries.front().value, 0.0);
        // 200 carries the id held before the change, 201 the new one, both as whole numbers.
        EXPECT_EQ(log.entries[log.entries.size() - 2].value, leg.from);
        EXPECT_TRUE(log.entries[log.entries.size() - 2].isInt);
        EXPECT_EQ(log.entries.back().value, leg.to);
        EXPECT_EQ(MainController::CurSceneType(), leg.to);
        EXPECT_EQ(rig.LoadedSceneNames(), leg.scenes);
        // The level scene brings its board controller, and takes it away again.
        EXPECT_EQ(Pombrel::Game::Scenes::CandyGameScene::Instance() != nullptr, leg.to == 2);
    }
    EXPECT_NE(rig.CurrentAs<ProcedureSuccess>(), nullptr);
    EXPECT_EQ(rig.errors, std::vector<std::string>{});
}

TEST(Game_Startup, TheIdleWorldStartsItsMusicAndTheLevelSceneIsSilent)
{
    StartupRig rig;
    ASSERT_TRUE(rig.RunUntilIn<ProcedureSuccess>());
    // Row 1 of the scene table names music 1001; row 2 names none.
    EXPECT_EQ(rig.CurrentAs<ProcedureSuccess>()
                  ->OwnerState()
                  ->GetState<ProcedureChangeScene>()
                  ->BackgroundMusicId(),
              1001);
    const auto music = SoundExtension::MusicSerialId();
    ASSERT_TRUE(music.has_value());
    rig.CurrentAs<ProcedureSuccess>()->SwitchScene("Scene.CandyGameScene", false);
    ASSERT_TRUE(rig.RunUntilIn<ProcedureCandyScene>(30));
    EXPECT_EQ(SoundExtension::MusicSerialId(), music) << "no new music was started";
    EXPECT_EQ(GameEntry::Sound()->GetSoundAgent(*music), nullptr) << "the idle world's music stopped";
}

TEST(Game_Startup, LaunchCanvasIsLookedForOnlyOnTheFirstEntry)
{
    StartupRig rig;
    ASSERT_TRUE(rig.RunUntilIn<ProcedureSuccess>());
    EXPECT_FALSE(rig.CurrentAs<ProcedureSuccess>()->IsFirstIntoHall());
    rig.Frames(1);
    // A canvas of that name made later survives a second entry into the world.
    engine::GameObject* later = engine::ui::CreateUIObject(ProcedureSuccess::LaunchCanvasName,
                                                           &GameEntry::UI()->InstanceRoot()->GetTransform());
    engine::Ref<engine::GameObject> kept(later);
    rig.CurrentAs<ProcedureSuccess>()->SwitchScene("Scene.CandyGameScene", false);
    ASSERT_TRUE(rig.RunUntilIn<ProcedureCandyScene>(30));
    rig.CurrentAs<ProcedureCandyScene>()->SwitchScene("Scene.SuccessScene", false);
    ASSERT_TRUE(rig.RunUntilIn<ProcedureSuccess>(30));
    rig.Frames(2);
    EXPECT_TRUE(kept);
}

TEST(Game_Startup, TheSceneStateFollowsTheProceduresAndEndsWithTheirMachine)
{
    {
        StartupRig rig;
        ASSERT_TRUE(rig.RunUntilIn<ProcedureSuccess>());
        EXPECT_EQ(SceneState::Current(), rig.CurrentAs<ProcedureSuccess>());
        EXPECT_FALSE(SceneState::InMatch3());
        rig.CurrentAs<ProcedureSuccess>()->SwitchScene("Scene.CandyGameScene", false);
        // The scene change runs between the two scenes: neither the world nor a level.
        ASSERT_TRUE(rig.RunUntilIn<ProcedureChangeScene>(30));
        EXPECT_FALSE(SceneState::InMatch3());
        ASSERT_TRUE(rig.RunUntilIn<ProcedureCandyScene>(30));
        EXPECT_TRUE(SceneState::InMatch3());
        rig.CurrentAs<ProcedureCandyScene>()->SwitchScene("Scene.SuccessScene", false);
        ASSERT_TRUE(rig.RunUntilIn<ProcedureSuccess>(30));
        EXPECT_FALSE(SceneState::InMatch3());
    }
    // The run is over: no procedure of a machine that is gone is asked any more.
    EXPECT_EQ(SceneState::Current(), nullptr);
}

TEST(Game_Startup, SwitchesWhenTheLaterOfLoadsAndLaunchBarIsDone)
{
    // The bar finishing first: the switch waits for the loads, and comes on the first update after them.
    {
        StartupRig rig;
        ASSERT_TRUE(rig.RunUntilIn<ProcedurePreload>(10));
        auto* preload = rig.CurrentAs<ProcedurePreload>();
        preload->LoadingFinish();
        ASSERT_FALSE(preload->PendingLoads().empty());
        // The last load may end inside a frame before the procedures update: then that update switches.
        ASSERT_TRUE(rig.RunUntil([&] { return preload->PendingLoads().empty(); }, 60));
        if (rig.CurrentAs<ProcedurePreload>()) rig.Frames(1);
        EXPECT_NE(rig.CurrentAs<ProcedureChangeScene>(), nullptr);
    }
    // The loads finishing first: the preload waits for the bar, then switches on its next update.
    {
        StartupRig rig;
        ASSERT_TRUE(rig.RunUntilIn<ProcedurePreload>(10));
        auto* preload = rig.CurrentAs<ProcedurePreload>();
        ASSERT_TRUE(rig.RunUntil([&] { return preload->PendingLoads().empty(); }, 60));
        rig.Frames(5);
        ASSERT_NE(rig.CurrentAs<ProcedurePreload>(), nullptr);
        ASSERT_FALSE(preload->Agreed());
        preload->LoadingFinish();
        rig.Frames(1);
        EXPECT_NE(rig.CurrentAs<ProcedureChangeScene>(), nullptr);
    }
}

TEST(Game_Startup, AFirstStartWaitsOnTheLaunchPageUntilTheLicenceIsAccepted)
{
    StartupRig rig(QUINDLE_ASSET_ROOT, {}, false);
    rig.Frames(600);
    auto* preload = rig.CurrentAs<ProcedurePreload>();
    ASSERT_NE(preload, nullptr);
    EXPECT_TRUE(preload->PendingLoads().empty());
    LaunchPage* page = preload->LoadingForm();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->IsLaunching());
    // What the page's play button does; the bar then runs and the game goes on by itself.
    page->OnPlayButton();
    ASSERT_TRUE(rig.RunUntilIn<ProcedureSuccess>(600));
    EXPECT_TRUE(GameEntry::Setting()->GetBool("EULA", false));
}
