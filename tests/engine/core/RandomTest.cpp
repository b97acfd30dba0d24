// The shared seeded generator and the generator objects: determinism, bounds and spread.
#include "engine/core/Random.h"
#include "engine/core/SystemRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace
{

using engine::Random;

// Reseeds the shared generator, then records 50 rounds of eight floats, 400 in all, mixing
// integer, float, circle, sphere and unit draws. Comparing two such lists compares the kinds of
// draw and their order in one go.
std::vector<float> Draws(int seed)
{
    Random::InitState(seed);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i)
    {
        // Integers below 1000 are exact as float, so the cast loses nothing that the comparison
        // needs.
        out.push_back(static_cast<float>(Random::Range(0, 1000)));
        out.push_back(Random::Range(-5.0f, 5.0f));
        const auto c = Random::InsideUnitCircle();
        const auto s = Random::OnUnitSphere();
        // A braced list is evaluated left to right, and c and s are drawn beforehand, so the order
        // of draws is the same on each compiler.
        out.insert(out.end(), {c.x, c.y, s.x, s.y, s.z, Random::Value()});
    }
    return out;
}

TEST(Engine_Random, SameSeedSameDraws)
{
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
    // Zero and a negative seed are the edge cases: clamping negatives to 0 would make these two
    // lists equal.
    EXPECT_NE(Draws(0), Draws(-1));
}

// A part's own stream follows from the seed and its name only, not from what was drawn before it.
TEST(Engine_Random, StreamSeedsFollowTheSeedAlone)
{
    Random::InitState(5);
    const std::uint32_t a = Random::StreamSeed(1), b = Random::StreamSeed(2);
    EXPECT_NE(a, b);
    Random::InitState(5);
    // These draws move the generator on. If StreamSeed read the current state instead of the seed,
    // the two values below would differ from a and b.
    for (int i = 0; i < 10; ++i)
        Random::NextUInt();
    EXPECT_EQ(Random::StreamSeed(1), a);
    EXPECT_EQ(Random::StreamSeed(2), b);
    Random::InitState(6);
    EXPECT_NE(Random::StreamSeed(1), a);
}

TEST(Engine_Random, IntegerRanges)
{
    Random::InitState(7);
    struct Case
    {
        int min, max, low, high; // expected results lie in [low, high]
    };
    // The first bound is included and the second is not, also when they are reversed: {10, 0}
    // gives 1 to 10. Equal bounds give that bound. The INT_MIN to INT_MAX span is 2^32 - 1, which
    // does not fit an int, so a signed subtraction would overflow.
    for (const Case c :
         {Case{0, 10, 0, 9}, Case{-5, 5, -5, 4}, Case{5, 5, 5, 5}, Case{10, 0, 1, 10},
          Case{INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1}, Case{INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1}})
        for (int i = 0; i < 2000; ++i)
        {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.low) << c.min << ".." << c.max;
            ASSERT_LE(v, c.high) << c.min << ".." << c.max;
        }

    // Every value of a small range comes up about equally often.
    std::vector<int> counts(6);
    // 60000 draws over six values expect 10000 each with a standard deviation near 91, so 600 is a
    // wide margin, and the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 60000; ++i)
        ++counts[Random::Range(0, 6)];
    for (int n : counts)
        EXPECT_NEAR(n, 10000, 600);
}

TEST(Engine_Random, FloatsAndVectors)
{
    Random::InitState(11);
    double valueSum = 0;
    int innerHalf = 0;
    float sphereSum[3] = {0, 0, 0};
    constexpr int kDraws = 40000;
    for (int i = 0; i < kDraws; ++i)
    {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        // Exactly 1 is allowed here, unlike SystemRandom::NextDouble, which has to stay below it.
        ASSERT_LE(v, 1.0f);
        valueSum += v;
        const float r = Random::Range(2.0f, 3.0f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 3.0f);
        const float swapped = Random::Range(3.0f, 2.0f);
        ASSERT_GE(swapped, 2.0f);
        ASSERT_LE(swapped, 3.0f);

        const auto c = Random::InsideUnitCircle();
        ASSERT_LE(c.SqrMagnitude(), 1.0f + 1e-5f);
        // Choosing the radius evenly, without a square root, would put about half of the points in
        // here.
        if (c.Magnitude() < 0.5f) ++innerHalf;
        const auto s = Random::OnUnitSphere();
        ASSERT_NEAR(s.Magnitude(), 1.0f, 1e-4f);
        sphereSum[0] += s.x;
        sphereSum[1] += s.y;
        sphereSum[2] += s.z;
    }
    // The mean of 40000 even draws has a standard deviation near 0.0015, so 0.01 catches a bias
    // and not ordinary noise.
    EXPECT_NEAR(valueSum / kDraws, 0.5, 0.01);
    // Even over the disc's area: the inner half radius holds a quarter of the points.
    EXPECT_NEAR(innerHalf / double(kDraws), 0.25, 0.01);
    // Evenly spread directions cancel out on each axis. A lean towards one side of the sphere
    // would show up as a mean away from 0.
    for (float sum : sphereSum)
        EXPECT_NEAR(sum / kDraws, 0.0, 0.02);
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(Engine_SystemRandom, OwnSequenceAndBounds)
{
    engine::SystemRandom a(123), b(123), c(124);
    std::vector<int> fromA, fromB, fromC;
    for (int i = 0; i < 20; ++i)
    {
        fromA.push_back(a.Next());
        Random::Range(0, 100); // the shared generator does not disturb an object's sequence
        fromB.push_back(b.Next());
        fromC.push_back(c.Next());
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromC);

    engine::SystemRandom r(5);
    std::vector<int> seen(7);
    for (int i = 0; i < 20000; ++i)
    {
        const int any = r.Next();
        ASSERT_GE(any, 0);
        ASSERT_LT(any, INT_MAX);
        const int below = r.Next(7);
        ASSERT_GE(below, 0);
        ASSERT_LT(below, 7);
        ++seen[below];
        const int between = r.Next(-3, 3);
        ASSERT_GE(between, -3);
        ASSERT_LT(between, 3);
        // The width of this range does not fit an int. The lower bound needs no check, since no
        // int is below INT_MIN.
        const int wide = r.Next(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
        const double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    // 20000 draws over seven values expect about 2857 each, so 2500 leaves room for chance but not
    // for a neglected value.
    for (int n : seen)
        EXPECT_GT(n, 2500);
    // Bounds that leave no range give a fixed answer: 0 for a single bound of zero or less, and
    // the first bound for an equal or reversed pair. Random::Range differs here, as it draws from
    // a reversed pair.
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_EQ(r.Next(-4), 0);
    EXPECT_EQ(r.Next(9, 9), 9);
    EXPECT_EQ(r.Next(9, 2), 9);
}

} // namespace
