// Pictures of the level dialogs as a player meets them, for a look: tests/pictures/level_<dialog>.png. Each
// must draw its panel inside the screen and its texts inside the panel.
#include "LevelFormsFixture.h"

#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/localization/GameText.h"
#include "game/localization/LoadedTexts.h"
#include "game/match3/boosters/forms/BuyBoosterDialog.h"
#include "game/match3/hud/ComboEffect.h"
#include "game/match3/hud/GuideGoalExp.h"
#include "game/match3/hud/LevelMessageHandler.h"
#include "game/match3/levels/LevelConfigManager.h"
#include "game/match3/levels/forms/BonusLevelDialog.h"
#include "game/match3/levels/forms/ContinueStayDialog.h"
#include "game/match3/levels/forms/LevelFailDialog.h"
#include "game/match3/levels/forms/LevelGoalDialog.h"
#include "game/match3/levels/forms/LevelSuccessDialog.h"
#include "game/match3/lives/forms/RefillLiveDialog.h"
#include "game/match3/model/PuzzleMatchManager.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/CandyGameSceneTemplate.h"
#include "game/ui/UGuiForm.h"
#include "game/world/forms/UIMapSelect.h"

using namespace Pombrel::Game::Common;
using Quindle::UIFormType;

namespace
{
// Draws the level's dialogs and HUD pieces on a 540 x 960 offscreen renderer and measures where
// their texts land. Shoot takes a dialog through one cycle: open, run until it rests, save the
// picture, measure, close. The other tests build the pieces on a canvas of their own and stop the
// clock at chosen moments. The player's level and diamonds are set before a dialog opens, and the
// offer of moves is shot only after a scene has loaded its level.
class Game_LevelDialogPictures : public levels_test::LevelFormPicturesTest
{
protected:
    // Opens the form, lets its entrance play, keeps its picture and checks that what it shows is on the
    // screen.
    void Shoot(UIFormType type, framework::UserData data, const std::string& name)
    {
        Quindle::UIComponentExtend::OpenUIForm(ui, type, std::move(data));
        // Ninety frames of a thirtieth make three seconds. Measured sooner, a text still
        // travelling with its panel could count as off the screen.
        engine.RunFrames(90, 1.0 / 30);
        Quindle::UGuiForm* form = Form<Quindle::UGuiForm>(type);
        // A failed ASSERT leaves only Shoot, so the test goes on to the dialogs after this one.
        ASSERT_NE(form, nullptr) << name;
        Picture("level_" + name);
        for (const auto* text : form->GetGameObject().GetComponentsInChildren<engine::ui::Text>(false))
        {
            // Empty and fully transparent texts draw nothing, so their place does not matter.
            if (!text->GetGameObject().ActiveInHierarchy() || text->text.empty() || text->color.a <= 0)
                continue;
            const auto corners = engine::ui::RectOf(&text->GetGameObject()).GetWorldCorners();
            // Corner 0 is the lower left and corner 2 the upper right. One unit of slack allows -1
            // to 541 across and -1 to 961 up, so a text that just touches an edge passes.
            EXPECT_TRUE(corners[0].x >= -1 && corners[0].y >= -1 && corners[2].x <= 541 &&
                        corners[2].y <= 961)
                << name << ": '" << text->text << "' lies off the screen";
        }
        // Closing and running two frames clears this dialog away before the next one is drawn on
        // the same renderer.
        Quindle::UIComponentExtend::CloseUIForm(ui, type);
        engine.RunFrames(2, 0.02);
    }
};

TEST_F(Game_LevelDialogPictures, EveryLevelDialog)
{
    PuzzleMatchManager::SetCurrentLevel(12);
    PuzzleMatchManager::Instance()->lastSelectedLevel = 12;
    SetDiamonds(1250);

    LevelGoalDialogData goal;
    goal.levelNum = 12;
    goal.source = "next";
    Shoot(UIFormType::LevelGoalDialog, framework::UserData(goal), "goal");
    Shoot(UIFormType::BonusLevelDialog, framework::UserData(goal), "bonus");

    LevelSuccessDialogData win;
    win.levelNum = 12;
    win.RewardCoinCount = 0;
    win.RewardDiamondCount = 3;
    win.extraRewardDiamondCount = 2;
    win.LeftStep = 6;
    win.bonusLevel = true;
    Shoot(UIFormType::LevelSuccessDialog, framework::UserData(win), "success");

    LevelFailDialogData fail;
    fail.levelNum = 12;
    Shoot(UIFormType::LevelFailDialog, framework::UserData(fail), "fail");

    // The offer of moves names what the running level still needs.
    Pombrel::Game::Scenes::CandyGameSceneTemplate::Register();
    // Register has to come first, as the scene is instantiated by the template's path.
    engine::GameObject* root = engine::Instantiate(Pombrel::Game::Scenes::CandyGameSceneTemplate::Path);
    ASSERT_NE(root, nullptr);
    auto* scene = root->GetComponent<Pombrel::Game::Scenes::CandyGameScene>();
    // LoadLevel runs inside the assert, and only when the component was found, so a null scene
    // fails here instead of crashing.
    ASSERT_TRUE(scene && scene->LoadLevel(12));
    ContinueStayData more;
    Shoot(UIFormType::ContinueStayDialog, framework::UserData(more), "more_moves");

    RefillLiveDialogData refill;
    refill.source_type = 3;
    Shoot(UIFormType::RefillLiveDialog, framework::UserData(refill), "refill_lives");

    BuyBoosterDialogData buy;
    buy.boosterType = CandyBoosterType::ColorBomb;
    Shoot(UIFormType::BuyBoosterDialog, framework::UserData(buy), "buy_booster");

    Shoot(UIFormType::UIMapSelect, framework::UserData(UIMapSelect::Data{}), "stage_map");
}

// The level screen's own pieces over the board: the banner with its line, a compliment, and the goals shown
// before play (a level's goals, and a coin-only level's coin).
TEST_F(Game_LevelDialogPictures, TheLevelScreensOwnPieces)
{
    // The same bounds as in Shoot, for pieces that are components on a canvas and not forms.
    const auto onScreen = [](const engine::ui::Graphic& g, const std::string& what)
    {
        const auto corners = engine::ui::RectOf(&g.GetGameObject()).GetWorldCorners();
        EXPECT_TRUE(corners[0].x >= -1 && corners[0].y >= -1 && corners[2].x <= 541 && corners[2].y <= 961)
            << what << " lies off the screen";
    };
    engine::GameObject* canvas = engine::ui::CreateRootCanvas("LevelHud", 10);
    LevelMessageHandler& banner = LevelMessageHandler::Create(*canvas);
    banner.ShowMessage(Quindle::GameText::Get(Quindle::TextId{50103}));
    engine.RunFrames(30, 1.0 / 30);
    Picture("level_message");
    onScreen(*banner.messageText, "the banner's line");
    banner.Reset();

    ComboEffect& compliment = ComboEffect::Create(*canvas);
    compliment.Show(ComplimentType::RADIANT);
    // Nine frames are 0.3 seconds, which catches the word while it is still up.
    engine.RunFrames(9, 1.0 / 30);
    Picture("level_compliment");
    onScreen(*compliment.m_ComboWord, "the compliment's word");
    // Together with the nine before, this makes 49 frames or about 1.6 seconds, by which time the
    // compliment must have ended by itself.
    engine.RunFrames(40, 1.0 / 30);
    ASSERT_FALSE(compliment.IsShowing());

    auto level = LevelConfigManager::LoadLevel(12);
    ASSERT_NE(level, nullptr);
    GuideGoalExp& showcase = GuideGoalExp::Create(*canvas);
    showcase.Show(level->goals, 12);
    // 47 frames, a little under 1.6 seconds, stop the showcase while its title and line are
    // readable.
    engine.RunFrames(47, 1.0 / 30);
    Picture("level_showcase");
    onScreen(*showcase.title, "the showcase's title");
    onScreen(*showcase.desc, "the showcase's line");
    // Four more seconds let the showcase leave, as the same object is shown again below with other
    // goals.
    engine.RunFrames(120, 1.0 / 30);
    ASSERT_FALSE(showcase.IsShown());

    GoalList coins;
    // The list is built by hand with a coin goal alone, so no level with such goals has to be
    // loaded; 25 only stands in the place of the level number.
    coins.push_back(std::make_unique<CollectCoinGoal>());
    showcase.Show(coins, 25);
    engine.RunFrames(47, 1.0 / 30);
    Picture("level_showcase_coins");
    onScreen(*showcase.desc, "the coin level's line");
}

// The same pieces in the other scripts the game ships: each language's font, every word on the screen.
TEST_F(Game_LevelDialogPictures, TheLevelScreensOwnPiecesInOtherScripts)
{
    auto level = LevelConfigManager::LoadLevel(12);
    ASSERT_NE(level, nullptr);
    // The level is loaded once outside the loop, since its goals do not depend on the language;
    // the texts and the canvas are made anew for each one.
    for (const framework::Language language :
         {framework::Language::Thai, framework::Language::Japanese, framework::Language::Russian})
    {
        Quindle::test::LoadedTexts texts(language);
        const std::string prefix = std::string(framework::ToString(language)) + "_";
        engine::GameObject* canvas = engine::ui::CreateRootCanvas("LevelHud", 10);
        ComboEffect& compliment = ComboEffect::Create(*canvas);
        compliment.Show(ComplimentType::AVANT_GRADE);
        engine.RunFrames(9, 1.0 / 30);
        Picture(prefix + "level_compliment");
        EXPECT_EQ(compliment.m_ComboWord->text, Quindle::GameText::Get(Quindle::TextId{50111}));
        // Searching backwards from position 0 can only match at the very start, so npos means the
        // text does not begin with the marker. The comparison above would not notice a marker that
        // stood on both sides.
        EXPECT_EQ(compliment.m_ComboWord->text.rfind("<NoKey>", 0), std::string::npos) << prefix;
        engine.RunFrames(40, 1.0 / 30);
        GuideGoalExp& showcase = GuideGoalExp::Create(*canvas);
        showcase.Show(level->goals, 12);
        engine.RunFrames(47, 1.0 / 30);
        Picture(prefix + "level_showcase");
        EXPECT_EQ(showcase.desc->text.rfind("<NoKey>", 0), std::string::npos) << prefix;
        // The canvas goes at once and not at the end of a frame, so the next language is drawn
        // without this one's pieces beneath it.
        engine::DestroyImmediate(canvas);
    }
}

} // namespace
