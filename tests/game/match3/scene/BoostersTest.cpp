// The player's boosters on fixture boards: arming and the stock, the rockets' lines and their timing, the
// bomb, the colour bomb booster, the magic wand and the board boosters.
#include <gtest/gtest.h>

#include "game/match3/BoardFixture.h"
#include "game/match3/TurnFixture.h"
#include "game/match3/model/BoosterInventory.h"
#include "game/match3/pieces/RocketBooster.h"

using namespace Match3Test;
using Pombrel::Game::Scenes::BoosterMode;

namespace
{

class Game_Match3Boosters : public TurnFixture
{
protected:
    void SetUp() override
    {
        TurnFixture::SetUp();
        for (int t = 0; t <= 4; ++t)
            BoosterInventory::AddBooster(static_cast<CandyBoosterType>(t), 3, "test", false);
    }
    int Empty() const
    {
        int n = 0;
        for (const std::string& row : Picture())
            n += static_cast<int>(std::count(row.begin(), row.end(), '.'));
        return n;
    }
    BoosterMode::TapResult Use(CandyBoosterType type, int x, int y)
    {
        EXPECT_TRUE(scene->boosters.OnBoosterButtonPressed(type));
        Frames(1);
        return scene->boosters.TapCell(x, y);
    }
    // Frames until the blast has let the turn go: the fall has only just started, so nothing has
    // cascaded yet.
    void UntilBlastEnds()
    {
        for (int f = 0; f < 600 && scene->GetFlag(CandyGameScene::Flag::StripedBombExplode); ++f)
            Frames(1);
    }
    int Stock(CandyBoosterType type) const { return BoosterInventory::GetBoosterCount(type); }
};

TEST_F(Game_Match3Boosters, ArmingNeedsStockAndUsingSpendsOneButNoMove)
{
    Start(WithFarGoal(LevelFromRows(QuietRows(5, 5))));
    BoosterInventory::AddBooster(CandyBoosterType::Bomb, -3, "test", false);
    EXPECT_FALSE(scene->boosters.OnBoosterButtonPressed(CandyBoosterType::Bomb));
    EXPECT_FALSE(scene->boosters.Armed());
    ASSERT_FALSE(scene->openedForms.empty());
    EXPECT_EQ(scene->openedForms.back(), 10305) << "the buy dialog opens";

    const int moves = scene->counters.moves.Left();
    EXPECT_EQ(Use(CandyBoosterType::MagicWand, 2, 2), BoosterMode::TapResult::Used);
    EXPECT_FALSE(scene->boosters.Armed());
    EXPECT_EQ(Stock(CandyBoosterType::MagicWand), 2);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(scene->counters.moves.Left(), moves);
    EXPECT_EQ(scene->counters.movesUsed, 0);

    // Five moves is no booster to aim: booster mode just ends.
    scene->boosters.EnableBoosterMode(CandyBoosterType::Step5);
    EXPECT_EQ(scene->boosters.TapCell(1, 1), BoosterMode::TapResult::Refused);
    EXPECT_FALSE(scene->boosters.Armed());
}

// The row rocket bursts the row left to right, one interval apart, the first after the rocket's approach.
TEST_F(Game_Match3Boosters, RowRocketBurstsItsRowInStepWithTheRocket)
{
    Start(WithFarGoal(LevelFromRows(QuietRows(9, 5))));
    EXPECT_EQ(Use(CandyBoosterType::Lollipop, 4, 2), BoosterMode::TapResult::Used);
    EXPECT_EQ(Empty(), 0) << "the rocket has not reached the board yet";
    EXPECT_FALSE(InputOpen());
    int firstGone = -1, lastGone = -1;
    for (int f = 0; f < 120 && lastGone < 0; ++f)
    {
        Frames(1);
        if (firstGone < 0 && !scene->GetTile(0, 2)) firstGone = f;
        if (firstGone >= 0 && scene->GetTile(8, 2) == nullptr && Empty() >= 9) lastGone = f;
    }
    ASSERT_GE(firstGone, 0);
    EXPECT_GT(firstGone, 3) << "the leftmost cell waits for the rocket";
    UntilBlastEnds();
    EXPECT_EQ(Empty(), 9);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Stock(CandyBoosterType::Lollipop), 2);
}

TEST_F(Game_Match3Boosters, RocketTimingHasNoEndlessWaits)
{
    const auto t = RocketBooster::LineTiming(8 * 1.28f, 0, 20, 9);
    EXPECT_GT(t.first, 0);
    EXPECT_NEAR(t.interval, 8 * 1.28f * 1.3f / 20 / 9, 1e-5f);
    // No rocket (nothing to explode on the line) and a line of one cell: no waits at all.
    for (const auto& none : {RocketBooster::LineTiming(10, 0, 0, 9), RocketBooster::LineTiming(0, 0, 20, 1)})
    {
        EXPECT_EQ(none.first, 0);
        EXPECT_EQ(none.interval, 0);
    }
}

