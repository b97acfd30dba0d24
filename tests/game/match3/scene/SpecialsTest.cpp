// Special candies and their combos played on fixture boards: wrapped blasts, the wrapped pairs, the colour
// bomb's conversions and its double, fly candies' flights, and the lightning's arc.
#include <gtest/gtest.h>

#include "game/match3/BoardFixture.h"
#include "game/match3/TurnFixture.h"
#include "game/match3/pieces/ColorBombCombo.h"
#include "game/match3/pieces/TwoColorBombCombo.h"

using namespace Match3Test;

namespace
{

class Game_Match3Specials : public TurnFixture
{
protected:
    int Empty() const
    {
        int n = 0;
        for (const std::string& row : Picture())
            n += static_cast<int>(std::count(row.begin(), row.end(), '.'));
        return n;
    }
    bool Cleared(int x0, int y0, int x1, int y1) const
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (scene->GetTile(x, y)) return false;
        return true;
    }
};

TEST_F(Game_Match3Specials, LightningArcsThroughSixtyOnePoints)
{
    const engine::Vector3 from{0, 0, 0}, to{4, 0, 0};
    const engine::Vector3 control = ColorBombCombo::CalcControlPos(to, from, 2.5f);
    EXPECT_NEAR(control.x, 2, 1e-5f);
    EXPECT_NEAR(control.y, 2.5f, 1e-5f) << "the arc bulges upwards whichever end starts";
    const auto path = ColorBombCombo::GetBeizerList(from, control, to, 60);
    ASSERT_EQ(path.size(), 61u);
    EXPECT_EQ(path.front(), from);
    EXPECT_NEAR(path.back().x, to.x, 1e-5f);
    EXPECT_NEAR(path.back().y, to.y, 1e-5f);
    EXPECT_EQ(ColorBombCombo::GetBeizerList(from, control, to, 0).size(), 1u);
    // A vertical flight has no bulge.
    const engine::Vector3 up = ColorBombCombo::CalcControlPos({0, 0, 0}, {0, 4, 0}, 2.5f);
    EXPECT_NEAR(up.x, 0, 1e-5f);
    EXPECT_NEAR(up.y, 2, 1e-5f);
}

// A tapped wrapped candy: its 3 x 3 block at once, the rest of its 21 cells 0.03 s later.
TEST_F(Game_Match3Specials, TappedWrappedCandyBlastsInTwoRings)
{
    auto rows = QuietRows(7, 7);
    rows[3][3] = '5';
    Start(WithFarGoal(LevelFromRows(rows)));
    Tap(3, 3);
    EXPECT_EQ(scene->counters.movesUsed, 1);
    EXPECT_TRUE(Cleared(2, 2, 4, 4));
    EXPECT_EQ(Empty(), 9);
    EXPECT_FALSE(InputOpen());
    Frames(3);
    EXPECT_EQ(Empty(), 21);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Empty(), 21);
    int collected = 0;
    for (int c = 0; c < 6; ++c)
        collected += Count(static_cast<CandyColor>(c));
    EXPECT_EQ(collected, 20) << "the 5 x 5 square less its corners, the wrapped candy not counted";
    EXPECT_TRUE(Played("CandyWrap"));
}

// Two wrapped candies: the first leaves at once, and after 1.5 s rings of 9, 16 and 44 cells go.
TEST_F(Game_Match3Specials, TwoWrappedCandiesBlastTwiceAsFar)
{
    auto rows = QuietRows(9, 9);
    rows[3][4] = '5';
    rows[4][4] = '5';
    Start(WithFarGoal(LevelFromRows(rows)));
    Drag(4, 3, 4, 4);
    Frames(6);
    EXPECT_EQ(Empty(), 1) << "the first wrapped candy has gone";
    Seconds(1.4);
    EXPECT_EQ(Empty(), 1);
    ASSERT_TRUE(Settle(4));
    EXPECT_EQ(Empty(), 69);
    EXPECT_TRUE(Played("tworainbow"));
    EXPECT_TRUE(Played("shuangzhadan"));
}

