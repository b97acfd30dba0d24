// Combos: which pairs make which combo, striped sweeps and colour bombs on the board, and turns whose special
// finds nothing to do still giving input back.
#include <gtest/gtest.h>

#include "game/match3/BoardFixture.h"
#include "game/match3/TurnFixture.h"
#include "game/match3/pieces/Blank.h"
#include "game/match3/pieces/ColorBombCombo.h"
#include "game/match3/pieces/ComboDetector.h"

using namespace Match3Test;

namespace
{

class Game_Match3Combos : public TurnFixture
{
protected:
    Tile* At(int x, int y) { return scene->GetTile(x, y); }
};

TEST_F(Game_Match3Combos, DetectorFollowsThePairTable)
{
    // 1 colour bomb, 2 fly, 3 horizontal striped, 4 vertical striped, 5 wrapped, R plain, _ empty (a blank).
    Start(LevelFromRows({"1123", "4535", "R2R_"}));
    Tile* blank = scene->board.blanks[static_cast<std::size_t>(scene->GetTileIndex(3, 2))].Get();
    struct Case
    {
        Tile* a;
        Tile* b;
        ComboKind kind;
        SwapPriority priority;
    };
    const Case cases[] = {
        {At(0, 0), At(1, 0), ComboKind::TwoColorBomb, SwapPriority::DoubleBoosterSwap},
        {At(1, 1), At(1, 0), ComboKind::ColorBombWithWrapped, SwapPriority::DoubleBoosterSwap},
        {At(1, 0), At(3, 0), ComboKind::ColorBombWithStriped, SwapPriority::DoubleBoosterSwap},
        {At(2, 0), At(0, 0), ComboKind::ColorBombWithFly, SwapPriority::DoubleBoosterSwap},
        {At(0, 2), At(0, 0), ComboKind::ColorBombWithCandy, SwapPriority::SingleBoosterSwap},
        {At(0, 0), blank, ComboKind::ColorBombWithCandy, SwapPriority::SingleBoosterSwap},
        {At(3, 0), At(1, 1), ComboKind::WrappedWithStriped, SwapPriority::DoubleBoosterSwap},
        {At(1, 1), At(3, 0), ComboKind::WrappedWithStriped, SwapPriority::DoubleBoosterSwap},
        {At(2, 0), At(3, 0), ComboKind::FlyWithStriped, SwapPriority::DoubleBoosterSwap},
        {At(1, 2), At(1, 1), ComboKind::FlyWithWrapped, SwapPriority::DoubleBoosterSwap},
        {At(1, 1), At(0, 2), ComboKind::Wrapped, SwapPriority::SingleBoosterSwap},
        {At(1, 1), At(3, 1), ComboKind::Wrapped, SwapPriority::DoubleBoosterSwap},
        {At(3, 0), At(2, 2), ComboKind::Striped, SwapPriority::SingleBoosterSwap},
        {At(3, 0), At(0, 1), ComboKind::Striped, SwapPriority::DoubleBoosterSwap},
        {nullptr, At(0, 1), ComboKind::Striped, SwapPriority::SingleBoosterSwap},
        {At(2, 0), At(1, 2), ComboKind::DoubleFly, SwapPriority::DoubleBoosterSwap},
        {At(2, 0), At(0, 2), ComboKind::Fly, SwapPriority::SingleBoosterSwap},
        {At(0, 2), At(2, 2), ComboKind::None, SwapPriority::NormalSwap},
    };
    for (const Case& c : cases)
    {
        SwapPriority p = SwapPriority::NormalSwap;
        EXPECT_EQ(ComboDetector::Classify(c.a, c.b, p), c.kind) << static_cast<int>(c.kind);
        EXPECT_EQ(p, c.priority) << static_cast<int>(c.kind);
    }
    // Every pair of the table but a plain one becomes a combo object bound to the two pieces.
    for (const Case& c : cases)
    {
        SwapPriority p = SwapPriority::NormalSwap;
        const auto combo = scene->matches.comboDetector.GetCombo(c.a, c.b, p);
        EXPECT_EQ(combo != nullptr, c.kind != ComboKind::None) << static_cast<int>(c.kind);
        if (combo)
        {
            EXPECT_EQ(combo->tileA.Get(), c.a);
        }
    }
}

// The lightning's visiting order: every order of the board as likely, and the same for the same seed.
TEST_F(Game_Match3Combos, ListRandomShufflesEvenlyFromTheBoardsRandomNumbers)
{
    Pombrel::Core::BoardRandom random(5);
    EXPECT_EQ(ColorBombCombo::ListRandom(std::vector<int>{7}, random), std::vector<int>{7});
    std::map<std::vector<int>, int> orders;
    for (int run = 0; run < 60000; ++run)
        ++orders[ColorBombCombo::ListRandom(std::vector<int>{1, 2, 3}, random)];
    ASSERT_EQ(orders.size(), 6u) << "every element can end up last";
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, 10000, 400) << order[0] << order[1] << order[2];
    Pombrel::Core::BoardRandom a(9), b(9);
    EXPECT_EQ(ColorBombCombo::ListRandom(std::vector<int>{1, 2, 3, 4, 5}, a),
              ColorBombCombo::ListRandom(std::vector<int>{1, 2, 3, 4, 5}, b));
}

