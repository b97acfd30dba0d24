// Key-frame curves: Hermite pieces, held ends, steps and key order.
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/AnimationCurve.h"

using namespace engine;

TEST(Engine_AnimationCurve, LinearAndEaseInOutShapes)
{
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(line.Evaluate(1.5f), 3.0f, 1e-6f);

    // Flat tangents: the smoothstep curve 3s^2 - 2s^3.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    for (float s : {0.1f, 0.25f, 0.5f, 0.8f})
        EXPECT_NEAR(ease.Evaluate(s), 3 * s * s - 2 * s * s * s, 1e-6f) << s;
}

TEST(Engine_AnimationCurve, TangentsShapeTheSegment)
{
    // Hermite from (0, 0) slope 2 to (1, 1) slope 0: h10 * 2 + h01.
    const AnimationCurve c{Keyframe{0, 0, 0, 2}, Keyframe{1, 1, 0, 0}};
    const float s = 0.25f;
    const float expected = (s * s * s - 2 * s * s + s) * 2 + (-2 * s * s * s + 3 * s * s);
    EXPECT_NEAR(c.Evaluate(s), expected, 1e-6f);
    // Tangents are per second: a segment twice as long bends twice as much at the same fraction.
    const AnimationCurve wide{Keyframe{0, 0, 0, 2}, Keyframe{2, 1, 0, 0}};
    EXPECT_NEAR(wide.Evaluate(0.5f), (s * s * s - 2 * s * s + s) * 4 + (-2 * s * s * s + 3 * s * s), 1e-6f);
}

TEST(Engine_AnimationCurve, HoldsEndsStepsAndSortsKeys)
{
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve c{Keyframe{1, 5}, Keyframe{0, 2, 0, inf}, Keyframe{2, 9}};
    ASSERT_EQ(c.Length(), 3);
    EXPECT_EQ(c.Keys()[0].time, 0.0f);
    EXPECT_EQ(c.Evaluate(-3), 2.0f);
    EXPECT_EQ(c.Evaluate(7), 9.0f);
    EXPECT_EQ(c.Evaluate(0.7f), 2.0f); // infinite out tangent: a step
    EXPECT_EQ(c.EndTime(), 2.0f);
    EXPECT_EQ(c.AddKey(1, 0), -1); // one key per time
    EXPECT_EQ(c.AddKey(1.5f, 0), 2);
    EXPECT_EQ(AnimationCurve{}.Evaluate(0.5f), 0.0f);
    const AnimationCurve single{Keyframe{0.3f, 4}};
    EXPECT_EQ(single.Evaluate(10), 4.0f);
}
