// A turn on fixed boards played with injected drags: invalid swaps, the specials a swap earns, cascades, and
// the ends of a level.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/match3/BoardFixture.h"
#include "game/match3/TurnFixture.h"
#include "game/match3/model/PuzzleMatchManager.h"
#include "game/match3/pieces/CandyColorBomb.h"
#include "game/match3/pieces/StripedCandy.h"

using namespace Match3Test;

namespace
{

class Game_Match3Turn : public TurnFixture
{
};

// The log names each step of the level's phase once; a reset into the phase it is in writes nothing.
TEST_F(Game_Match3Turn, ThePhaseIsLoggedOnlyWhenItChanges)
{
    std::vector<std::string> steps;
    const int hook = engine::Log::AddHook(
        [&](engine::LogLevel, std::string_view message, std::string_view)
        {
            if (message.starts_with("CandyGameScene procedure")) steps.emplace_back(message);
        });
    Load("invalid_swap");
    scene->SwitchProcedure(CandyGameScene::GameProcedure::Playing);
    engine::Log::RemoveHook(hook);
    ASSERT_FALSE(steps.empty());
    for (const std::string& step : steps)
    {
        const std::string from = step.substr(std::string("CandyGameScene procedure ").size(), 1);
        EXPECT_EQ(step.find(from + " -> " + from), std::string::npos) << step;
    }
}

TEST_F(Game_Match3Turn, InvalidSwapBouncesBackAndCostsNoMove)
{
    Load("invalid_swap");
    const auto before = Picture();
    Drag(0, 0, 1, 0);
    EXPECT_TRUE(scene->GetFlag(CandyGameScene::Flag::SwapTile)) << "input waits while the pieces bounce";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Picture(), before);
    EXPECT_TRUE(PiecesOnTheirCells());
    EXPECT_EQ(scene->counters.moves.Left(), 20);
    EXPECT_EQ(scene->counters.movesUsed, 0);
    EXPECT_TRUE(Played("Error"));
    EXPECT_EQ(scene->input.selectedTile.Get(), nullptr);
}

struct SpecialCase
{
    const char* fixture;
    TileKind kind;
};

class Game_Match3TurnSpecials : public TurnFixture, public ::testing::WithParamInterface<SpecialCase>
{
};

// The red at (2,0) moves down into a row of reds; the special stands where the moved piece landed.
TEST_P(Game_Match3TurnSpecials, SwapCreatesTheSpecialOnTheMovedPiecesCell)
{
    Load(GetParam().fixture);
    Drag(2, 0, 2, 1);
    ASSERT_TRUE(Settle());
    const Tile* special = scene->GetTile(2, 1);
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->Kind(), GetParam().kind);
    if (GetParam().kind == TileKind::StripedCandy)
    {
        const auto* striped = static_cast<const StripedCandy*>(special);
        EXPECT_EQ(striped->direction, StripeDirection::Vertical) << "a row of four gives vertical stripes";
        EXPECT_EQ(striped->color, CandyColor::Red);
        EXPECT_FALSE(striped->newCandyProtected) << "the protection ends when its fall ends";
    }
    EXPECT_TRUE(Played("daojuhecheng"));
    EXPECT_EQ(scene->counters.moves.Left(), 19);
    EXPECT_EQ(scene->counters.movesUsed, 1);
    EXPECT_TRUE(PiecesOnTheirCells());
    EXPECT_EQ(scene->GetFlagCount(CandyGameScene::Flag::MatchTileCreatingBooster), 0);
}

INSTANTIATE_TEST_SUITE_P(Lines, Game_Match3TurnSpecials,
                         ::testing::Values(SpecialCase{"line_of_four", TileKind::StripedCandy},
                                           SpecialCase{"line_of_five", TileKind::ColorBomb}));

// A column of three yellows goes; the red above them lands in a row of reds.
TEST_F(Game_Match3Turn, CascadeIsCountedAndResolvedAfterTheFall)
{
    Load("cascade");
    Drag(0, 2, 1, 2);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count(CandyColor::Yellow), 3);
    EXPECT_EQ(Count(CandyColor::Red), 3);
    EXPECT_EQ(scene->matches.consecutiveCascades, 1);
    EXPECT_TRUE(Played("lianxiao1"));
    EXPECT_TRUE(Played("lianxiao2"));
    // The blue atop column 1 has nothing left beside it to stop it: it slides down into column 0.
    EXPECT_EQ(Picture(), (std::vector<std::string>{"...", "..G", ".PB", "BPG"}));
    EXPECT_TRUE(PiecesOnTheirCells());
}

