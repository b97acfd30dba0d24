// The road between the two games through the real start-up: the main form's level button, the goal dialog,
// the level scene, its success dialog crediting the diamonds on the way back to the world with the next level
// up; and a lost level through the more-moves offer and the fail dialog back to the world.
#include <gtest/gtest.h>

#include "../../../startup/StartupRig.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIServices.h"
#include "game/economy/UserProxy.h"
#include "game/match3/levels/PuzzleMatchManager.h"
#include "game/match3/levels/forms/ContinueStayDialog.h"
#include "game/match3/levels/forms/LevelFailDialog.h"
#include "game/match3/levels/forms/LevelGoalDialog.h"
#include "game/match3/levels/forms/LevelSuccessDialog.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/startup/ProcedureCandyScene.h"
#include "game/startup/ProcedureSuccess.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/forms/UIMainForm.h"
#include "game/world/widgets/CandyGameButton.h"

using namespace Pombrel::Game::Common;
using Pombrel::Game::Scenes::CandyGameScene;
using Quindle::UIFormType;

namespace
{
class Game_LevelRoad : public ::testing::Test
{
protected:
    void SetUp() override { CandyGameScene::needShowNewGoalPopup = false; }
    template <typename T> static T* Form(UIFormType type)
    {
        framework::UIManager* ui = Quindle::UIServices::Get().ui;
        return ui ? dynamic_cast<T*>(Quindle::UIComponentExtend::GetUIForm(*ui, type)) : nullptr;
    }
    static int Diamonds() { return Quindle::ProxyManager::GetUserProxy()->Diamond(); }

    // From the world's level button into a level that takes moves.
    CandyGameScene* EnterLevel()
    {
        if (!rig.RunUntilIn<Quindle::ProcedureSuccess>(3000)) return Failed("the world did not open");
        if (!rig.RunUntil([] { return Form<Quindle::UIMainForm>(UIFormType::UIMainForm) != nullptr; }))
            return Failed("the main form did not open");
        Form<Quindle::UIMainForm>(UIFormType::UIMainForm)->PressSlot(Quindle::WorldMainForm::LevelButtonSlot);
        if (!rig.RunUntil([] { return Form<LevelGoalDialog>(UIFormType::LevelGoalDialog) != nullptr; }, 120))
            return Failed("the goal dialog did not open");
        Form<LevelGoalDialog>(UIFormType::LevelGoalDialog)->OnPlayButtonPressed();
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
    static CandyGameScene* Failed(const char* why)
    {
        ADD_FAILURE() << why;
        return nullptr;
    }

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
    scene->counters.gameState.collectedDroppableBlocks[DroppableBlockType::Coin] = 41;
    for (auto& [color, count] : scene->counters.gameState.collectedCandies)
        count = 999;
    scene->CheckEndGame();
    ASSERT_TRUE(rig.RunUntil(
        [] { return Form<LevelSuccessDialog>(UIFormType::LevelSuccessDialog) != nullptr; }, 1800));
    auto* win = Form<LevelSuccessDialog>(UIFormType::LevelSuccessDialog);
    ASSERT_TRUE(rig.RunUntil([win] { return win->status == LevelSuccessDialog::Status::Continue; }, 300));
    // The moves left became coins on top of the 41: one diamond for every 20 of them, rounded up.
    const int coins = CandyGameState::Read(
        CandyGameScene::Instance()->counters.gameState.collectedDroppableBlocks, DroppableBlockType::Coin);
    EXPECT_GT(coins, 41);
    const int paid = (coins + 19) / 20;
    EXPECT_EQ(win->rewardDiamondNum, paid);
    EXPECT_EQ(PuzzleMatchManager::CurrentLevel(), 2);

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
    scene->ResetMove(0);
    scene->CheckEndGame();
    ASSERT_TRUE(rig.RunUntil(
        [] { return Form<ContinueStayDialog>(UIFormType::ContinueStayDialog) != nullptr; }, 600));
    Form<ContinueStayDialog>(UIFormType::ContinueStayDialog)->OnCloseButtonClick();
    ASSERT_TRUE(
        rig.RunUntil([] { return Form<LevelFailDialog>(UIFormType::LevelFailDialog) != nullptr; }, 120));
    EXPECT_EQ(Form<LevelFailDialog>(UIFormType::LevelFailDialog)->numLevel, 1);
    Form<LevelFailDialog>(UIFormType::LevelFailDialog)->OnClickCloseBtn();
    ASSERT_TRUE(rig.RunUntilIn<Quindle::ProcedureSuccess>(600));
    ASSERT_TRUE(rig.RunUntil([] { return CandyGameScene::Instance() == nullptr; }, 120));
    EXPECT_EQ(Diamonds(), before) << "a lost level pays nothing";
    EXPECT_EQ(PuzzleMatchManager::CurrentLevel(), 1) << "and the level stays the one to play";
}

} // namespace