// Wrapped with striped: three rows and three columns through the second piece's cell.
TEST_F(Game_Match3Specials, WrappedWithStripedSweepsThreeRowsAndThreeColumns)
{
    auto rows = QuietRows(9, 9);
    rows[4][4] = '5';
    rows[3][4] = '3';
    Start(WithFarGoal(LevelFromRows(rows)));
    Drag(4, 3, 4, 4);
    Seconds(0.5);
    EXPECT_EQ(Empty(), 1) << "the pieces merge before anything sweeps";
    ASSERT_TRUE(Settle(4));
    EXPECT_EQ(Empty(), 3 * 9 + 3 * 9 - 9);
}

// A colour bomb with a striped candy: the board's commonest colour (not the partner's) turns striped, one
// candy every 0.05 s while input stays held, and then every new striped candy sweeps.
TEST_F(Game_Match3Specials, ColorBombTurnsTheCommonestColourIntoStripedCandies)
{
    // Green is the commonest colour; the striped partner is red.
    Start(WithFarGoal(LevelFromRows({"13GBOB", "GOBGOG", "BPGBPB", "OGOPGO"})));
    const int greens = 7;
    Drag(0, 0, 1, 0);
    Seconds(0.1 + 1.5 + 0.05 * greens + 0.1);
    EXPECT_TRUE(scene->GetFlag(CandyGameScene::Flag::ExplodeColorBombWithBomb));
    EXPECT_FALSE(InputOpen());
    int striped = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            if (const Tile* t = scene->GetTile(x, y); t && t->Kind() == TileKind::StripedCandy) ++striped;
    EXPECT_EQ(striped, greens + 1) << "the greens and the partner";
    EXPECT_EQ(Count(CandyColor::Green), greens);
    ASSERT_TRUE(Settle(6));
    EXPECT_GE(Empty(), 16) << "the sweeps have cleared most of the board";
}

// Two colour bombs clear square waves around the cell nearest the origin; the outer cells of a board wider
// than fourteen survive, and input waits for the waves and their fall.
TEST_F(Game_Match3Specials, TwoColorBombsClearTheBoardInWaves)
{
    auto rows = QuietRows(16, 3);
    rows[1][7] = '1';
    rows[1][8] = '1';
    Start(WithFarGoal(LevelFromRows(rows)));
    const engine::Vector2Int centre = scene->board.zeroPoint;
    Drag(7, 1, 8, 1);
    Seconds(2.8);
    EXPECT_FALSE(InputOpen()) << "the waves are still running";
    // The last wave has gone and the fall has not yet started.
    Seconds(0.26);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 16; ++x)
        {
            const bool outside = x < centre.x - 7 || x > centre.x + 6;
            EXPECT_EQ(scene->GetTile(x, y) != nullptr, outside) << x << "," << y;
        }
    ASSERT_TRUE(Settle(4));
    EXPECT_EQ(Empty(), 16 * 3 - 6);
    EXPECT_TRUE(Played("shuangqiuxuli"));
    EXPECT_EQ(TwoColorBombCombo::WaveCells(4, 4, 0).size(), 0u);
    EXPECT_EQ(TwoColorBombCombo::WaveCells(4, 4, 1).size(), 4u);
    EXPECT_EQ(TwoColorBombCombo::WaveCells(4, 4, 2).size(), 12u);
}

// A tapped fly candy bursts its cross and flies to the candy the goal wants.
TEST_F(Game_Match3Specials, TappedFlyCandyFliesToTheGoalsCandy)
{
    auto rows = QuietRows(6, 5, "BGOPY");
    rows[0][0] = '2';
    rows[4][5] = 'R';
    Start(WithFarGoal(LevelFromRows(rows)));
    Tap(0, 0);
    EXPECT_EQ(Empty(), 3) << "the fly candy and its two neighbours";
    Seconds(0.6);
    EXPECT_TRUE(scene->GetFlag(CandyGameScene::Flag::FlyCandyFlying));
    EXPECT_NE(scene->GetTile(5, 4), nullptr);
    ASSERT_TRUE(Settle(3));
    EXPECT_EQ(Count(CandyColor::Red), 1);
    EXPECT_EQ(Empty(), 4);
    EXPECT_TRUE(Played("feijizhuang"));
}

