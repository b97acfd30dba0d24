// While the player is idle: the hint after 3.5 s, the reshuffle of a board without moves, and the loss of a
// board on which nothing can ever match.
#include <gtest/gtest.h>

#include "game/match3/BoardFixture.h"
#include "game/match3/TurnFixture.h"

using namespace Match3Test;

namespace
{

class Game_Match3IdleBoard : public TurnFixture
{
};

TEST_F(Game_Match3IdleBoard, HintAfterThreeAndAHalfSecondsGoesOnTheNextPress)
{
    Load("line_of_four");
    bool shown = false;
    scene->listeners.onHintChanged = [&](bool s) { shown = s; };
    // The no-move check at 0.8 s clears the hint and its timer; the hint comes 3.5 s after that.
    Seconds(4.0);
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::HighlightingSuggestedMatch));
    Seconds(0.4);
    EXPECT_TRUE(scene->GetFlag(CandyGameScene::Flag::HighlightingSuggestedMatch));
    EXPECT_TRUE(shown);
    EXPECT_GE(scene->hints.suggestedMatch.size(), 3u) << "the moved red and the reds it lines up with";
    Pointer(engine::InputEvent::Kind::PointerDown, ScreenOf(0, 2));
    Frames(1);
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::HighlightingSuggestedMatch));
    EXPECT_FALSE(shown);
}

TEST_F(Game_Match3IdleBoard, PossibleSwapsRankTheSpecialTheyMake)
{
    Load("line_of_five");
    // The red moving down makes five; the green moving aside lets either three-red end make three.
    const auto swaps = scene->DetectPossibleSwaps();
    ASSERT_EQ(swaps.size(), 3u);
    int five = 0;
    for (const auto& s : swaps)
        if (s.priority == SwapPriority::WillMerge5)
        {
            ++five;
            EXPECT_EQ(s.tileA.Get(), scene->GetTile(2, 0)) << "the piece that moves into the line";
            EXPECT_EQ(s.matchTileList.size(), 4u);
        }
        else
            EXPECT_EQ(s.priority, SwapPriority::NormalSwap);
    EXPECT_EQ(five, 1);
    EXPECT_EQ(Picture()[0], "BGRBG") << "the search leaves the board as it was";
}

TEST_F(Game_Match3IdleBoard, BoardWithoutMovesIsReshuffled)
{
    Load("stuck");
    ASSERT_TRUE(scene->DetectPossibleSwaps().empty());
    std::string popup;
    scene->listeners.onOpenPopup = [&](const std::string& p) { popup = p; };
    Seconds(0.9);
    EXPECT_TRUE(scene->GetFlag(CandyGameScene::Flag::RegeneratingBoard));
    EXPECT_EQ(popup, "Popups/RegenLevelPopup");
    Seconds(1.2);
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::RegeneratingBoard));
    int wrapped = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
        {
            const Tile* t = scene->GetTile(x, y);
            ASSERT_NE(t, nullptr);
            wrapped += t->Kind() == TileKind::WrappedCandy;
        }
    EXPECT_EQ(wrapped, 1);
    EXPECT_TRUE(PiecesOnTheirCells());
    EXPECT_TRUE(scene->CheckProcedure(CandyGameScene::GameProcedure::Playing));
}

TEST_F(Game_Match3IdleBoard, BoardThatCanNeverMatchIsLost)
{
    Start(WithFarGoal(LevelFromRows({"1_"})));
    Seconds(1.0);
    EXPECT_EQ(scene->levelResult, CandyGameScene::LevelResult::Failed);
    EXPECT_EQ(scene->openedForms, std::vector<int>{Quindle::ToInt(Quindle::UIFormType::LevelFailDialog)});
}

} // namespace
