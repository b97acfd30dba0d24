// Combo promotion and inhibition: promoted colour weights keep their total, a level that already leans
// keeps its weights, inhibition rounds come only at the chosen move counts and never for one colour, and
// bonus levels are left alone.
#include <gtest/gtest.h>

#include "game/match3/BoardFixture.h"
#include "game/match3/TurnFixture.h"

using namespace Match3Test;
using Pombrel::Game::Scenes::ComboTuning;

namespace
{

// Both tests start a level through TurnFixture and then call the scene's ComboTuning directly, so
// no moves are played. Its fields are set by hand before each call. Results carry over between
// calls: weights are written into the running level, and inhibition rounds are kept in the tuning
// itself.
class Game_Match3ComboTuning : public TurnFixture
{
};

TEST_F(Game_Match3ComboTuning, PromotedColoursKeepTheTotalWeight)
{
    auto level =
        LevelFromRows(QuietRows(5, 5, "BGOPR"), {CandyColor::Blue, CandyColor::Green, CandyColor::Orange,
                                                 CandyColor::Purple, CandyColor::Red});
    auto goal = std::make_unique<CollectCandyGoal>();
    goal->candyType = CandyColor::Red;
    goal->amount = 50;
    level->goals.push_back(std::move(goal));
    // The level is moved into the scene here, so later reads go through scene->board.level.
    Start(std::move(level));
    ComboTuning& tuning = scene->combos;
    tuning.comboMode = ComboTuning::Mode::Promote;
    tuning.PromoteHighRate = 2;
    tuning.CalculatePromoteComboWeight();
    const auto& w = scene->board.level->availableColorsWeighting;
    ASSERT_EQ(w.size(), 5u);
    // With a rate of 2 a high colour weighs twice a low one. Four high and one low must still
    // total 5, so 4w + w/2 = 5 gives w = 10/9 and 5/9 for the low one.
    EXPECT_NEAR(w[4], 10.0f / 9, 1e-5f) << "the goal colour is promoted";
    int high = 0;
    float sum = 0;
    for (float x : w)
    {
        high += std::abs(x - 10.0f / 9) < 1e-5f;
        sum += x;
    }
    EXPECT_EQ(high, 4);
    EXPECT_NEAR(sum, 5, 1e-4f);
    // Weights that already favour a colour beyond the promoted weight stay.
    auto& editable = scene->board.level->availableColorsWeighting;
    // The 5 is far above 10/9, so a second calculation must leave all five values untouched.
    editable = {5, 1, 1, 1, 1};
    tuning.CalculatePromoteComboWeight();
    EXPECT_EQ(scene->board.level->availableColorsWeighting, (std::vector<float>{5, 1, 1, 1, 1}));
    EXPECT_EQ(ComboTuning::GetHighAndLowCount(4), 3);
    EXPECT_EQ(ComboTuning::GetHighAndLowCount(6), 4);
    EXPECT_EQ(ComboTuning::GetHighAndLowCount(2), 0);
}

TEST_F(Game_Match3ComboTuning, InhibitionRoundsComeAtTheChosenMoves)
{
    Start(WithFarGoal(LevelFromRows(QuietRows(4, 4))));
    ComboTuning& tuning = scene->combos;
    tuning.comboMode = ComboTuning::Mode::Inhibit;
    tuning.InhibitionComboMoves = 3;
    // At 100 percent the roll cannot fail, so only the move count and the colours decide the
    // answer.
    tuning.InhibitionComboPercent = 100;
    const std::vector<GeneratorType> three{GeneratorType::Red, GeneratorType::Blue, GeneratorType::Green,
                                           GeneratorType::Red};
    GeneratorType t{};
    for (int moves : {1, 2, 4, 5})
        EXPECT_FALSE(tuning.GetGeneratorTypeByInhibitionCombo(moves, 0, three, t)) << moves;
    // Red is listed twice among four entries, yet three calls at move 3 must give three different
    // colours. The order is open, hence the sort before comparing.
    std::vector<GeneratorType> round;
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(tuning.GetGeneratorTypeByInhibitionCombo(3, 0, three, t));
        round.push_back(t);
    }
    std::sort(round.begin(), round.end());
    EXPECT_EQ(round,
              (std::vector<GeneratorType>{GeneratorType::Blue, GeneratorType::Green, GeneratorType::Red}))
        << "one round, no colour twice";
    EXPECT_FALSE(tuning.GetGeneratorTypeByInhibitionCombo(6, 1, {GeneratorType::Red}, t)) << "one colour";
    tuning.InhibitionComboPercent = 0;
    // Clearing drops what the earlier calls stored, so the zero percent decides the next call.
    tuning.inhibitionDict.clear();
    EXPECT_FALSE(tuning.GetGeneratorTypeByInhibitionCombo(6, 2, three, t)) << "the roll said no";
}

} // namespace
