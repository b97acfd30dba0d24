// Match detection: lines of 3, 4 and 5, T and L figures, squares, the merge order and the special each shape
// earns.
#include <gtest/gtest.h>

#include "game/match3/BoardFixture.h"
#include "game/match3/model/CellMatches.h"
#include "game/match3/pieces/MatchGrid.h"

using namespace Match3Test;

namespace
{

class Game_Match3Detection : public BoardFixture
{
protected:
    // The cells of a match's pieces, as (x, y) pairs in the order found.
    static std::vector<std::pair<int, int>> Cells(const Match& m)
    {
        std::vector<std::pair<int, int>> out;
        for (const auto& t : m.tiles)
            out.emplace_back(t->x, t->y);
        return out;
    }
};

struct ShapeCase
{
    const char* name;
    std::vector<std::string> rows;
    MatchType type;
    std::size_t pieces;
    MatchSpecial special;
};

class Game_Match3Shapes : public Game_Match3Detection, public ::testing::WithParamInterface<ShapeCase>
{
};

// Each board holds exactly one figure of red among pieces that cannot match.
TEST_P(Game_Match3Shapes, OneFigureGivesOneMatchAndItsSpecial)
{
    const ShapeCase& c = GetParam();
    Build(c.rows);
    const auto matches = scene->matches.DetectAllMatches();
    ASSERT_EQ(matches.size(), 1u) << c.name;
    EXPECT_EQ(matches[0].type, c.type) << c.name;
    EXPECT_EQ(matches[0].tiles.size(), c.pieces) << c.name;
    EXPECT_EQ(SpecialForMatch(matches[0]), c.special) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Game_Match3Shapes,
    ::testing::Values(
        ShapeCase{"row of three", {"GBGBG", "BRRRB", "GBGBG"}, MatchType::Horizontal, 3, MatchSpecial::None},
        ShapeCase{"column of three",
                  {"GBG", "BRB", "GRG", "BRB", "GBG"},
                  MatchType::Vertical,
                  3,
                  MatchSpecial::None},
        ShapeCase{"row of four",
                  {"GBGBGB", "BRRRRG", "GBGBGB"},
                  MatchType::Horizontal,
                  4,
                  MatchSpecial::VerticalStriped},
        ShapeCase{"column of four",
                  {"GBG", "BRB", "GRG", "BRB", "GRG", "BGB"},
                  MatchType::Vertical,
                  4,
                  MatchSpecial::HorizontalStriped},
        ShapeCase{"row of five",
                  {"GBGBGBG", "BRRRRRB", "GBGBGBG"},
                  MatchType::Horizontal,
                  5,
                  MatchSpecial::ColorBomb},
        ShapeCase{"T, bar on top",
                  {"BRRRB", "GBRBG", "BGRGB", "GBGBG"},
                  MatchType::TShaped,
                  5,
                  MatchSpecial::Wrapped},
        ShapeCase{
            "T, bar upright", {"BRGB", "GRRR", "BRGB", "GBGB"}, MatchType::TShaped, 5, MatchSpecial::Wrapped},
        ShapeCase{"L", {"RGBG", "RBGB", "RRRG", "GBGB"}, MatchType::LShaped, 5, MatchSpecial::Wrapped},
        ShapeCase{
            "L mirrored", {"GBGR", "BGBR", "GRRR", "BGBG"}, MatchType::LShaped, 5, MatchSpecial::Wrapped},
        ShapeCase{"T with a bar of five is a line",
                  {"RRRRRB", "GBRBGB", "BGRGBG", "GBGBGB"},
                  MatchType::Horizontal,
                  7,
                  MatchSpecial::ColorBomb},
        ShapeCase{"long stem T",
                  {"BRRRB", "GBRBG", "BGRGB", "GBRBG", "BGBGB"},
                  MatchType::TShaped,
                  6,
                  MatchSpecial::Wrapped}));

TEST_F(Game_Match3Detection, ThreeInARowIsOnlyAThreeMatch)
{
    Build({"GBGBG", "BRRRB", "GBGBG"});
    const MatchGrid grid(*scene);
    EXPECT_TRUE(scene->matches.horizontalMatchDetector.DetectMatches(grid).empty());
    const auto three = scene->matches.horizontal3MatchDetector.DetectMatches(grid);
    ASSERT_EQ(three.size(), 1u);
    EXPECT_EQ(Cells(three[0]), (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}}));
}

TEST_F(Game_Match3Detection, SixInARowGiveTwoThreeMatchesAndOneLongLine)
{
    Build({"GBGBGBG", "RRRRRRB", "GBGBGBG"});
    const MatchGrid grid(*scene);
    EXPECT_EQ(scene->matches.horizontal3MatchDetector.DetectMatches(grid).size(), 2u);
    const auto lines = scene->matches.horizontalMatchDetector.DetectMatches(grid);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].tiles.size(), 6u);
    // The merged list keeps the long line and drops the threes inside it.
    const auto merged = scene->matches.DetectAllMatches();
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].tiles.size(), 6u);
}

