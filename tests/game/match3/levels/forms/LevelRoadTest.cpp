// The road between the two games through the real start-up: the main form's level button, the goal dialog,
// the level scene, its success dialog crediting the diamonds on the way back to the world with the next level
// up; a lost level through the more-moves offer and the fail dialog back to the world; and the way out of a
// level in play.
#include <gtest/gtest.h>

#include "../../../startup/StartupRig.h"
#include "engine/input/Input.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIServices.h"
#include "game/economy/UserProxy.h"
#include "game/match3/boosters/BoardBoosterBtn.h"
#include "game/match3/hud/CandyGameTopCanvas.h"
#include "game/match3/hud/GoalUiElement.h"
#include "game/match3/levels/forms/ContinueStayDialog.h"
#include "game/match3/levels/forms/LevelFailDialog.h"
#include "game/match3/levels/forms/LevelGoalDialog.h"
#include "game/match3/levels/forms/LevelSuccessDialog.h"
#include "game/match3/levels/forms/QuitGameDialog.h"
#include "game/match3/model/PuzzleMatchManager.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/meta/levelbutton/CandyGameButton.h"
#include "game/startup/ProcedureCandyScene.h"
#include "game/startup/ProcedureSuccess.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/forms/UIMainForm.h"

using namespace Pombrel::Game::Common;
using Pombrel::Game::Scenes::CandyGameScene;
using Quindle::UIFormType;

namespace
{
// Starts the game as a player would and walks from the world into a level and back, waiting at
// each step for a procedure, a form or the scene to appear. OpenGoals leads to the goal dialog and
// EnterLevel goes on into play; the tests then set the level's counters or press a dialog's
// handler and follow what opens. Forms and the scene come and go during the walk, so they are
// looked up again after each wait. A lookup gives null when the form is not open or is of another
// type.
template <typename T> T* GetForm(UIFormType type)
{
    framework::UIManager* ui = Quindle::UIServices::Get().ui;
    return ui ? dynamic_cast<T*>(Quindle::UIComponentExtend::GetUIForm(*ui, type)) : nullptr;
}

// From the world's level button to the goal dialog of the player's level.
LevelGoalDialog* OpenGoals(test::StartupRig& rig)
{
    // The steps depend on each other: the main form is looked for only once the world's procedure
    // runs. A step that runs out of its limit ends the walk with null, which the callers check.
    if (!rig.RunUntilIn<Quindle::ProcedureSuccess>(3000)) return nullptr;
    if (!rig.RunUntil([] { return GetForm<Quindle::UIMainForm>(UIFormType::UIMainForm) != nullptr; }))
        return nullptr;
    GetForm<Quindle::UIMainForm>(UIFormType::UIMainForm)->PressSlot(Quindle::WorldMainForm::LevelButtonSlot);
    // The result can be ignored, as the lookup below gives null if the dialog did not open in
    // time.
    rig.RunUntil([] { return GetForm<LevelGoalDialog>(UIFormType::LevelGoalDialog) != nullptr; }, 120);
    return GetForm<LevelGoalDialog>(UIFormType::LevelGoalDialog);
}

class Game_LevelRoad : public ::testing::Test
{
protected:
    // The flag is static and could still be set from an earlier test, where a goal popup would
    // then open unasked.
    void SetUp() override { CandyGameScene::needShowNewGoalPopup = false; }
    // Static, so that the waiting lambdas can call it without capturing the fixture.
    template <typename T> static T* Form(UIFormType type)
    {
        framework::UIManager* ui = Quindle::UIServices::Get().ui;
        return ui ? dynamic_cast<T*>(Quindle::UIComponentExtend::GetUIForm(*ui, type)) : nullptr;
    }
    static int Diamonds() { return Quindle::ProxyManager::Get<Quindle::UserProxy>()->Diamond(); }

    // From the world's level button into a level that takes moves.
    CandyGameScene* EnterLevel()
    {
        LevelGoalDialog* goals = OpenGoals(rig);
        if (!goals) return Failed("the goal dialog did not open from the world");
        goals->OnPlayButtonPressed();
        // Both conditions are needed: the level can be in play while the goal dialog is still
        // closing, and a test that acted then would meet two forms at once.
        const bool playing = rig.RunUntil(
            []
            {
                const CandyGameScene* s = CandyGameScene::Instance();
                return s && s->CheckProcedure(CandyGameScene::GameProcedure::Playing) &&
                       !Form<LevelGoalDialog>(UIFormType::LevelGoalDialog);
            },
            600);
        return playing ? CandyGameScene::Instance() : Failed("the level did not start");
    }
    // Records the failure and returns a null scene in one expression. ADD_FAILURE does not stop
    // the test; the caller's ASSERT_NE does.
    static CandyGameScene* Failed(const char* why)
    {
        ADD_FAILURE() << why;
        return nullptr;
    }

