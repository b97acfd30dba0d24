// A won level's move bonus: the game's speed by the moves left, the moves turned into specials that go
// off, the coins, the skip by a press, and a board without plain candies.
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/ui/UIFactory.h"
#include "game/core/GuideTargets.h"
#include "game/match3/BoardFixture.h"
#include "game/match3/TurnFixture.h"
#include "game/match3/scene/BoardAnchors.h"
#include "game/ui/widgets/TrailEffectUI.h"

using namespace Match3Test;

namespace
{

class Game_Match3MoveBonus : public TurnFixture
{
protected:
    // A red line one swap away, a goal of three reds, and `moves` moves.
    void StartWon(int moves)
    {
        auto rows = QuietRows(5, 5, "BGOPY");
        rows[0][0] = 'R';
        rows[0][1] = 'R';
        rows[1][2] = 'R';
        auto level = LevelFromRows(rows);
        level->limit = moves;
        auto goal = std::make_unique<CollectCandyGoal>();
        goal->candyType = CandyColor::Red;
        goal->amount = 3;
        level->goals.push_back(std::move(goal));
        Start(std::move(level));
        scene->listeners.onMoveBonus = [this](Pombrel::Game::Scenes::MoveBonusStage s)
        { stages.push_back(s); };
        Drag(2, 0, 2, 1);
    }
    bool UntilWon(double limit)
    {
        for (int i = 0; i < static_cast<int>(limit / Frame); ++i)
        {
            Frames(1);
            if (scene->levelResult == CandyGameScene::LevelResult::Won) return true;
        }
        return false;
    }
    int Coins() const
    {
        return CandyGameState::Read(scene->counters.gameState.collectedDroppableBlocks,
                                    DroppableBlockType::Coin);
    }
    int Specials() const
    {
        int n = 0;
        for (int i = 0; i < 25; ++i)
            if (CandyGameScene::IsSpecialCandy(scene->board.GetTileAt(i))) ++n;
        return n;
    }
    std::vector<Pombrel::Game::Scenes::MoveBonusStage> stages;
};

TEST_F(Game_Match3MoveBonus, SpeedFollowsTheMovesLeft)
{
    using Pombrel::Game::Scenes::MoveBonus;
    EXPECT_FLOAT_EQ(MoveBonus::Speed(12), 1.2f);
    EXPECT_FLOAT_EQ(MoveBonus::Speed(10), 1.2f);
    EXPECT_FLOAT_EQ(MoveBonus::Speed(7), 1.1f);
    EXPECT_FLOAT_EQ(MoveBonus::Speed(4), 1.0f);
}

// Won with 12 moves left: at 1.2 times speed every move becomes a special, they all go off, coins are
// paid on top of the level's base, and the win dialog follows at normal speed.
TEST_F(Game_Match3MoveBonus, MovesLeftBecomeSpecialsThatGoOff)
{
    // The HUD's moves counter and reward goal, where the moves trails leave from and the coins fly to.
    engine::GameObject* hud = engine::ui::CreateRootCanvas("Hud");
    for (const std::string& name :
         {Pombrel::Game::Scenes::BoardAnchors::MovesCounter(), Pombrel::Game::Scenes::BoardAnchors::Goal(0)})
        Quindle::GuideTargets::Put(
            name, {Quindle::GuideTargets::Kind::Point,
                   {},
                   false,
                   &engine::ui::RectOf(*engine::ui::CreateUIObject(name, &hud->GetTransform()))});
    StartWon(13);
    Seconds(3.6);
    ASSERT_TRUE(scene->GetFlag(CandyGameScene::Flag::AwardBooster));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.2f);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f / 1.2f);
    int most = 0;
    for (int f = 0; f < 600 && scene->levelResult != CandyGameScene::LevelResult::Won; ++f)
    {
        Frames(1);
        most = std::max(most, Specials());
    }
    EXPECT_EQ(scene->counters.moves.Left(), 0);
    EXPECT_EQ(most, 12) << "one special a move";
    ASSERT_TRUE(UntilWon(30));
    EXPECT_EQ(Specials(), 0);
    EXPECT_GT(Coins(), 300);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Played("bushuzhuanhuan"));
    EXPECT_TRUE(Played("welldone"));
    EXPECT_NE(std::find(stages.begin(), stages.end(), Pombrel::Game::Scenes::MoveBonusStage::Reward),
              stages.end());
    // Each spent move sent a trail from the counter (a few pooled trails served them all), and the specials'
    // coins, counted as they went off, reached the reward goal.
    const Quindle::TrailObjectPool& trails = *Quindle::TrailEffectUI::Instance()->StepTrailPool;
    EXPECT_GT(trails.MadeCount(), 0);
    EXPECT_LT(trails.MadeCount(), 12);
    EXPECT_NE(std::find(stages.begin(), stages.end(), Pombrel::Game::Scenes::MoveBonusStage::CoinArrived),
              stages.end());
    Quindle::GuideTargets::Clear();
    Quindle::TrailEffectUI::DestoryInstance();
}

TEST_F(Game_Match3MoveBonus, FewMovesLeftPlayAtNormalSpeed)
{
    StartWon(5);
    Seconds(3.6);
    ASSERT_TRUE(scene->GetFlag(CandyGameScene::Flag::AwardBooster));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    ASSERT_TRUE(UntilWon(20));
}

// A press during the conversion pays the board's worth at once and skips the explosions.
TEST_F(Game_Match3MoveBonus, APressSkipsTheShowAndPaysAtOnce)
{
    StartWon(13);
    Seconds(3.6);
    ASSERT_TRUE(scene->GetFlag(CandyGameScene::Flag::AwardBooster));
    const int before = Coins();
    Pointer(engine::InputEvent::Kind::PointerDown, ScreenOf(2, 2));
    Frames(2);
    Pointer(engine::InputEvent::Kind::PointerUp, ScreenOf(2, 2));
    EXPECT_TRUE(scene->GetFlag(CandyGameScene::Flag::QuitAward));
    EXPECT_EQ(scene->counters.moves.Left(), 0);
    EXPECT_GT(scene->counters.SkipRemainStepCount, 0);
    const int specials = Specials();
    ASSERT_TRUE(UntilWon(10));
    EXPECT_GT(Coins(), before);
    EXPECT_EQ(Specials(), specials) << "nothing went off";
}

// A board without a plain candy keeps its moves and goes straight on to the explosions and the win.
TEST_F(Game_Match3MoveBonus, NoPlainCandyKeepsTheMoves)
{
    auto level = LevelFromRows({"RR_R", "__R_"});
    level->limit = 6;
    auto goal = std::make_unique<CollectCandyGoal>();
    goal->candyType = CandyColor::Red;
    goal->amount = 3;
    level->goals.push_back(std::move(goal));
    Start(std::move(level));
    Drag(2, 1, 2, 0);
    ASSERT_TRUE(UntilWon(15));
    EXPECT_EQ(scene->counters.moves.Left(), 5);
}

} // namespace
