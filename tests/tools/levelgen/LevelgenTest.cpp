// The level generator: recipes, board shapes, goals, and the simulated player that picks the moves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "LevelRecipe.h"
#include "LevelSimulator.h"
#include "engine/core/Engine.h"
#include "game/match3/model/CandyLevelReader.h"

using namespace levelgen;
using namespace Pombrel::Game::Common;
namespace fs = std::filesystem;

namespace
{

LevelRecipe Recipe(const std::string& line)
{
    LevelRecipe r;
    std::string error;
    EXPECT_TRUE(LevelRecipe::Parse(line, r, error)) << line << ": " << error;
    return r;
}

TEST(Tools_Levelgen, ParsesRecipesAndRefusesBadOnes)
{
    const LevelRecipe r =
        Recipe("7 size=8x9 colors=5 goals=Red:15,Blue:10,Ice ice=6 holes=diamond moves=22 slack=1");
    EXPECT_EQ(r.id, 7);
    EXPECT_EQ(r.width, 8);
    EXPECT_EQ(r.height, 9);
    EXPECT_EQ(r.colorCount, 5);
    ASSERT_EQ(r.goals.size(), 2u);
    EXPECT_EQ(r.goals[1].color, CandyColor::Blue);
    EXPECT_EQ(r.goals[1].amount, 10);
    EXPECT_TRUE(r.iceGoal);
    EXPECT_EQ(r.moves, 22);

    for (const char* bad :
         {"", "x size=8x8 goals=Red:5", "3 size=2x8 goals=Red:5", "3 goals=Pink:5", "3 goals=Red:0",
          "3 size=8x8", "3 goals=Red:5 holes=swiss", "3 goals=Red:5 portals=maze", "3 goals=Red:5 speed=9",
          "3 goals=Ice", "3 goals=Red:5 colors=Blue,Green,Yellow", "3 goals=Red:5 colors=9"})
    {
        LevelRecipe out;
        std::string error;
        EXPECT_FALSE(LevelRecipe::Parse(bad, out, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(Tools_Levelgen, EveryHolePatternKeepsColumnsWholeAndFedFromTheTop)
{
    for (const auto& pattern : LevelRecipe::HolePatterns())
        for (const char* size : {"7x7", "8x9", "9x9"})
        {
            const auto level =
                Generate(Recipe(std::string("1 goals=Red:5 size=") + size + " holes=" + pattern));
            ASSERT_EQ(level->tiles.size(), static_cast<std::size_t>(level->width * level->height));
            for (int x = 0; x < level->width; ++x)
            {
                int runs = 0, generators = 0;
                for (int y = 0; y < level->height; ++y)
                {
                    const CandyLevelTile* cell = level->Cell(x + y * level->width);
                    if (cell && (y == 0 || !level->Cell(x + (y - 1) * level->width))) ++runs;
                    if (cell && cell->isGenerator) ++generators;
                }
                EXPECT_EQ(runs, 1) << pattern << " " << size << " column " << x;
                EXPECT_EQ(generators, 1) << pattern << " " << size << " column " << x;
            }
        }
}

TEST(Tools_Levelgen, ColoursGoalsAndIce)
{
    const auto level = Generate(Recipe("4 colors=4 goals=Purple:12,Ice ice=7"));
    EXPECT_EQ(level->availableColors.size(), 4u);
    EXPECT_NE(std::find(level->availableColors.begin(), level->availableColors.end(), CandyColor::Purple),
              level->availableColors.end());
    EXPECT_EQ(level->GetElementNum(ElementType::Ice), 7);
    ASSERT_EQ(level->goals.size(), 2u);
    EXPECT_EQ(level->goals[0]->ToString(), "\"Purple\":12");
    EXPECT_EQ(level->goals[1]->ToString(), "\"Ice\":7");
    // The same recipe always gives the same level.
    const auto again = Generate(Recipe("4 colors=4 goals=Purple:12,Ice ice=7"));
    EXPECT_EQ(again->availableColors, level->availableColors);
    for (std::size_t i = 0; i < level->tiles.size(); ++i)
        EXPECT_EQ(again->tiles[i]->elementType, level->tiles[i]->elementType);
}

TEST(Tools_Levelgen, PlayOnTheBoardWinsEasyLevelsAndTellsHopelessOnes)
{
    engine::Engine engine;
    SimOptions options;
    options.runs = 40;
    const auto easy = Generate(Recipe("1 size=7x7 colors=4 goals=Red:10"));
    const SimReport report = Simulate(*easy, options);
    ASSERT_TRUE(report.Ok()) << report.error;
    ASSERT_EQ(report.movesToWin.size(), 40u);
    EXPECT_EQ(report.WinRate(60), 1.0);
    EXPECT_TRUE(std::is_sorted(report.movesToWin.begin(), report.movesToWin.end()));
    const int moves = report.MovesFor(0.9);
    EXPECT_GT(moves, 0);
    EXPECT_GE(report.WinRate(moves), 0.9);
    EXPECT_LT(report.WinRate(moves - 1), 0.9);

    // A hole in the middle of a column: the board's own fall plays round it.
    auto holed = Generate(Recipe("1 size=7x7 colors=4 goals=Red:10"));
    holed->tiles[3 + 3 * 7].reset();
    EXPECT_GT(Simulate(*holed, options).WinRate(60), 0.9);

    // A goal no game can reach within the cap.
    const auto hopeless = Generate(Recipe("1 size=5x5 colors=6 goals=Red:5000"));
    options.moveCap = 20;
    const SimReport lost = Simulate(*hopeless, options);
    EXPECT_EQ(lost.WinRate(20), 0.0);
    EXPECT_EQ(lost.MovesFor(0.5), 0);
}

// Portals leave out the middle row; every cell below the gap is fed through its own portal from the row
// above the gap (straight down, or from the mirrored column) and makes no pieces of its own.
TEST(Tools_Levelgen, PortalsFeedTheLowerHalfAcrossTheGap)
{
    struct Case
    {
        const char* portals;
        const char* size;
        bool mirrored;
    };
    for (const Case& c : {Case{"band", "9x9", false}, Case{"cross", "9x9", true}, Case{"cross", "8x8", true},
                          Case{"band", "8x9", false}})
    {
        const LevelRecipe recipe =
            Recipe(std::string("1 goals=Red:5 size=") + c.size + " portals=" + c.portals + "");
        EXPECT_EQ(Recipe(recipe.ToString()).portals, c.portals) << "the recipe keeps its portals";
        const auto level = Generate(recipe);
        const int w = level->width, gap = level->height / 2;
        for (int x = 0; x < w; ++x)
        {
            SCOPED_TRACE(std::string(c.portals) + " " + c.size + " column " + std::to_string(x));
            EXPECT_EQ(level->Cell(x + gap * w), nullptr);
            const CandyLevelTile* entry = level->Cell(x + (gap - 1) * w);
            ASSERT_NE(entry, nullptr);
            ASSERT_EQ(entry->teleportType, TeleportType::PassFrom);
            const int exitX = c.mirrored ? w - 1 - x : x;
            EXPECT_EQ(entry->teleportIndex, exitX + (gap + 1) * w);
            const CandyLevelTile* exit = level->Cell(entry->teleportIndex);
            ASSERT_NE(exit, nullptr);
            EXPECT_EQ(exit->teleportType, TeleportType::PassTo);
            EXPECT_EQ(exit->teleportIndex, x + (gap - 1) * w);
            EXPECT_FALSE(exit->isGenerator);
        }
    }
}

// A portal level plays to its end on the real board: the lower half is refilled through the portals only,
// and no fall through them hangs the turn.
TEST(Tools_Levelgen, TheBotWinsAPortalLevel)
{
    engine::Engine engine;
    SimOptions options;
    options.runs = 3;
    options.moveCap = 60;
    const auto level = Generate(Recipe("1 size=8x9 colors=4 goals=Red:20 portals=cross"));
    const SimReport report = Simulate(*level, options);
    ASSERT_TRUE(report.Ok()) << report.error;
    EXPECT_EQ(report.WinRate(60), 1.0);
}

// A sample of the shipped normal levels is won by the bot within its moves about as often as the plan
// wants (`levelgen check` plays them all); people, who aim at the goals, win them more often. The sample is
// played in four shards, so that each stays well inside its time under the sanitizers.
class Tools_LevelgenShipped : public ::testing::TestWithParam<int>
{
};

constexpr int ShippedShards = 4;

TEST_P(Tools_LevelgenShipped, LevelsAreWinnable)
{
    engine::Engine engine;
    SimOptions options;
    options.runs = 24;
    options.seed = 1234;
    int checked = 0;
    for (const auto& e : fs::directory_iterator(fs::path(QUINDLE_ASSET_ROOT) / "GameMain" / "Resources" /
                                                "CandyLevels" / "Normal"))
    {
        const int number = std::atoi(e.path().stem().string().c_str());
        if (number % 37 != 1 || (number / 37) % ShippedShards != GetParam()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        LevelReadError error;
        const auto level = CandyLevelReader::ReadText(text.str(), &error, e.path().string());
        ASSERT_NE(level, nullptr) << error.ToString();
        const SimReport report = Simulate(*level, options);
        ASSERT_TRUE(report.Ok()) << e.path() << ": " << report.error;
        EXPECT_GE(report.WinRate(level->limit), 0.3) << e.path();
        ++checked;
    }
    // 1100 levels give 30 of the sample, seven or eight a shard.
    EXPECT_GE(checked, 7);
}

INSTANTIATE_TEST_SUITE_P(Shard, Tools_LevelgenShipped, ::testing::Range(0, ShippedShards));

} // namespace

namespace
{

// The colours of a level's opening board as letters ('.' for anything but a fixed plain candy).
std::vector<std::string> Opening(const CandyLevel& level)
{
    std::vector<std::string> rows;
    for (int y = 0; y < level.height; ++y)
    {
        std::string row;
        for (int x = 0; x < level.width; ++x)
        {
            const CandyLevelTile* t = level.tiles[static_cast<std::size_t>(x + y * level.width)].get();
            const auto type = t && t->Class() == LevelTileClass::Candy
                                  ? static_cast<const CandyTile*>(t)->type
                                  : CandyType::Random;
            row += type == CandyType::Random || type == CandyType::Changeable
                       ? '.'
                       : "BGOPRY"[static_cast<int>(type)];
        }
        rows.push_back(row);
    }
    return rows;
}

// Cells of lines of three or more, row or column.
std::set<int> LineCells(const std::vector<std::string>& b)
{
    std::set<int> out;
    const int h = static_cast<int>(b.size()), w = static_cast<int>(b[0].size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const char c = b[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (c == '.') continue;
            if (x + 2 < w && b[y][x + 1] == c && b[y][x + 2] == c)
                for (int i = 0; i < 3; ++i)
                    out.insert(x + i + y * w);
            if (y + 2 < h && b[y + 1][x] == c && b[y + 2][x] == c)
                for (int i = 0; i < 3; ++i)
                    out.insert(x + (y + i) * w);
        }
    return out;
}

GuideData SwapGuide(int id, int a, int b, std::vector<int> highlight)
{
    GuideData g;
    g.id = id;
    GuideStepData s;
    s.swapTileIndexA = a;
    s.swapTileIndexB = b;
    s.highlightTiles = std::move(highlight);
    s.guideTemplate = "CandyGame/GuideTips";
    g.steps.push_back(s);
    return g;
}

// A recipe's guide that opens with a swap gets the board it needs: no match at the start, and the guided swap
// makes exactly the figure of its highlighted cells, in the first goal's colour.
TEST(Tools_Levelgen, AGuidedSwapGetsTheOpeningBoardItNeeds)
{
    const LevelRecipe recipe = Recipe("1 size=7x7 colors=4 goals=Red:10,Blue:5 guide=3");
    EXPECT_EQ(recipe.guide, 3);
    EXPECT_NE(recipe.ToString().find(" guide=3"), std::string::npos);
    // A line of four: the candy at (3, 5) moves up into (3, 4) between (1..2, 4) and (4, 4).
    const std::vector<GuideData> table{SwapGuide(3, 38, 31, {29, 30, 31, 32, 38})};
    const auto level = Generate(recipe, &table);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->guideID, 3);
    std::vector<std::string> board = Opening(*level);
    for (const auto& row : board)
        EXPECT_EQ(row.find('.'), std::string::npos) << "every cell is laid";
    EXPECT_TRUE(LineCells(board).empty()) << "the board opens without a line";
    EXPECT_EQ(board[5][3], 'R');
    EXPECT_EQ(board[4][3], 'B') << "the cell it moves into has the second goal's colour";
    std::swap(board[5][3], board[4][3]);
    EXPECT_EQ(LineCells(board), (std::set<int>{29, 30, 31, 32}));
    // The same recipe without the table names the guide and leaves the board to chance.
    const auto plain = Generate(recipe);
    EXPECT_EQ(plain->guideID, 3);
    EXPECT_EQ(Opening(*plain)[0], ".......");
}

TEST(Tools_Levelgen, AGuideItsLevelCannotFollowIsRefused)
{
    const LevelRecipe recipe = Recipe("1 size=7x7 colors=4 goals=Red:10 holes=corners guide=1");
    const std::vector<std::vector<GuideData>> bad{
        {SwapGuide(1, 31, 33, {22, 23, 31, 33})},     // not neighbours
        {SwapGuide(1, 6, 13, {4, 5, 6, 13})},         // (6, 0) is a hole
        {SwapGuide(1, 31, 24, {21, 22, 23, 24, 31})}, // the figure's cells are a line before the swap
        {SwapGuide(2, 31, 24, {22, 23, 24, 31})},     // no guide 1
    };
    for (const auto& table : bad)
        EXPECT_THROW(Generate(recipe, &table), std::runtime_error);
}

} // namespace