    // A member, so each test gets its own start-up from the beginning.
    test::StartupRig rig;
};

TEST_F(Game_LevelRoad, AWonLevelCreditsItsDiamondsAndLeadsBackToTheWorldWithTheNextLevelUp)
{
    CandyGameScene* scene = EnterLevel();
    ASSERT_NE(scene, nullptr) << "the level button leads through the goal dialog into the level";
    EXPECT_NE(rig.CurrentAs<Quindle::ProcedureCandyScene>(), nullptr);
    EXPECT_EQ(scene->currentSelectLevel, 1);
    ASSERT_TRUE(scene->board.level);

    // The level's goals are met with coins collected on the way.
    const int before = Diamonds();
    // 41 is just past a multiple of 20, so rounding up shows: 41 coins are worth 3 diamonds, not
    // 2.
    scene->counters.gameState.collectedDroppableBlocks[DroppableBlockType::Coin] = 41;
    for (auto& [color, count] : scene->counters.gameState.collectedCandies)
        count = 999;
    // The counters were changed behind the scene's back, so it is told to look whether the level
    // is over.
    scene->CheckEndGame();
    // The wait is long because the moves left are turned into coins before the dialog opens.
    ASSERT_TRUE(rig.RunUntil(
        [] { return Form<LevelSuccessDialog>(UIFormType::LevelSuccessDialog) != nullptr; }, 1800));
    auto* win = Form<LevelSuccessDialog>(UIFormType::LevelSuccessDialog);
    // The dialog exists before it takes an answer; leaving is pressed only once it has reached
    // this status.
    ASSERT_TRUE(rig.RunUntil([win] { return win->status == LevelSuccessDialog::Status::Continue; }, 300));
    // The moves left became coins on top of the 41: one diamond for every 20 of them, rounded up.
    const int coins = CandyGameState::Read(
        CandyGameScene::Instance()->counters.gameState.collectedDroppableBlocks, DroppableBlockType::Coin);
    EXPECT_GT(coins, 41);
    // Integer division rounded up: 60 coins give 79 / 20 = 3, and 61 give 80 / 20 = 4.
    const int paid = (coins + 19) / 20;
    EXPECT_EQ(win->rewardDiamondNum, paid);
    // The next level is already up while the dialog is open, before the player has chosen a way
    // on.
    EXPECT_EQ(PuzzleMatchManager::CurrentLevel(), 2);
    // The first levels' win points its guide finger at the way on.
    EXPECT_TRUE(rig.RunUntil([win] { return win->Finger && win->Finger->ActiveSelf(); }, 60));

    // Pressed twice, as an impatient player would; the balance below must grow by one reward only.
    win->BackToDressUp();
    win->BackToDressUp();
    ASSERT_TRUE(rig.RunUntilIn<Quindle::ProcedureSuccess>(600)) << "Home leads back to the world";
    EXPECT_EQ(Diamonds(), before + paid) << "credited once";
    EXPECT_EQ(CandyGameScene::Instance(), nullptr);
}

TEST_F(Game_LevelRoad, ALostLevelGoesThroughTheMoreMovesOfferAndTheFailDialogBackToTheWorld)
{
    CandyGameScene* scene = EnterLevel();
    ASSERT_NE(scene, nullptr);
    const int before = Diamonds();
    // With no moves left and the goals unmet the check finds a loss, which leads to the offer
    // before the fail dialog.
    scene->counters.moves.Set(0);
    scene->CheckEndGame();
    ASSERT_TRUE(rig.RunUntil(
        [] { return Form<ContinueStayDialog>(UIFormType::ContinueStayDialog) != nullptr; }, 600));
    Form<ContinueStayDialog>(UIFormType::ContinueStayDialog)->OnCloseButtonClick();
    ASSERT_TRUE(
        rig.RunUntil([] { return Form<LevelFailDialog>(UIFormType::LevelFailDialog) != nullptr; }, 120));
    EXPECT_EQ(Form<LevelFailDialog>(UIFormType::LevelFailDialog)->numLevel, 1);
    Form<LevelFailDialog>(UIFormType::LevelFailDialog)->OnClickCloseBtn();
    ASSERT_TRUE(rig.RunUntilIn<Quindle::ProcedureSuccess>(600));
    // The world's procedure can begin before the level's scene is gone, so the scene's end is
    // waited for on its own.
    ASSERT_TRUE(rig.RunUntil([] { return CandyGameScene::Instance() == nullptr; }, 120));
    EXPECT_EQ(Diamonds(), before) << "a lost level pays nothing";
    EXPECT_EQ(PuzzleMatchManager::CurrentLevel(), 1) << "and the level stays the one to play";
}

TEST(Game_LevelRoadGoals, TheWorldsGoalDialogShowsTheGoalPicturesAndOpensTheBoardBoostersTheLevelHasEarned)
{
    // Level 1 keeps the board boosters locked; from level 8 they are there to choose.
    for (const int level : {1, 12})
    {
        // Each level needs a start-up of its own, as the saved level is given when the rig is
        // made. That is why this test stands outside the fixture, which starts without one.
        test::StartupRig world(QUINDLE_ASSET_ROOT, {{}, {{"next_level", level}}});
        LevelGoalDialog* goals = OpenGoals(world);
        ASSERT_NE(goals, nullptr) << level;
        world.Frames(30);
        const auto elements = goals->GetGameObject().GetComponentsInChildren<GoalUiElement>(false);
        // Without this an empty list would pass the loop below with nothing checked.
        ASSERT_FALSE(elements.empty()) << level;
        for (const GoalUiElement* goal : elements)
            EXPECT_TRUE(goal->image && goal->image->sprite)
                << "level " << level << ": a goal without its picture";
        ASSERT_EQ(goals->boardBoosters.size(), 3u);
        for (const auto& button : goals->boardBoosters)
        {
            ASSERT_TRUE(button);
            // One comparison serves both ways: at level 1 all three must be locked, at level 12
            // none may be.
            EXPECT_EQ(button->Status == BoardBoosterBtnStatus::BoardBoosterBtnStatusLock, level < 8)
                << "level " << level;
        }
    }
}

TEST_F(Game_LevelRoad, TheBackKeyAndTheCornersQuitAskFirstAndConfirmingLeavesTheLevelForTheWorld)
{
    CandyGameScene* scene = EnterLevel();
    ASSERT_NE(scene, nullptr);
    // An open popup could take the back key for itself, so the key is pressed only when none is
    // left.
    ASSERT_TRUE(rig.RunUntil([scene] { return scene->CurrentPopUpCount() == 0; }, 300));
    engine::Input::Inject({engine::InputEvent::Kind::KeyDown, 0, {}, engine::KeyCode::Escape});
    // The frame between down and up lets the game see the key pressed; both in one frame could
    // cancel out.
    rig.Frames(1);
    engine::Input::Inject({engine::InputEvent::Kind::KeyUp, 0, {}, engine::KeyCode::Escape});
    ASSERT_TRUE(rig.RunUntil(
        [] { return Form<Quindle::QuitGameDialog>(UIFormType::QuitGameDialog) != nullptr; }, 30));
    auto* quit = Form<Quindle::QuitGameDialog>(UIFormType::QuitGameDialog);
    ASSERT_TRUE(quit->Data());
    EXPECT_EQ(quit->Data()->levelNum, 1);
    // Playing on keeps the level.
    quit->OnContinueBtnClick();
    rig.Frames(30);
    // The scene must be the running one and still in play, so a level that was left or ended fails
    // here.
    EXPECT_TRUE(CandyGameScene::Instance() &&
                CandyGameScene::Instance()->CheckProcedure(CandyGameScene::GameProcedure::Playing));
    // The back key again asks; once more it closes the question as its cross does, and play goes on.
    auto backKey = [this]
    {
        engine::Input::Inject({engine::InputEvent::Kind::KeyDown, 0, {}, engine::KeyCode::Escape});
        rig.Frames(1);
        engine::Input::Inject({engine::InputEvent::Kind::KeyUp, 0, {}, engine::KeyCode::Escape});
        rig.Frames(1);
    };
    backKey();
    ASSERT_TRUE(rig.RunUntil(
        [] { return Form<Quindle::QuitGameDialog>(UIFormType::QuitGameDialog) != nullptr; }, 30));
    rig.Frames(40); // popped in
    backKey();
    ASSERT_TRUE(rig.RunUntil(
        [] { return Form<Quindle::QuitGameDialog>(UIFormType::QuitGameDialog) == nullptr; }, 60));
    // Half a second more or so, to catch a press that closes the question and opens it again.
    rig.Frames(30);
    EXPECT_EQ(Form<Quindle::QuitGameDialog>(UIFormType::QuitGameDialog), nullptr) << "not asked again";
    EXPECT_TRUE(CandyGameScene::Instance() &&
                CandyGameScene::Instance()->CheckProcedure(CandyGameScene::GameProcedure::Playing));

    // The corner's page holds the quit beside the sound and music switches.
    Pombrel::Game::Common::CandyGameTopCanvas* corner = nullptr;
    ASSERT_NE(scene->GetGameObject().GetScene(), nullptr);
    // The canvas need not hang under the scene's own object, so every root is searched, inactive
    // children included, since the page may be closed.
    for (engine::GameObject* root : scene->GetGameObject().GetScene()->GetRootGameObjects())
        if (auto* found = root->GetComponentInChildren<Pombrel::Game::Common::CandyGameTopCanvas>(true))
            corner = found;
    ASSERT_NE(corner, nullptr);
    ASSERT_TRUE(corner->quitButton);
    // The settings page is opened first, as the quit button is part of it.
    corner->OnSettingClick();
    corner->OnQuitClick();
    ASSERT_TRUE(rig.RunUntil(
        [] { return Form<Quindle::QuitGameDialog>(UIFormType::QuitGameDialog) != nullptr; }, 30));
    // The only answer in this test that leaves; playing on and the back key both kept the level.
    Form<Quindle::QuitGameDialog>(UIFormType::QuitGameDialog)->OnConfirmBtnClick();
    ASSERT_TRUE(rig.RunUntilIn<Quindle::ProcedureSuccess>(600)) << "confirming leaves for the world";
    ASSERT_TRUE(rig.RunUntil([] { return CandyGameScene::Instance() == nullptr; }, 120));
    EXPECT_EQ(PuzzleMatchManager::CurrentLevel(), 1) << "a level left is not passed";
}

} // namespace
