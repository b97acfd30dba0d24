// The moves left: every change goes through one place and is told once, with the new count.
#include <gtest/gtest.h>

#include <vector>

#include "game/match3/model/LevelCounters.h"

namespace
{

using Pombrel::Game::Scenes::LevelCounters;

TEST(Game_Match3MovesLeft, EachChangeIsToldOnceAndSpendingStopsAtZero)
{
    LevelCounters counters;
    std::vector<int> heard;
    counters.moves.onChanged = [&heard](int left) { heard.push_back(left); };

    counters.moves.Set(3);
    counters.moves.Set(3); // no change, nothing told
    counters.moves.Spend();
    counters.moves.Spend(5); // more than is left
    counters.moves.Spend();  // nothing left to spend
    counters.moves.Add(4);
    EXPECT_EQ(heard, (std::vector<int>{3, 2, 0, 4}));
    EXPECT_EQ(counters.moves.Left(), 4);

    // A new board starts from nothing, and the listener hears that too.
    counters.ResetForBoard();
    EXPECT_EQ(counters.moves.Left(), 0);
    EXPECT_EQ(heard.back(), 0);
    counters.moves.Set(2);
    EXPECT_EQ(heard.back(), 2) << "the listener outlives the reset";
}

} // namespace