TEST_F(Game_Match3Turn, GoalsMetEndTheLevelInAWin)
{
    Load("goal_met");
    scene->levelToLoad = 0;
    CandyGameScene::LevelResult announced = CandyGameScene::LevelResult::None;
    scene->listeners.onLevelEnd = [&](CandyGameScene::LevelResult r) { announced = r; };
    Drag(2, 0, 2, 1);
    // The moves left are spent on the move bonus before the win dialog.
    Seconds(15);
    EXPECT_EQ(announced, CandyGameScene::LevelResult::Won);
    EXPECT_TRUE(scene->CheckProcedure(CandyGameScene::GameProcedure::End));
    EXPECT_NE(std::find(scene->openedForms.begin(), scene->openedForms.end(),
                        Quindle::ToInt(Quindle::UIFormType::LevelSuccessDialog)),
              scene->openedForms.end());
    EXPECT_EQ(Pombrel::Core::Match3Settings::GetInt("level_stars_908"), 3);
    EXPECT_EQ(PuzzleMatchManager::CurrentLevel(), 909);
}

TEST_F(Game_Match3Turn, RunningOutOfMovesOpensTheOutOfMovesDialogOnceTheBoardIsQuiet)
{
    Load("last_move");
    Drag(2, 0, 2, 1);
    EXPECT_EQ(scene->counters.moves.Left(), 0);
    Seconds(1.0);
    EXPECT_EQ(scene->levelResult, CandyGameScene::LevelResult::None)
        << "the dialog waits for the fall and a pause";
    Seconds(2.0);
    EXPECT_EQ(scene->levelResult, CandyGameScene::LevelResult::OutOfMoves);
    EXPECT_EQ(scene->openedForms, std::vector<int>{Quindle::ToInt(Quindle::UIFormType::ContinueStayDialog)});
    EXPECT_TRUE(scene->counters.gameState.consumeAllMoves);

    // More moves put the level back in play.
    scene->Continue(5, true);
    EXPECT_TRUE(scene->CheckProcedure(CandyGameScene::GameProcedure::Playing));
    EXPECT_EQ(scene->counters.moves.Left(), 5);
}

// A piece moved into an empty cell stays there only when it makes a line.
TEST_F(Game_Match3Turn, MoveIntoAnEmptyCellNeedsALine)
{
    Start(WithFarGoal(LevelFromRows({"RR_", "GBG", "YRY"})));
    Drag(2, 1, 2, 0); // the green up into the empty cell makes nothing: it bounces back
    ASSERT_TRUE(Settle());
    EXPECT_EQ(scene->counters.movesUsed, 0);
    EXPECT_EQ(scene->GetTile(2, 0), nullptr);
    EXPECT_TRUE(Played("Error"));
    Drag(1, 2, 2, 0); // dragged onto a cell that is no neighbour: nothing happens
    ASSERT_TRUE(Settle());
    EXPECT_EQ(scene->counters.movesUsed, 0);
    Start(WithFarGoal(LevelFromRows({"RR_", "GBR", "YGY"})));
    Drag(2, 1, 2, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(scene->counters.movesUsed, 1);
    EXPECT_EQ(Count(CandyColor::Red), 3);
}

TEST_F(Game_Match3Turn, InputUnblocksAfterEveryKindOfTurn)
{
    Load("line_of_four");
    Drag(0, 0, 1, 0); // bounces
    ASSERT_TRUE(Settle());
    Drag(2, 0, 2, 1); // a row of four and its striped candy
    ASSERT_TRUE(Settle());
    Tap(2, 1); // the striped candy sweeps its column
    EXPECT_TRUE(scene->GetFlag(CandyGameScene::Flag::StripedBombExplode));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(scene->counters.movesUsed, 2);
    EXPECT_EQ(Count(CandyColor::Red), 4);
    EXPECT_EQ(Count(CandyColor::Green), 1) << "the green above the stripes";
    EXPECT_EQ(Count(CandyColor::Yellow), 1) << "the yellow below them";
}

} // namespace
