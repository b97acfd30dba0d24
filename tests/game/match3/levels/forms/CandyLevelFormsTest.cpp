// The level scene's screens as real forms: each end of a level opens its dialog with what the level gave, a
// declined offer of moves leads to the fail dialog, and the board holds still only while a dialog is up.
#include "LevelFormsFixture.h"

#include "engine/core/Template.h"
#include "game/match3/boosters/forms/BuyBoosterDialog.h"
#include "game/match3/levels/forms/CandyLevelForms.h"
#include "game/match3/levels/forms/ContinueStayDialog.h"
#include "game/match3/levels/forms/LevelFailDialog.h"
#include "game/match3/levels/forms/LevelGoalDialog.h"
#include "game/match3/levels/forms/LevelSuccessDialog.h"
#include "game/match3/model/BoosterInventory.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/CandyGameSceneTemplate.h"
#include "game/ui/MessageManager.h"
#include "game/ui/SceneTransition.h"

using namespace Pombrel::Game::Common;
using Pombrel::Game::Scenes::CandyGameScene;
using Quindle::UIFormType;

namespace
{
// Records the scene switches a transition asks for.
struct RecordingProcedure : Quindle::ISceneProcedure
{
    // Reports a match-3 scene as the current one, so the test can ask for a switch away from it.
    Kind SceneKind() const override { return Kind::Match3; }
    // Only notes the name and loads nothing, so the test can check where a transition leads
    // without the target scene.
    void SwitchScene(const std::string& sceneConfig, bool) override { switched.push_back(sceneConfig); }
    std::vector<std::string> switched;
};

// Builds the real level scene from its template for each test, so the dialogs get their data from
// the scene's own fields and not from values made up by the test.
class Game_CandyLevelForms : public levels_test::LevelFormsTest
{
protected:
    void SetUp() override
    {
        LevelFormsTest::SetUp();
        // The template has to be registered before Instantiate can find it by its path.
        Pombrel::Game::Scenes::CandyGameSceneTemplate::Register();
        engine::GameObject* root = engine::Instantiate(Pombrel::Game::Scenes::CandyGameSceneTemplate::Path);
        ASSERT_NE(root, nullptr);
        scene = root->GetComponent<CandyGameScene>();
        ASSERT_NE(scene, nullptr);
        // Connects the scene's requests to the forms. The tests set scene fields and call
        // OpenForm, then look at the data that the dialog received.
        CandyLevelForms::Attach(*scene);
        scene->currentSelectLevel = 3;
    }
    // Opening and closing a form takes effect over the next frames, so call this before looking a
    // form up or checking that it has gone.
    void Settle() { engine.RunFrames(3, 0.02); }

    CandyGameScene* scene = nullptr;
};

TEST_F(Game_CandyLevelForms, AWinOpensTheSuccessDialogWithTheDiamondsItsCoinsAreWorth)
{
    // (coins collected, diamonds): one per 20, rounded up.
    const std::pair<int, int> cases[] = {{0, 0}, {19, 1}, {40, 2}, {41, 3}};
    for (const auto& [coins, diamonds] : cases)
    {
        // Assigned, not added, so each case stands alone. 19 coins already earn 1 diamond, 40 earn
        // exactly 2, and the 41st begins a third.
        scene->counters.gameState.collectedDroppableBlocks[DroppableBlockType::Coin] = coins;
        scene->counters.realLeftLimit = 4;
        scene->OpenForm(UIFormType::LevelSuccessDialog);
        Settle();
        auto* dialog = Form<LevelSuccessDialog>(UIFormType::LevelSuccessDialog);
        ASSERT_NE(dialog, nullptr) << coins;
        // Asserted before the fields are read, so a dialog opened without its data ends the test
        // here instead of crashing it.
        ASSERT_TRUE(dialog->data);
        EXPECT_EQ(dialog->data->RewardDiamondCount, diamonds) << coins;
        EXPECT_EQ(dialog->data->levelNum, 3);
        EXPECT_EQ(dialog->data->LeftStep, 4);
        EXPECT_EQ(dialog->data->RewardCoinCount, 0) << "the win pays diamonds only";
        // Closed and settled before the next round, so that the next lookup finds a dialog opened
        // with that round's coins.
        Quindle::UIComponentExtend::CloseUIForm(ui, UIFormType::LevelSuccessDialog);
        Settle();
    }
}

TEST_F(Game_CandyLevelForms, DecliningMoreMovesLeadsToTheFailDialogOfTheLevel)
{
    scene->OpenForm(UIFormType::ContinueStayDialog);
    Settle();
    auto* offer = Form<ContinueStayDialog>(UIFormType::ContinueStayDialog);
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->data);
    EXPECT_EQ(offer->data->buttonShow, ContinueStayData::ButtonShow::AdOrDiamondButton);
    EXPECT_EQ(offer->data->pageStatus, ContinueStayData::PageStatus::AddStep);
    // Declining is all the test does. The fail dialog must follow from it without another OpenForm
    // call.
    offer->OnCloseButtonClick();
    Settle();
    EXPECT_FALSE(IsOpen(UIFormType::ContinueStayDialog));
    auto* fail = Form<LevelFailDialog>(UIFormType::LevelFailDialog);
    ASSERT_NE(fail, nullptr);
    // The level number comes from the scene's currentSelectLevel, not from the offer that was
    // declined.
    EXPECT_EQ(fail->numLevel, 3);
}

