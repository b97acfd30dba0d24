// Directions, random picks, subsets, combinations and permutations.
#include "game/core/CUtility.h"
#include "game/core/PermutationAndCombination.h"
#include "game/core/QDTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

using Quindle::Direction;
using Quindle::QDTool;
using Quindle::CUtility::Math;
using V = engine::Vector2;

TEST(Game_CUtility, DirectionBands)
{
    struct Case
    {
        V to;
        Direction dir;
    };
    const Case cases[] = {
        {{1, 0}, Direction::Right},
        {{1, 0.3f}, Direction::Right},
        {{1, 1}, Direction::UpRight},
        {{0, 1}, Direction::Up},
        {{-1, 1.1f}, Direction::UpLeft},
        {{-1, 0.9f}, Direction::UpLeft},
        {{-1, 0.5f}, Direction::UpLeft},
        {{-1, 0.3f}, Direction::Left},
        {{-1, 0}, Direction::Left},
        {{-1, -0.3f}, Direction::Left},
        {{-1, -0.5f}, Direction::DownLeft},
        {{-1, -1.1f}, Direction::DownLeft},
        {{0, -1}, Direction::Down},
        {{1, -1}, Direction::DownRight},
        {{1, -0.3f}, Direction::Right},
        // Eight bands of 45 degrees each around the whole circle: 145 degrees is up-left, not left.
        {{-0.8192f, 0.5736f}, Direction::UpLeft},
        {{-0.8192f, -0.5736f}, Direction::DownLeft},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Math::GetDirection({0, 0}, c.to), c.dir) << c.to.x << "," << c.to.y;
    EXPECT_EQ(Math::GetDirection({5, 5}, {6, 6}), Direction::UpRight) << "relative to the start point";
    // Degrees counted from the positive x axis: 180 - 26.57 = 153.43. Below the axis the result is
    // negative, so straight down is -90 and not 270.
    EXPECT_NEAR(Math::Angle({0, 0}, {-1, 0.5f}), 153.43f, 0.01f);
    EXPECT_NEAR(Math::Angle({0, 0}, {0, -2}), -90.0f, 1e-4f);
}

TEST(Game_CUtility, RandomPicksStayInTheList)
{
    // A fixed seed makes the counts below the same on every run.
    engine::Random::InitState(11);
    // An empty list yields the element type's default value instead of failing.
    EXPECT_EQ(Math::RandomFromList(std::vector<int>{}), 0);
    EXPECT_EQ(Math::RandomFromList(std::vector<std::string>{}), "");
    EXPECT_EQ(Math::RandomFromList(std::vector<int>{42}), 42);
    const std::vector<int> pool = {1, 2, 3, 4};
    // Five slots let the values 1 to 4 serve as indices; slot 0 stays unused.
    std::array<int, 5> seen{};
    for (int i = 0; i < 400; ++i)
        ++seen[static_cast<std::size_t>(Math::RandomFromList(pool))];
    // 400 picks among four values average 100 each, so 50 leaves room for chance but catches a
    // value at either end that is never picked.
    for (int v = 1; v <= 4; ++v)
        EXPECT_GT(seen[static_cast<std::size_t>(v)], 50) << v;

    std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
    Math::ShuffleList(list);
    // Sorting a copy shows that the shuffle only reorders: nothing is lost or doubled.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> empty;
    Math::ShuffleList(empty);

    // Each of the six orders of three comes up about as often (a swap with any position favours some).
    std::map<std::vector<int>, int> orders;
    // 60000 runs over six orders give 10000 each, with a standard deviation near 91, so 400 is a
    // wide margin. Swapping with any position has 27 equal paths, giving an order 4/27 or 5/27 of
    // the runs, about 8889 or 11111, and would fail.
    for (int run = 0; run < 60000; ++run)
    {
        std::vector<int> three = {1, 2, 3};
        Math::ShuffleList(three);
        ++orders[three];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, 10000, 400) << order[0] << order[1] << order[2];
}

