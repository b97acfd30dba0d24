// The fall: straight down, diagonally past a walled cell, through a teleport; step timing and the arrival.
#include <gtest/gtest.h>

#include "game/match3/TurnFixture.h"

using namespace Match3Test;
using Direction = CandyGameScene::MoveDirection;
using Pombrel::Game::Scenes::TilePath;

namespace
{

struct FallCase
{
    const char* fixture;
    std::vector<std::string> after;
    // The piece that ends on `cell`, and how it got there.
    std::pair<int, int> cell;
    std::vector<Direction> directions;
};

class Game_Match3Gravity : public TurnFixture, public ::testing::WithParamInterface<FallCase>
{
protected:
    // The middle column of "fall_straight" emptied under a generator, and the fall that refills it.
    void RefillTheMiddleColumn()
    {
        Load("fall_straight");
        CandyLevelTile* top = scene->GetCandyLevelTile(1, 0);
        top->isGenerator = true;
        top->availableGeneratorTypes = {GeneratorType::Random};
        for (int y = 0; y < 3; ++y)
        {
            scene->ReturnObjectIndex(scene->GetTileIndex(1, y));
            scene->board.SetTile(nullptr, 1, y);
        }
        scene->ApplyGravity();
    }
};

TEST_P(Game_Match3Gravity, PiecesFallAndLandOnTheirCells)
{
    const FallCase& c = GetParam();
    Load(c.fixture);
    scene->ApplyGravity();
    EXPECT_TRUE(scene->GetFlag(CandyGameScene::Flag::OnRoundPlay)) << "input waits for the fall";
    EXPECT_EQ(Picture(), c.after) << "the board list settles at once";
    const Tile* moved = scene->GetTile(c.cell.first, c.cell.second);
    ASSERT_NE(moved, nullptr);
    const auto* path = scene->gravity.FindTilePath(moved);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->directions, c.directions);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(path->isFinish);
    EXPECT_TRUE(PiecesOnTheirCells());
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::OnRoundPlay));
}

INSTANTIATE_TEST_SUITE_P(
    Falls, Game_Match3Gravity,
    ::testing::Values(
        // The purple and green above the empty cell drop one cell each.
        FallCase{"fall_straight", {"R.B", "YGO", "BPG"}, {1, 2}, {Direction::Down}},
        // The walled purple stays; the yellow beside it slides down-right, the red follows it down.
        FallCase{"fall_diagonal", {".GB", "RPO", "BYG"}, {1, 2}, {Direction::DownRight}},
        // The red on the entry leaves through the teleport to the exit, which nothing fills from above.
        FallCase{"fall_teleport", {".GB", "YPO", "BGR"}, {2, 2}, {Direction::Teleport}}));

TEST_F(Game_Match3Gravity, StepsSpeedUpAndDiagonalAndTeleportStepsTakeTheirShare)
{
    Load("fall_straight");
    // A copy of the path the gravity keeps for the piece, with steps of its own.
    CandyGameScene::TilePath path = scene->gravity.PathFor(scene->GetTile(0, 0));
    path.directions = {Direction::Down, Direction::Down, Direction::DownLeft, Direction::Teleport};
    path.path.assign(4, {});
    const float pitch = scene->board.tileH + scene->board.verticalSpacing;
    EXPECT_FLOAT_EQ(path.StepDuration(0), pitch / 10.8f);
    EXPECT_FLOAT_EQ(path.StepDuration(1), pitch / (10.8f + 2.16f));
    EXPECT_FLOAT_EQ(path.StepDuration(2), pitch / (10.8f + 2 * 2.16f) * 1.4f);
    EXPECT_FLOAT_EQ(path.StepDuration(3), pitch / (10.8f + 3 * 2.16f) * 0.8f);
}

// Refill: an emptied column of a generator fills from the bottom up, later rounds starting later.
TEST_F(Game_Match3Gravity, GeneratorRefillsAColumnRoundByRound)
{
    RefillTheMiddleColumn();
    for (int y = 0; y < 3; ++y)
        EXPECT_NE(scene->GetTile(1, y), nullptr) << y;
    const float pitch = scene->board.tileH + scene->board.verticalSpacing;
    const auto* lowest = scene->gravity.FindTilePath(scene->GetTile(1, 2));
    const auto* highest = scene->gravity.FindTilePath(scene->GetTile(1, 0));
    ASSERT_TRUE(lowest && highest);
    EXPECT_FLOAT_EQ(lowest->delay, 0) << "the first piece made falls furthest and starts at once";
    EXPECT_EQ(lowest->directions.size(), 3u);
    EXPECT_FLOAT_EQ(highest->delay, 2 * pitch / 10.8f);
    EXPECT_TRUE(highest->isNewTile);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(PiecesOnTheirCells());
}

// During a fall the board is checked for lines once per cell a piece passes, not once the fall is over.
TEST_F(Game_Match3Gravity, LinesAreLookedForDuringTheFallOncePerCell)
{
    RefillTheMiddleColumn();
    const float interval = (scene->board.tileH + scene->board.verticalSpacing) / scene->gravity.fallingSpeed;
    int checks = 0;
    float previous = scene->gravity.updateTimer;
    for (int frame = 0; frame < 600 && scene->AnyTileFalling(); ++frame)
    {
        Frames(1);
        if (scene->AnyTileFalling() && scene->gravity.updateTimer < previous) ++checks;
        previous = scene->gravity.updateTimer;
        EXPECT_LE(previous, interval + Frame);
    }
    EXPECT_GE(checks, 2) << "a fall of three cells is checked on the way";
}