// A horizontal striped candy in the middle of a row of nine: its own cell, then pairs outwards every 0.03 s.
TEST_F(Game_Match3Combos, TappedStripedCandySweepsItsRowOutwards)
{
    Start(WithFarGoal(LevelFromRows({"BGBG3GBGB", "GBGBRBGBG"})));
    Tap(4, 0);
    EXPECT_EQ(scene->counters.movesUsed, 1);
    EXPECT_EQ(Picture()[0], "BGBG.GBGB") << "the centre goes at once";
    Frames(2);
    EXPECT_EQ(Picture()[0], "BGB...BGB");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count(CandyColor::Blue) + Count(CandyColor::Green), 8);
    EXPECT_TRUE(Played("LineVerticalHorizontal"));
}

// The red candy swapped with a colour bomb takes every red, and the bomb's own cell is filled by the fall.
TEST_F(Game_Match3Combos, ColorBombTakesThePartnersColourAndLeavesNoHole)
{
    Start(WithFarGoal(LevelFromRows({"GBYG", "1RGB", "BGRB"})));
    Drag(0, 1, 1, 1);
    Seconds(0.5);
    EXPECT_TRUE(scene->GetFlag(CandyGameScene::Flag::ExplodeColorBombWithBomb));
    EXPECT_FALSE(InputOpen());
    ASSERT_TRUE(Settle(4));
    EXPECT_EQ(Count(CandyColor::Red), 2);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"...G", "GBYB", "BGGB"}));
    EXPECT_TRUE(PiecesOnTheirCells());
    EXPECT_TRUE(Played("rainbowzha"));
}

// However a turn ends, the board settles and input comes back.
TEST_F(Game_Match3Combos, TurnsWhoseSpecialFindsNothingStillEnd)
{
    // A striped candy alone in its row.
    Start(WithFarGoal(LevelFromRows({"_3_"})));
    Tap(1, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(scene->counters.movesUsed, 1);
    EXPECT_EQ(Picture()[0], "...");

    // A colour bomb moved into an empty cell on a board without candies: its explosion is empty.
    Start(WithFarGoal(LevelFromRows({"1_"})));
    Drag(0, 0, 1, 0);
    ASSERT_TRUE(Settle(4));
    EXPECT_EQ(scene->counters.movesUsed, 1);
    EXPECT_EQ(scene->GetTile(0, 0), nullptr);
    EXPECT_EQ(scene->GetTile(1, 0), nullptr);
}

} // namespace