TEST(Game_QDTool, RandomObjects)
{
    engine::Random::InitState(3);
    std::vector<int> list = {10, 20, 30, 40, 50};
    // Picks are taken out of the list itself, so five elements become three and no element can be
    // picked twice.
    const std::vector<int> picked = QDTool::GetRandomObjects(list, 2);
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(list.size(), 3u) << "the chosen elements leave the list";
    for (const int p : picked)
        EXPECT_EQ(std::count(list.begin(), list.end(), p), 0);
    EXPECT_NE(picked[0], picked[1]);

    std::vector<int> small = {1, 2, 3};
    // When the count reaches or exceeds the size, all elements come back in their own order, with
    // nothing shuffled or removed. A negative count gives an empty result.
    EXPECT_EQ(QDTool::GetRandomObjects(small, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(QDTool::GetRandomObjects(small, 7), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(small.size(), 3u) << "asking for all leaves the list alone";
    EXPECT_TRUE(QDTool::GetRandomObjects(small, -1).empty());

    // A const array cannot shrink, so here the picks must leave the source untouched.
    const std::array<int, 4> array = {1, 2, 3, 4};
    EXPECT_EQ(QDTool::GetRandomObjects(array, 2).size(), 2u);
    EXPECT_EQ(array, (std::array<int, 4>{1, 2, 3, 4}));

    int a = 1, b = 2;
    QDTool::Swap(a, b);
    // Checks both values at once: 2 * 10 + 1 = 21.
    EXPECT_EQ(a * 10 + b, 21);
}

TEST(Game_PermutationAndCombination, CombinationsAndOrderings)
{
    using P = Quindle::PermutationAndCombination<char>;
    using A = P::Arrays;
    const std::vector<char> abc = {'a', 'b', 'c'};
    // The comparison includes the order of the results, so that order is part of what callers can
    // rely on: the first element is left out first, then the second, then the third.
    EXPECT_EQ(P::GetCombination(abc, 2), (A{{'b', 'c'}, {'a', 'c'}, {'a', 'b'}}));
    EXPECT_EQ(P::GetCombination(abc, 3), (A{{'a', 'b', 'c'}}));
    EXPECT_EQ(P::GetCombination(abc, 1), (A{{'c'}, {'b'}, {'a'}}));
    // Asking for more elements than there are, or for none, gives no value rather than an empty
    // list.
    EXPECT_FALSE(P::GetCombination(abc, 4).has_value());
    EXPECT_FALSE(P::GetCombination(abc, 0).has_value());

    // Not alphabetical at the end: swapping the first and last elements of abc gives cba, and cab
    // follows from it.
    EXPECT_EQ(P::GetPermutation(abc), (A{{'a', 'b', 'c'},
                                         {'a', 'c', 'b'},
                                         {'b', 'a', 'c'},
                                         {'b', 'c', 'a'},
                                         {'c', 'b', 'a'},
                                         {'c', 'a', 'b'}}));
    // Both bounds are inclusive indices. Here only places 1 and 2 are permuted and 'a' stays put;
    // an end of 3 lies past the last index, 2, and is refused.
    EXPECT_EQ(P::GetPermutation(abc, 1, 2), (A{{'a', 'b', 'c'}, {'a', 'c', 'b'}}));
    EXPECT_FALSE(P::GetPermutation(abc, -1, 2).has_value());
    EXPECT_FALSE(P::GetPermutation(abc, 0, 3).has_value());
    // Goes through the pairs in GetCombination's order and gives both orderings of each: 3 * 2 =
    // 6.
    EXPECT_EQ(P::GetPermutation(abc, 2),
              (A{{'b', 'c'}, {'c', 'b'}, {'a', 'c'}, {'c', 'a'}, {'a', 'b'}, {'b', 'a'}}));
    EXPECT_FALSE(P::GetPermutation(abc, 4).has_value());

    // The worker restores the array it permutes.
    std::vector<char> work = abc;
    // This overload adds its results to the given list and works in the caller's array, so each
    // swap has to be undone before it returns.
    A list;
    P::GetPermutation(list, work, 0, 2);
    EXPECT_EQ(work, abc);
    EXPECT_EQ(list.size(), 6u);
}