// The column rocket runs from the bottom row up; a one-row board still ends its turn.
TEST_F(Game_Match3Boosters, ColumnRocketRunsFromTheBottomUp)
{
    Start(WithFarGoal(LevelFromRows(QuietRows(5, 7))));
    EXPECT_EQ(Use(CandyBoosterType::Switch, 2, 1), BoosterMode::TapResult::Used);
    bool bottomFirst = false;
    for (int f = 0; f < 120; ++f)
    {
        Frames(1);
        if (!scene->GetTile(2, 6))
        {
            bottomFirst = scene->GetTile(2, 0) != nullptr;
            break;
        }
    }
    EXPECT_TRUE(bottomFirst);
    UntilBlastEnds();
    EXPECT_EQ(Empty(), 7);
    ASSERT_TRUE(Settle());

    Start(WithFarGoal(LevelFromRows({"BGOPR"})));
    EXPECT_EQ(Use(CandyBoosterType::Switch, 2, 0), BoosterMode::TapResult::Used);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Empty(), 1);
}

TEST_F(Game_Match3Boosters, BombInACornerTakesTheOnBoardPartOfItsArea)
{
    Start(WithFarGoal(LevelFromRows(QuietRows(6, 6))));
    EXPECT_EQ(Use(CandyBoosterType::Bomb, 0, 0), BoosterMode::TapResult::Used);
    EXPECT_EQ(Empty(), 4) << "the on-board part of the 3 x 3 block";
    UntilBlastEnds();
    EXPECT_EQ(Empty(), 8) << "and 0.03 s later the rest of the on-board part of its area";
    ASSERT_TRUE(Settle());
}

// The colour bomb booster on a plain candy clears its colour; on a special it refuses and costs nothing.
TEST_F(Game_Match3Boosters, ColorBombBoosterClearsTheTappedColour)
{
    auto rows = QuietRows(6, 4);
    rows[0][0] = '3';
    Start(WithFarGoal(LevelFromRows(rows)));
    EXPECT_EQ(Use(CandyBoosterType::ColorBomb, 0, 0), BoosterMode::TapResult::Refused);
    EXPECT_EQ(Stock(CandyBoosterType::ColorBomb), 3);
    EXPECT_FALSE(scene->boosters.Armed());

    const int reds = [&]
    {
        int n = 0;
        for (const std::string& row : Picture())
            n += static_cast<int>(std::count(row.begin(), row.end(), 'R'));
        return n;
    }();
    // (4, 0) is red in the quiet pattern.
    ASSERT_EQ(Picture()[0][4], 'R');
    EXPECT_EQ(Use(CandyBoosterType::ColorBomb, 4, 0), BoosterMode::TapResult::Used);
    EXPECT_EQ(Stock(CandyBoosterType::ColorBomb), 2);
    ASSERT_TRUE(Settle(4));
    EXPECT_EQ(Count(CandyColor::Red), reds);
    EXPECT_EQ(Empty(), reds);
}

TEST_F(Game_Match3Boosters, MagicWandStrikesOneCellAfterItsSwing)
{
    Start(WithFarGoal(LevelFromRows(QuietRows(5, 5))));
    EXPECT_EQ(Use(CandyBoosterType::MagicWand, 3, 3), BoosterMode::TapResult::Used);
    Seconds(0.6);
    EXPECT_NE(scene->GetTile(3, 3), nullptr);
    EXPECT_FALSE(InputOpen()) << "the turn waits for the wand";
    Seconds(0.25);
    EXPECT_EQ(Empty(), 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Empty(), 1);
}

TEST_F(Game_Match3Boosters, BoardBoostersTurnThePieceIntoASpecial)
{
    const struct
    {
        CandyBoosterType type;
        TileKind kind;
    } cases[] = {{CandyBoosterType::BoardHorizontalBomb, TileKind::StripedCandy},
                 {CandyBoosterType::BoardVerticalBomb, TileKind::StripedCandy},
                 {CandyBoosterType::BoardRoundBomb, TileKind::WrappedCandy},
                 {CandyBoosterType::BoardColorBomb, TileKind::ColorBomb},
                 {CandyBoosterType::BoardFlyBomb, TileKind::FlyCandy}};
    for (const auto& c : cases)
    {
        Start(WithFarGoal(LevelFromRows(QuietRows(5, 5))));
        scene->boosters.EnableBoosterMode(c.type);
        EXPECT_EQ(scene->boosters.TapCell(2, 2), BoosterMode::TapResult::Used);
        const Tile* t = scene->GetTile(2, 2);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Kind(), c.kind);
        EXPECT_TRUE(t->generateByReward);
        EXPECT_EQ(Empty(), 0) << "nothing explodes";
    }
}

} // namespace