// A fall asked for while one runs is played once more after the landing.
TEST_F(Game_Match3Gravity, GravityDuringAFallRunsAgainAfterIt)
{
    Load("fall_straight");
    scene->ApplyGravity();
    scene->ApplyGravity();
    EXPECT_TRUE(scene->GetFlag(CandyGameScene::Flag::PendingDropTile));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::PendingDropTile));
    EXPECT_TRUE(PiecesOnTheirCells());
}

// A board at rest is remembered as such, and forgets it as soon as a landed path starts over, a piece gets a
// new path or a path is put in the table by hand; the next frame then plays the new fall.
TEST_F(Game_Match3Gravity, ABoardAtRestNoticesEveryFallThatStartsAgain)
{
    RefillTheMiddleColumn();
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(scene->AnyTileFalling());
    ASSERT_FALSE(scene->AnyTileFalling()) << "asked twice at rest";

    Tile* landed = scene->GetTile(1, 2);
    ASSERT_NE(landed, nullptr);
    TilePath* path = scene->gravity.FindTilePath(landed);
    ASSERT_NE(path, nullptr);
    ASSERT_TRUE(path->isFinish);
    path->Reset();
    EXPECT_TRUE(scene->AnyTileFalling()) << "a landed path started over";
    path->isFinish = true;
    EXPECT_FALSE(scene->AnyTileFalling());

    Tile* other = scene->GetTile(0, 2);
    ASSERT_NE(other, nullptr);
    const bool hadPath = scene->gravity.FindTilePath(other) != nullptr;
    TilePath& made = scene->gravity.PathFor(other);
    EXPECT_EQ(scene->AnyTileFalling(), !hadPath || !made.isFinish) << "a path asked for";
    made.isFinish = true;
    EXPECT_FALSE(scene->AnyTileFalling());

    scene->gravity.tilePathDic.emplace(-1, TilePath{});
    EXPECT_TRUE(scene->AnyTileFalling()) << "a path put in the table by hand";
    scene->gravity.tilePathDic.erase(-1);
    EXPECT_FALSE(scene->AnyTileFalling());

    // A real fall from rest still plays to its landing.
    for (int y = 0; y < 3; ++y)
    {
        scene->ReturnObjectIndex(scene->GetTileIndex(1, y));
        scene->board.SetTile(nullptr, 1, y);
    }
    scene->ApplyGravity();
    EXPECT_TRUE(scene->AnyTileFalling());
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(scene->AnyTileFalling());
    EXPECT_TRUE(PiecesOnTheirCells());
}

// The paths a frame plays are the table's unfinished ones in the table's order, whatever happened to the
// table in between: falls, landings, paths started over or finished by hand, entries put in and taken out
// by hand, a table that grew past its buckets, and a cleared one.
TEST_F(Game_Match3Gravity, TheFramesPlayTheUnfinishedPathsInTheTablesOrder)
{
    const auto walked = [&]
    {
        std::vector<std::int64_t> ids;
        for (const auto& [id, path] : scene->gravity.tilePathDic)
            if (!path.isFinish) ids.push_back(id);
        return ids;
    };
    const auto same = [&](const char* when)
    {
        std::vector<std::int64_t> moving;
        scene->gravity.MovingPaths(moving);
        EXPECT_EQ(moving, walked()) << when;
    };
    RefillTheMiddleColumn();
    same("a fall started");
    for (int frame = 0; frame < 200 && scene->AnyTileFalling(); ++frame)
    {
        Frames(1);
        same("while falling");
    }
    same("at rest");
    std::vector<TilePath*> paths;
    for (auto& [id, path] : scene->gravity.tilePathDic)
        paths.push_back(&path);
    ASSERT_FALSE(paths.empty());
    paths.front()->Reset();
    same("a landed path started over by hand");
    paths.back()->Reset();
    paths.front()->isFinish = true;
    same("one started over, one finished by hand");
    // Enough entries to make the table rehash, some of them playing.
    const std::size_t buckets = scene->gravity.tilePathDic.bucket_count();
    std::vector<std::int64_t> handMade;
    for (std::int64_t id = -1; scene->gravity.tilePathDic.bucket_count() == buckets; --id)
    {
        TilePath& made = scene->gravity.tilePathDic.emplace(id, TilePath{}).first->second;
        made.isFinish = id % 3 != 0;
        handMade.push_back(id);
    }
    same("the table rehashed");
    scene->gravity.tilePathDic.erase(-3);
    same("an entry taken out");
    TilePath& back = scene->gravity.tilePathDic.emplace(-3, TilePath{}).first->second;
    back.isFinish = false;
    same("the entry put back");
    for (const std::int64_t id : handMade)
        scene->gravity.tilePathDic.erase(id);
    same("the hand-made entries gone");
    scene->gravity.ClearPaths();
    same("cleared");
    RefillTheMiddleColumn();
    same("a fall after the clear");
}

} // namespace