// The target cleared on the way: the flyer turns to a new target and the landing hits that one.
TEST_F(Game_Match3Specials, FlyerTurnsWhenItsTargetIsClearedOnTheWay)
{
    auto rows = QuietRows(6, 5, "BGOPY");
    rows[0][0] = '2';
    rows[4][5] = 'R';
    Start(WithFarGoal(LevelFromRows(rows)));
    Tap(0, 0);
    Seconds(0.4);
    ExplosionData data;
    data.SetTilePos({5, 4});
    scene->ExplodeTiles(data);
    ASSERT_TRUE(Settle(3));
    EXPECT_EQ(Empty(), 5) << "the cross, the red and the new target";
}

// Two fly candies send three flyers; the turn ends and costs one move.
TEST_F(Game_Match3Specials, TwoFlyCandiesSendThreeFlyers)
{
    auto rows = QuietRows(6, 5, "BGOPY");
    rows[2][2] = '2';
    rows[2][3] = '2';
    Start(WithFarGoal(LevelFromRows(rows)));
    Drag(2, 2, 3, 2);
    Frames(6);
    EXPECT_EQ(scene->GetFlagCount(CandyGameScene::Flag::FlyCandyFlying), 3);
    ASSERT_TRUE(Settle(3));
    EXPECT_EQ(scene->counters.movesUsed, 1);
    EXPECT_EQ(Empty(), 2 + 6 + 3);
}

// A colour bomb with a fly candy turns the commonest colour into fly candies, and each takes off.
TEST_F(Game_Match3Specials, ColorBombWithFlyCandySendsAFlyerFromEveryTarget)
{
    Start(WithFarGoal(LevelFromRows({"12GBOB", "GOBGOG", "BPGBPB", "OGOPGO"})));
    Drag(0, 0, 1, 0);
    ASSERT_TRUE(Settle(8));
    EXPECT_EQ(Count(CandyColor::Green), 7);
    EXPECT_GE(Empty(), 8 + 8);
}

TEST_F(Game_Match3Specials, FlyTargetsFollowWhatTheGoalsNeed)
{
    auto level = LevelFromRows(QuietRows(5, 4, "BGOPY"));
    level->Cell(7)->elementType = ElementType::Ice;
    level->Cell(8)->elementType = ElementType::Ice3;
    auto goal = std::make_unique<CollectElementGoal>();
    goal->elementType = ElementType::Ice;
    goal->amount = 4;
    level->goals.push_back(std::move(goal));
    Start(std::move(level));
    auto& flights = scene->flights;
    const auto list =
        flights.GetBoardPriorityList(Pombrel::Game::Scenes::FlyMovement::MovementType::SingleFly, false);
    EXPECT_EQ(list[7], 25);
    EXPECT_EQ(list[8], 15);
    EXPECT_EQ(list[0], 5);
    EXPECT_EQ(flights.FindBestFlyingDst(), (engine::Vector2Int{2, 1})) << "the single-layer ice wins";
    // The booking is dropped while nothing flies; held, it serves the cell.
    scene->AddFlagCount(CandyGameScene::Flag::FlyCandyFlying);
    flights.flyingDstIndexDict[7] = 1;
    EXPECT_EQ(flights.FindBestFlyingDst(), (engine::Vector2Int{3, 1}));
    // The three-layer ice wants three flyers.
    flights.flyingDstIndexDict[8] = 2;
    EXPECT_EQ(
        flights.GetBoardPriorityList(Pombrel::Game::Scenes::FlyMovement::MovementType::SingleFly, false)[8],
        15);
    flights.flyingDstIndexDict[8] = 3;
    EXPECT_EQ(
        flights.GetBoardPriorityList(Pombrel::Game::Scenes::FlyMovement::MovementType::SingleFly, false)[8],
        1);
}

} // namespace