TEST_F(Game_CandyLevelForms, AnEmptyBoosterButtonSellsThatBoosterAndARestartShowsTheGoalsFirst)
{
    // Adding the negative of the current count brings it to exactly 0, whatever the player started
    // with. With any left, the press below would not be a request to buy.
    BoosterInventory::AddBooster(CandyBoosterType::Switch,
                                 -BoosterInventory::GetBoosterCount(CandyBoosterType::Switch), "test", false);
    scene->boosters.OnBoosterButtonPressed(CandyBoosterType::Switch);
    Settle();
    auto* buy = Form<BuyBoosterDialog>(UIFormType::BuyBoosterDialog);
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(buy->boosterDialogData);
    EXPECT_EQ(buy->boosterDialogData->boosterType, CandyBoosterType::Switch);
    EXPECT_EQ(buy->boosterDialogData->OpenFrom, OpenBuyBoosterDialogSource::CandyGameBoard);
    // Gives up the purchase so that the dialog is out of the way before the goal dialog is asked
    // for.
    buy->OnGiveupBtnClick();
    Settle();

    scene->OpenForm(UIFormType::LevelGoalDialog);
    Settle();
    auto* goal = Form<LevelGoalDialog>(UIFormType::LevelGoalDialog);
    ASSERT_NE(goal, nullptr);
    ASSERT_TRUE(goal->data);
    // Opened from inside a level, the goal dialog is marked as a restart, through both the text
    // and the number 2.
    EXPECT_EQ(goal->data->source, "restart");
    EXPECT_EQ(goal->data->sourceType, 2);
    EXPECT_EQ(goal->data->levelNum, 3);
}

TEST_F(Game_CandyLevelForms, TheBoardHoldsStillForDialogsButNotForAToast)
{
    EXPECT_EQ(CandyLevelForms::OpenDialogCount(), 0);
    // A toast is a form as well, but it must not be counted, or each short message would freeze
    // the board.
    Quindle::MessageManager::Instance().Toast("hello");
    Settle();
    EXPECT_EQ(CandyLevelForms::OpenDialogCount(), 0);
    scene->OpenForm(UIFormType::LevelFailDialog);
    Settle();
    EXPECT_EQ(CandyLevelForms::OpenDialogCount(), 1);
    Quindle::UIComponentExtend::CloseUIForm(ui, UIFormType::LevelFailDialog);
    Settle();
    // The count must come back down to 0 on closing, or the board would stay frozen after the
    // dialog has gone.
    EXPECT_EQ(CandyLevelForms::OpenDialogCount(), 0);
}

TEST_F(Game_CandyLevelForms, ALevelThatCannotBeReadSaysSoAndLeadsBackToTheWorld)
{
    RecordingProcedure procedure;
    Quindle::SceneState::Entered(procedure);
    // Resources without any level file: whatever the number maps onto cannot be read.
    std::filesystem::create_directories(dir.Path() / "no-levels");
    // Changed only now, after SetUp has built the scene, so just the reading of the level is
    // affected.
    Pombrel::Core::FileUtils::SetResourcesRoot((dir.Path() / "no-levels").string());
    scene->levelToLoad = 0;
    scene->currentSelectLevel = 5;
    EXPECT_FALSE(scene->ResetLevelData());
    // A failed read leaves no level on the board, so later code cannot play on with a half-filled
    // one.
    EXPECT_FALSE(scene->board.level);
    // 60 frames of 0.02 are 1.2 seconds, far more than Settle gives, because the way back to the
    // world goes through a transition that takes time.
    engine.RunFrames(60, 0.02);
    EXPECT_TRUE(IsOpen(UIFormType::GlobalToast));
    // Comparing the whole list also shows that the switch was asked for once and not repeated on
    // later frames.
    EXPECT_EQ(procedure.switched, std::vector<std::string>{"Scene.SuccessScene"});
    // The procedure is a local of this test, so the scene state has to let go of it before it is
    // destroyed.
    Quindle::SceneState::Clear();
}

} // namespace
