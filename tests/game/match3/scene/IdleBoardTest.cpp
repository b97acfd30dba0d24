// While the player is idle: the hint after 3.5 s, the reshuffle of a board without moves, and the loss of a
// board on which nothing can ever match.
#include <gtest/gtest.h>

#include <random>

#include "game/match3/BoardFixture.h"
#include "game/match3/TurnFixture.h"
#include "game/match3/pieces/ComboDetector.h"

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

namespace
{
using Pombrel::Game::Scenes::CandyBoard;
using Pombrel::Game::Scenes::Swap;

// Every swap the board could take, found the plain way: each pair of open neighbours swapped on the board
// and asked for a line at both cells.
std::vector<Swap> SwapsTheLongWay(CandyGameScene& scene)
{
    std::vector<Swap> swaps;
    CandyBoard& board = scene.board;
    std::vector<engine::Ref<Tile>> first, second;
    for (int y = 0; y < board.level->height; ++y)
        for (int x = 0; x < board.level->width; ++x)
        {
            Tile* piece = board.GetTile(x, y);
            if (!piece || !board.CanMatchTile(x, y)) continue;
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}})
            {
                const int nx = x + dx, ny = y + dy;
                if (!board.CheckBoardX(nx) || !board.CheckBoardY(ny) || !board.CanMatchTile(nx, ny)) continue;
                const CandyLevelTile* cell = board.GetCandyLevelTile(x, y);
                const CandyLevelTile* ncell = board.GetCandyLevelTile(nx, ny);
                if (dx == 1 && ((cell && cell->rightBorder) || (ncell && ncell->leftBorder))) continue;
                if (dy == 1 && ((cell && cell->bottomBorder) || (ncell && ncell->topBorder))) continue;
                Tile* neighbour = board.GetTile(nx, ny);
                if (!neighbour) continue;
                SwapPriority priority = SwapPriority::NormalSwap;
                if (ComboDetector::Classify(piece, neighbour, priority) != ComboKind::None)
                {
                    swaps.push_back({piece, neighbour, {}, priority});
                    continue;
                }
                board.SetTile(neighbour, x, y);
                board.SetTile(piece, nx, ny);
                SwapPriority p1 = SwapPriority::NormalSwap, p2 = SwapPriority::NormalSwap;
                const bool m1 = scene.matches.HasMatch(x, y, first, p1);
                const bool m2 = scene.matches.HasMatch(nx, ny, second, p2);
                board.SetTile(piece, x, y);
                board.SetTile(neighbour, nx, ny);
                if (m1 && (!m2 || static_cast<int>(p1) >= static_cast<int>(p2)))
                    swaps.push_back({neighbour, piece, first, p1});
                else if (m2)
                    swaps.push_back({piece, neighbour, second, p2});
            }
        }
    return swaps;
}

std::string Describe(const std::vector<Swap>& swaps)
{
    std::string out;
    for (const Swap& s : swaps)
    {
        out += std::to_string(s.tileA->x) + "," + std::to_string(s.tileA->y) + ">" +
               std::to_string(s.tileB->x) + "," + std::to_string(s.tileB->y) + " p" +
               std::to_string(static_cast<int>(s.priority)) + " [";
        for (const auto& t : s.matchTileList)
            out += std::to_string(t->x) + "," + std::to_string(t->y) + " ";
        out += "]\n";
    }
    return out;
}
} // namespace

// The swap finder reads the board from a snapshot; it must find what swapping every pair on the board finds,
// on the shipped levels (covers, holes, borders, ice) and after moves that leave specials about.
TEST_F(Game_Match3IdleBoard, SwapFinderFindsWhatTryingEverySwapFinds)
{
    for (int number = 1; number <= 30; number += 3)
    {
        std::ifstream in(std::string(QUINDLE_ASSET_ROOT) + "/GameMain/Resources/CandyLevels/Normal/" +
                         std::to_string(number) + ".json");
        std::stringstream text;
        text << in.rdbuf();
        auto level = CandyLevelReader::ReadText(text.str(), nullptr);
        ASSERT_NE(level, nullptr) << number;
        level->goals.clear();
        Start(WithFarGoal(std::move(level)), static_cast<unsigned>(number));
        for (int move = 0; move < 4; ++move)
        {
            ASSERT_TRUE(Settle(20)) << "level " << number;
            const auto found = scene->DetectPossibleSwaps();
            ASSERT_EQ(Describe(found), Describe(SwapsTheLongWay(*scene)))
                << "level " << number << " move " << move;
            if (found.empty()) break;
            const Swap& swap = found.back();
            Drag(swap.tileA->x, swap.tileA->y, swap.tileB->x, swap.tileB->y);
        }
    }
}

// Made-up boards the shipped levels seldom hold: three colours (many pairs of one colour, lines already
// standing), specials side by side, covers, curtains, holes, empty cells and borders, on boards from 3 × 3
// to one over 127 cells. The finder must give what swapping every pair gives, in the same order.
TEST_F(Game_Match3IdleBoard, SwapFinderMatchesTryingEverySwapOnMadeUpBoards)
{
    std::mt19937 random(7);
    const std::string cellKinds = "BBBGGGRRRBGR12345bg~#_";
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int board = 0; board < 600; ++board)
    {
        const bool large = board % 40 == 39;
        const int width = large ? 12 : 3 + pick(7), height = large ? 11 : 3 + pick(7);
        std::vector<std::string> rows(static_cast<std::size_t>(height));
        for (std::string& row : rows)
            for (int x = 0; x < width; ++x)
                row += cellKinds[static_cast<std::size_t>(pick(static_cast<int>(cellKinds.size())))];
        auto level = LevelFromRows(rows, {CandyColor::Blue, CandyColor::Green, CandyColor::Red});
        for (auto& cell : level->tiles)
            if (cell && pick(8) == 0) (pick(2) ? cell->rightBorder : cell->bottomBorder) = true;
        scene->random.Seed(static_cast<unsigned>(board));
        scene->SetLevel(std::move(level));
        ASSERT_TRUE(scene->BuildBoard()) << board;
        const auto found = scene->DetectPossibleSwaps();
        ASSERT_EQ(Describe(found), Describe(SwapsTheLongWay(*scene))) << "board " << board << "\n"
                                                                      << ::testing::PrintToString(rows);
    }
}
