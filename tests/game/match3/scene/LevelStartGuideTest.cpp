// The start of play: the goals are shown first, the level's tutorial follows, and only then do the board
// boosters chosen before the level drop in; meanwhile the hint and a timed level's clock stand still.
#include <gtest/gtest.h>

#include <functional>

#include "game/match3/BoardFixture.h"
#include "game/match3/TurnFixture.h"
#include "game/match3/model/BoosterInventory.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/model/PuzzleMatchManager.h"

using namespace Match3Test;
using Pombrel::Game::Scenes::LevelStartGuide;

namespace
{

// Stands in for the showcase and the tutorial: each listener counts its call and keeps the
// callback it was handed, so a stage ends only when the test calls closeShowcase or endGuide.
class Game_Match3LevelStartGuide : public TurnFixture
{
protected:
    void SetUp() override
    {
        TurnFixture::SetUp();
        scene->listeners.onGoalShowcase = [this](std::function<void()> closed)
        {
            ++showcases;
            closeShowcase = std::move(closed);
        };
        scene->listeners.onLevelGuide = [this](std::function<void(bool)> ended)
        {
            ++guides;
            endGuide = std::move(ended);
        };
    }
    void TearDown() override
    {
        // The selection is static and outlives the fixture; left filled, it would carry a booster
        // into the next test.
        BoosterInventory::selectedBoardBoosters.clear();
        TurnFixture::TearDown();
    }
    int Rewarded() const
    {
        int n = 0;
        for (const auto& ref : scene->board.tiles)
            if (ref && ref->generateByReward) ++n;
        return n;
    }

    int showcases = 0, guides = 0;
    // Empty until the scene calls the matching listener, and calling an empty std::function
    // throws, so the counts are asserted first.
    std::function<void()> closeShowcase;
    std::function<void(bool)> endGuide;
};

TEST_F(Game_Match3LevelStartGuide, GoalsThenTheTutorialThenTheBoardBoosters)
{
    BoosterInventory::selectedBoardBoosters = {CandyBoosterType::BoardRoundBomb};
    auto level = WithFarGoal(LevelFromRows(QuietRows(6, 6)));
    // On a timed level the moves counter holds the time left, so it starts at 60 and must still
    // read 60 after five seconds of tutorial.
    level->limitType = LimitType::Time;
    level->limit = 60;
    Start(std::move(level));
    EXPECT_EQ(Pombrel::Core::Match3Settings::GetInt(LevelStartGuide::GuideSaveParam), 1);
    ASSERT_EQ(showcases, 1);
    EXPECT_EQ(guides, 0) << "the tutorial waits for the goals";
    EXPECT_TRUE(scene->GetFlag(CandyGameScene::Flag::OnCandyGuide));
    EXPECT_FALSE(scene->guide.bottomButtonsEnabled);

    // The tutorial starts inside this call, with no frame run in between, and the bottom buttons
    // come back here rather than when the tutorial ends.
    closeShowcase();
    ASSERT_EQ(guides, 1);
    EXPECT_TRUE(scene->guide.bottomButtonsEnabled);
    // The tutorial runs: the clock, the hint and the boosters wait.
    Seconds(5);
    EXPECT_EQ(scene->counters.moves.Left(), 60);
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::HighlightingSuggestedMatch));
    EXPECT_EQ(Rewarded(), 0);

    endGuide(true);
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::OnCandyGuide));
    // After a shown tutorial the board holds still for half a second before the boosters come.
    Frames(2);
    EXPECT_TRUE(scene->GetFlag(CandyGameScene::Flag::AddBoardBooster));
    Seconds(0.5 + 0.9 + 0.2);
    EXPECT_EQ(Rewarded(), 1);
    // Longer than one second, so even a clock that counts whole seconds has to drop below 60.
    Seconds(1.2);
    EXPECT_LT(scene->counters.moves.Left(), 60) << "the clock runs again";
}

TEST_F(Game_Match3LevelStartGuide, ABoardUnderTestOrOnAutoPlaySkipsTheShowcase)
{
    scene->TestMode = true;
    Start(WithFarGoal(LevelFromRows(QuietRows(5, 5))));
    EXPECT_EQ(showcases, 0);
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::OnCandyGuide));
    EXPECT_TRUE(scene->guide.bottomButtonsEnabled);

    // Cleared so that auto play alone has to skip the showcase; the count runs on over both starts
    // and must still be 0.
    scene->TestMode = false;
    scene->autoMatchEnabled = true;
    Start(WithFarGoal(LevelFromRows(QuietRows(5, 5))));
    EXPECT_EQ(showcases, 0);
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::OnCandyGuide));
}

TEST_F(Game_Match3LevelStartGuide, ShowingLevelSevensGoalsMarksIt)
{
    auto level = WithFarGoal(LevelFromRows(QuietRows(5, 5)));
    level->id = 7;
    Start(std::move(level));
    // Starting the level is not enough: the mark goes from 0 to 1 when the showcase closes.
    EXPECT_EQ(PuzzleMatchManager::HavePlayLevel8(), 0);
    closeShowcase();
    EXPECT_EQ(PuzzleMatchManager::HavePlayLevel8(), 1);
}

} // namespace
