// The road bot through the real start-up: it accepts a first start's licence with the launch page's Play, and
// answers the dialogs the world opens as a player who spends nothing does, so that a run goes on from any
// save.
#include <gtest/gtest.h>

#include "../../game/startup/StartupRig.h"
#include "AutoplayRoad.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/core/UIFormType.h"
#include "game/core/UIServices.h"
#include "game/services/ads/CPAdManager.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/level/GameManager.h"

namespace
{

using Quindle::GameManager;
using Quindle::GameState;
using Quindle::UIFormType;
using Quindle::Tools::AutoplayRoad;

bool Open(UIFormType type)
{
    framework::UIManager* ui = Quindle::UIServices::Get().ui;
    return ui && Quindle::UIComponentExtend::HasUIForm(*ui, type);
}

bool InTheWorld()
{
    const GameManager* world = GameManager::Instance();
    return world && world->gameState() == GameState::Playing && Open(UIFormType::UIMainForm);
}

TEST(Tools_AutoplayRoad, AcceptsTheLicenceOfAFirstStartWithThePagesPlay)
{
    engine::Input::Reset();
    test::StartupRig rig(QUINDLE_ASSET_ROOT, {}, false);
    ASSERT_TRUE(rig.RunUntil([] { return AutoplayRoad::LaunchStep().formId != 0; }, 600))
        << "a first start asks for the licence";
    EXPECT_EQ(AutoplayRoad::LaunchStep().button, "PlayButton");
    EXPECT_EQ(AutoplayRoad::NextStep(false).formId, Quindle::ToInt(UIFormType::LaunchUI));
    // Left alone the page waits; the bot's tap goes on to the world.
    rig.Frames(120);
    ASSERT_NE(AutoplayRoad::LaunchStep().formId, 0);
    auto& road = engine::GameObject::Create("Road")->AddComponent<AutoplayRoad>();
    road.launchOnly = true;
    ASSERT_TRUE(rig.RunUntil(InTheWorld, 3000)) << "the licence accepted, the world opens";
    EXPECT_EQ(road.tapsMade, 1);
}

// Each dialog the world may open over a returning player, with the answer that spends nothing.
TEST(Tools_AutoplayRoad, AnswersTheWorldsDialogsAsAPlayerWhoSpendsNothing)
{
    engine::Input::Reset();
    test::StartupRig rig;
    ASSERT_TRUE(rig.RunUntil(InTheWorld, 3000));
    EXPECT_EQ(AutoplayRoad::DialogAnswer().formId, 0) << "nothing to answer over the bare world";
    struct Case
    {
        UIFormType form;
        const char* button;
    };
    const Case cases[] = {
        {UIFormType::EarnOfflineDialog, "CollectButton"},
        {UIFormType::ScoreGuideUI, "LaterButton"},
        {UIFormType::OverseerRepurchaseDialog, "CloseButton"},
        {UIFormType::NoAdsDialog, "CloseButton"},
    };
    auto& road = engine::GameObject::Create("Road")->AddComponent<AutoplayRoad>();
    // The road stays in the world: its level button is not the point here.
    road.quitAfterHomeSeconds = -1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Quindle::ToInt(c.form));
        road.SetEnabled(false);
        ASSERT_TRUE(Quindle::UIComponentExtend::OpenIfBuilt(c.form));
        ASSERT_TRUE(rig.RunUntil([&] { return AutoplayRoad::DialogAnswer().formId != 0; }, 120));
        const AutoplayRoad::Step answer = AutoplayRoad::DialogAnswer();
        EXPECT_EQ(answer.formId, Quindle::ToInt(c.form));
        EXPECT_EQ(answer.button, c.button);
        // Over the world the dialog comes before the level button.
        EXPECT_EQ(AutoplayRoad::NextStep(true).button, c.button);
        road.SetEnabled(true);
        EXPECT_TRUE(rig.RunUntil([&] { return !Open(c.form); }, 600)) << "the bot's tap closes it";
    }
}

// A run that opens a level straight away has only the licence on its road, and a rewarded advert its board
// bot opened by a tap (the level's gift balloon): it waits out the countdown, then closes the advert, which
// has paid.
TEST(Tools_AutoplayRoad, ALevelsRunClosesARewardedAdvertOnceItHasPaid)
{
    engine::Input::Reset();
    test::StartupRig rig;
    ASSERT_TRUE(rig.RunUntil(InTheWorld, 3000));
    Quindle::CPAdManager* ads = Quindle::CPAdManager::Instance();
    ASSERT_TRUE(rig.RunUntil([ads] { return ads->IsRewardedAdReady(); }, 600));
    auto& road = engine::GameObject::Create("Road")->AddComponent<AutoplayRoad>();
    road.launchOnly = true;
    int paid = 0, closed = 0;
    ads->ShowRewardedAD(
        "zest_level_tool_pop_R", {}, {}, [&closed](const std::string&) { ++closed; },
        [&paid](const std::string&, const sdk::ads::Reward&) { ++paid; }, {});
    rig.Frames(5);
    ASSERT_TRUE(ads->isShowingAds);
    EXPECT_EQ(AutoplayRoad::LevelRunStep().formId, 0) << "nothing to tap while the advert counts down";
    EXPECT_TRUE(rig.RunUntil([&closed] { return closed > 0; }, 3600)) << "the bot closes the advert";
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(ads->isShowingAds);
    EXPECT_EQ(road.tapsMade, 1);
}

} // namespace