TEST_F(Game_Match3Detection, MonsterCellIsSteppedOverByLinesButEndsFigureArms)
{
    // Row 1: three reds, a red under a monster, a red: a line of four with the covered cell skipped.
    Build({"GBGBGB", "RRRrRG", "GBGBGB"});
    auto lines = scene->matches.horizontalMatchDetector.DetectMatches(MatchGrid(*scene));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Cells(lines[0]), (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 1}, {4, 1}}));

    // A T whose right arm would run on through a covered red stops at the cover.
    Build({"BRGBB", "GRRRr", "BRGBR", "GBGBG"});
    const auto ts = scene->matches.tShapedMatchDetector.DetectMatches(MatchGrid(*scene));
    ASSERT_EQ(ts.size(), 1u);
    EXPECT_EQ(ts[0].tiles.size(), 5u);
}

TEST_F(Game_Match3Detection, SpecialCandiesAndCurtainedCandiesNeverMakeLines)
{
    Build({"GBGBGB", "RR3RR4", "GBGBGB", "BG2GBG", "GB5BGB"});
    EXPECT_TRUE(scene->matches.DetectAllMatches().empty());

    // Three random reds under a curtain: the curtain tags are set, so they take no part.
    auto level = LevelFromRows({"GBG", "BGB", "GBG"}, {CandyColor::Red});
    for (int x = 0; x < 3; ++x)
    {
        auto cell = std::make_unique<CandyTile>(nullptr, CandyType::Red);
        cell->topCoverType = TopCoverType::Curtain;
        level->tiles[static_cast<std::size_t>(3 + x)] = std::move(cell);
    }
    Build(std::move(level));
    EXPECT_TRUE(scene->matches.DetectAllMatches().empty());
    EXPECT_FALSE(scene->GetTile(1, 1)->AsCandy()->CanHorizontalOrVerticalMatch());
}

TEST_F(Game_Match3Detection, SquareIsFoundByItsDetectorButIsNoMatch)
{
    Build({"GBGB", "BRRG", "GRRB", "BGBG"});
    EXPECT_TRUE(scene->matches.DetectAllMatches().empty());
    const auto squares = scene->matches.oshapedMatchDetector.DetectMatches(MatchGrid(*scene));
    ASSERT_EQ(squares.size(), 1u);
    EXPECT_EQ(squares[0].type, MatchType::OShaped);
    EXPECT_EQ(Cells(squares[0]), (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
    EXPECT_EQ(SpecialForMatch(squares[0]), MatchSpecial::Fly);

    // A same-colour candy beside the square joins it.
    Build({"GBGB", "BRRG", "GRRB", "BGRG"});
    const auto bordered = scene->matches.oshapedMatchDetector.DetectMatches(MatchGrid(*scene));
    ASSERT_EQ(bordered.size(), 1u);
    EXPECT_EQ(Cells(bordered[0]), (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {2, 3}}));
}

// The detection's log line counts the squares without listing them: the count is the list's length.
TEST(Game_Match3SquareCount, CountsWhatTheSquareDetectorLists)
{
    struct Board
    {
        int width;
        std::vector<std::int8_t> colors; // -1: no candy that takes part in lines
    };
    const std::vector<Board> boards{
        {1, {}},
        {2, {0, 0, 0, 0}},
        {2, {0, 0, 0, 1}},
        {3, {2, 2, 2, 2, 2, 2, 2, 2, 2}}, // four squares overlap
        {3, {1, 1, 0, 1, 1, 0, 0, 0, 0}}, // two colours' squares touch at a corner
        {4, {0, 0, 1, 1, 0, 0, 1, 1}},
        {2, {-1, -1, -1, -1}},         // no candies make no square
        {3, {0, 0, -1, 0, 0, -1}},     // at the right edge
        {2, {0, 0, 0, 0, 0, 0, 0, 0}}, // a column of them
        {5, {3, 3, 3, 3, 3, 3, 3, 1, 3, 3}},
    };
    for (const Board& b : boards)
    {
        const int height = b.colors.empty() ? 0 : static_cast<int>(b.colors.size()) / b.width;
        const std::vector<std::uint8_t> canMatch(b.colors.size(), 1);
        const Pombrel::Game::Model::CellColors grid{b.width, height, b.colors.data(), canMatch.data()};
        EXPECT_EQ(Pombrel::Game::Model::CountSquares(grid), Pombrel::Game::Model::DetectSquares(grid).size())
            << "board of width " << b.width << " with " << b.colors.size() << " cells";
    }
}

TEST_F(Game_Match3Detection, FiguresWinOverTheLinesInsideThem)
{
    // A T plus a separate row of three elsewhere: both kept, the T's pieces not reused.
    Build({"BRRRB", "GBRBG", "BGRGB", "GBGBG", "YYYBG"});
    const auto matches = scene->matches.DetectAllMatches();
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].type, MatchType::TShaped);
    EXPECT_EQ(matches[1].type, MatchType::Horizontal);
    EXPECT_EQ(matches[1].tiles.size(), 3u);
    EXPECT_FALSE(matches[0].SharesTileWith(matches[1]));
}

TEST_F(Game_Match3Detection, MatchesReportedInRowOrderFromTheTop)
{
    Build({"RRRG", "GBGB", "BBBG"});
    const auto matches = scene->matches.DetectAllMatches();
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].tiles[0]->y, 0);
    EXPECT_EQ(matches[1].tiles[0]->y, 2);
}

} // namespace
