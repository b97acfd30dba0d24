// Weighted random choice of colours and generator types over many draws.
#include <gtest/gtest.h>

#include "game/match3/model/WeightedGeneratorType.h"

using namespace Pombrel::Game::Common;
using Pombrel::Core::BoardRandom;

namespace
{

// Checks the weighted pick by drawing from small lists and comparing what comes out with what the
// weights promise. Each test builds a list from parallel entries and weights, then passes it with
// a fixed-seed BoardRandom to the list class, which hands back a pointer into that same list or
// null. The edge cases are zero weights, an empty list, a weight list of the wrong length and
// lookups on a null list.
TEST(Game_Match3WeightedChoice, WeightsSetTheShareOfEachEntry)
{
    BoardRandom random(11);
    const auto list = WeightedCandyColor::CreateWeightedCandyColors(
        {CandyColor::Red, CandyColor::Blue, CandyColor::Green}, {1, 3, 6});
    int counts[3] = {};
    const int draws = 20000;
    for (int i = 0; i < draws; ++i)
    {
        const WeightedCandyColor* pick = WeightedColorList::Random(list, random);
        ASSERT_NE(pick, nullptr);
        // The pick points into the list's own storage, so subtracting data() gives the index of
        // the entry. This works only while the vector is alive and not resized.
        ++counts[pick - list.data()];
    }
    // The weights add up to 10, so weight 1 means a share of 0.1, or about 2000 of the 20000
    // draws. The tolerance of 0.015 allows 300 draws either way, more than four standard
    // deviations even for the 0.6 share.
    EXPECT_NEAR(counts[0] / double(draws), 0.1, 0.015);
    EXPECT_NEAR(counts[1] / double(draws), 0.3, 0.015);
    EXPECT_NEAR(counts[2] / double(draws), 0.6, 0.015);
}

TEST(Game_Match3WeightedChoice, ZeroWeightsAreNeverPickedButTheZeroDrawPicksTheFirst)
{
    BoardRandom random(3);
    const auto list = WeightedGeneratorType::CreateWeightedGeneratorType(
        {GeneratorType::Red, GeneratorType::Blue, GeneratorType::Fly}, {0, 0, 5});
    for (int i = 0; i < 5000; ++i)
        EXPECT_EQ(WeightedGeneratorList::Random(list, random)->type, GeneratorType::Fly);
    // All weights zero: the draw is exactly 0, which stops at the first entry.
    const auto zero =
        WeightedGeneratorType::CreateWeightedGeneratorType({GeneratorType::Red, GeneratorType::Blue}, {0, 0});
    EXPECT_EQ(WeightedGeneratorList::Random(zero, random)->type, GeneratorType::Red);
    EXPECT_EQ(WeightedGeneratorList::Random(std::vector<WeightedGeneratorType>{}, random), nullptr);
}

TEST(Game_Match3WeightedChoice, WeightListOfAnotherLengthIsIgnored)
{
    // Two weights for three colours: the 9 and the 1 are dropped altogether rather than given to
    // the first two entries, and every entry weighs 1.
    const auto list = WeightedCandyColor::CreateWeightedCandyColors(
        {CandyColor::Red, CandyColor::Blue, CandyColor::Green}, {9, 1});
    for (const auto& e : list)
        EXPECT_EQ(e.weight, 1.0f);
    BoardRandom random(5);
    int counts[3] = {};
    for (int i = 0; i < 9000; ++i)
        ++counts[WeightedColorList::Random(list, random) - list.data()];
    for (int c : counts)
        EXPECT_NEAR(c / 9000.0, 1 / 3.0, 0.02);
}

TEST(Game_Match3WeightedChoice, SearchAndContain)
{
    const auto list =
        WeightedGeneratorType::CreateWeightedGeneratorType({GeneratorType::Gold, GeneratorType::Vase}, {});
    EXPECT_TRUE(WeightedGeneratorList::ContainGeneratorType(&list, GeneratorType::Vase));
    EXPECT_FALSE(WeightedGeneratorList::ContainGeneratorType(&list, GeneratorType::Red));
    EXPECT_EQ(WeightedGeneratorList::Search(&list, GeneratorType::Red), nullptr);
    // The result is the address of the list's own element, not of a copy.
    EXPECT_EQ(WeightedGeneratorList::Search(&list, GeneratorType::Gold), &list[0]);
    EXPECT_FALSE(WeightedGeneratorList::ContainGeneratorType(nullptr, GeneratorType::Gold));
    const auto colors = WeightedCandyColor::CreateWeightedCandyColors({CandyColor::Red}, {2});
    EXPECT_EQ(WeightedColorList::Search(&colors, CandyColor::Blue), nullptr);
    EXPECT_TRUE(WeightedColorList::ContainColor(&colors, CandyColor::Red));
    EXPECT_FALSE(WeightedColorList::ContainColor(nullptr, CandyColor::Red));
}

} // namespace
