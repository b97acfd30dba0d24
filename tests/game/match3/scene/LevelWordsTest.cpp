// What the level screen says while a level is played through the board: the goals first, a compliment once
// a chain of cascades has settled, the level's end on the banner; and nothing of it left open.
#include <gtest/gtest.h>

#include "engine/render/null/NullRenderBackend.h"
#include "game/localization/GameText.h"
#include "game/match3/BoardFixture.h"
#include "game/match3/TurnFixture.h"
#include "game/match3/hud/CandyLevelHud.h"
#include "game/match3/hud/ComboEffect.h"
#include "game/match3/hud/GuideGoalExp.h"
#include "game/match3/hud/LevelMessageHandler.h"
#include "game/match3/model/FileUtils.h"
#include "game/match3/scene/CandySpriteLibrary.h"

using namespace Match3Test;
using Pombrel::Game::Common::ComboEffect;
using Pombrel::Game::Common::ComplimentType;
using Pombrel::Game::Common::GuideGoalExp;
using Pombrel::Game::Common::LevelMessageHandler;
using Pombrel::Game::Scenes::CandyLevelHud;
using Pombrel::Game::Scenes::CandySpriteLibrary;

namespace
{
class Game_LevelWords : public TurnFixture
{
protected:
    void SetUp() override
    {
        TurnFixture::SetUp();
        Pombrel::Core::FileUtils::SetResourcesRoot(std::string(QUINDLE_ASSET_ROOT) + "/GameMain/Resources");
        CandySpriteLibrary::Install(renderer);
        hud = &engine::GameObject::Create("Hud")->AddComponent<CandyLevelHud>();
        hud->Attach(*scene);
        scene->isActiveScene = true;
    }
    void TearDown() override
    {
        CandySpriteLibrary::Uninstall();
        Pombrel::Core::FileUtils::SetResourcesRoot({});
        TurnFixture::TearDown();
    }
    // The goals have been shown and play is open.
    void PastTheShowcase()
    {
        Seconds(GuideGoalExp::IntroSeconds(static_cast<int>(scene->board.level->goals.size()),
                                           GuideGoalExp::Mode::Goals) +
                0.1);
        ASSERT_FALSE(hud->GoalShowcase()->IsShown());
        ASSERT_FALSE(scene->GetFlag(CandyGameScene::Flag::OnCandyGuide));
    }

    engine::render::NullRenderBackend renderer{540, 960};
    CandyLevelHud* hud = nullptr;
};

TEST_F(Game_LevelWords, AChainOfThreeCascadesEarnsItsComplimentOnceTheBoardSettles)
{
    // One column, nothing refills it: the swap makes yellows, and the greens, the blues and the reds then
    // meet one after the other as the column falls.
    Start(WithFarGoal(LevelFromRows({"R", "B", "Y", "G", "Y", "Y", "G", "G", "B", "B", "R", "R"})));
    PastTheShowcase();
    ComboEffect* compliment = hud->Compliments();
    ASSERT_NE(compliment, nullptr);
    Drag(0, 3, 0, 2);
    Seconds(0.3);
    EXPECT_FALSE(compliment->IsShowing()) << "not while the chain still runs";
    Settle();
    Seconds(1.0);
    EXPECT_EQ(Count(CandyColor::Red), 3) << "the whole chain played";
    EXPECT_TRUE(Played("beautiful"));
    EXPECT_EQ(compliment->Shown(), ComplimentType::BEAUTIFUL);
    EXPECT_EQ(compliment->m_ComboWord->text, Quindle::GameText::Get(Quindle::TextId{50106}));
    Seconds(ComboEffect::ShowSeconds);
    EXPECT_FALSE(compliment->IsShowing());
    EXPECT_FALSE(compliment->GetGameObject().ActiveSelf());
}

TEST_F(Game_LevelWords, TheEndOfALevelIsSaidOnTheBannerAndNothingIsLeftOpen)
{
    Load("goal_met");
    PastTheShowcase();
    Drag(2, 0, 2, 1);
    // The moves left go on the move bonus first.
    for (int i = 0; i < 60 * 15 && scene->levelResult != CandyGameScene::LevelResult::Won; ++i)
        Frames(1);
    ASSERT_EQ(scene->levelResult, CandyGameScene::LevelResult::Won);
    Frames(1);
    EXPECT_EQ(LevelMessageHandler::CurrentText(), Quindle::GameText::Get(Quindle::TextId{50103}));
    EXPECT_FALSE(hud->Compliments()->IsShowing()) << "no compliment once the level has ended";
    Seconds(CandyLevelHud::LastingMessageSeconds + 1);
    EXPECT_TRUE(LevelMessageHandler::CurrentText().empty());
    EXPECT_FALSE(LevelMessageHandler::Instance()->MaskShown());
    EXPECT_FALSE(hud->GoalShowcase()->IsShown());

    Load("last_move");
    PastTheShowcase();
    Drag(2, 0, 2, 1);
    for (int i = 0; i < 60 * 5 && scene->levelResult != CandyGameScene::LevelResult::OutOfMoves; ++i)
        Frames(1);
    ASSERT_EQ(scene->levelResult, CandyGameScene::LevelResult::OutOfMoves);
    Frames(1);
    EXPECT_EQ(LevelMessageHandler::CurrentText(), Quindle::GameText::Get(Quindle::TextId{50104}));
    // More moves: play goes on and the line leaves the screen by itself.
    scene->Continue(5, true);
    Seconds(CandyLevelHud::LastingMessageSeconds + 1);
    EXPECT_TRUE(LevelMessageHandler::CurrentText().empty());
}

} // namespace
