// Jumps, shakes, punches and paths: the bounds of their motion and where they end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenVibration.h"

using namespace engine;

namespace
{

// Bounds the motion of jumps, shakes, punches and paths by looking at each value written, not just
// the last. Get and Set tie a tween to p, and Set also appends to trace, which the tests scan
// after Run. p has to hold the start value before the tween first updates. Other tests call
// TweenVibration and TweenPath directly, without the manager, to look at raw offsets and points.
class Engine_TweenMotion : public ::testing::Test
{
protected:
    TweenManager tweens;
    Vector3 p;
    std::vector<Vector3> trace;

    TweenManager::Getter<Vector3> Get()
    {
        return [this] { return p; };
    }
    // One entry per write, so with one write per update trace[i] is the value after i + 1 steps.
    TweenManager::Setter<Vector3> Set()
    {
        return [this](Vector3 v)
        {
            p = v;
            trace.push_back(v);
        };
    }
    void Run(int frames, float dt)
    {
        for (int i = 0; i < frames; ++i)
            tweens.Update(dt, dt);
    }
};

} // namespace

TEST_F(Engine_TweenMotion, JumpRisesByItsPowerOverEachJumpAndLands)
{
    p = {0, 1, 0};
    // Two jumps share 1 s, so each takes 0.5 s and peaks in its middle.
    tweens.Jump(Get(), Set(), Vector3{4, 1, 0}, 2, 2, 1).SetEase(Ease::Linear);
    // Ten steps more than 1 s needs, so that rounding in the summed steps can't leave the tween
    // unfinished.
    Run(1010, 0.001f);
    ASSERT_FALSE(trace.empty());
    float top = -1e9f;
    for (const Vector3& v : trace)
        top = std::max(top, v.y);
    EXPECT_NEAR(top, 3, 1e-3f); // start height + power
    EXPECT_LE(top, 3 + 1e-5f);
    // Half-way the first jump has landed and the second begins; a quarter in, the first is at its top.
    EXPECT_NEAR(trace[249].y, 3, 1e-3f);
    // Entry 499 follows 500 steps, which is 0.5 s: y is back at 1 between the jumps and x has
    // covered half of 4.
    EXPECT_NEAR(trace[499].y, 1, 1e-3f);
    EXPECT_NEAR(trace[499].x, 2, 1e-3f);
    // Exact, because the last write has to be the end value itself and not a sum that comes close
    // to it.
    EXPECT_EQ(p, (Vector3{4, 1, 0}));
}

TEST_F(Engine_TweenMotion, JumpBetweenHeightsStaysUnderTheHigherEndPlusPower)
{
    p = {0, 0, 0};
    tweens.Jump(Get(), Set(), Vector3{0, 3, 0}, 1, 1, 1).SetEase(Ease::Linear);
    Run(110, 0.01f);
    // The bound is the higher end, 3, plus the power, 1; adding a full arc on top of a straight
    // climb must not push y beyond it.
    for (const Vector3& v : trace)
        EXPECT_LE(v.y, 4 + 1e-5f);
    EXPECT_EQ(p.y, 3);
}

TEST_F(Engine_TweenMotion, ShakeStaysWithinStrengthAndReturns)
{
    // A fixed seed makes the random shake the same in each run.
    tweens.SetRandomSeed(7);
    p = {5, 5, 5};
    const Vector3 strength{3, 1, 0};
    tweens.Shake(Get(), Set(), 2, strength, 12, 14, true, true);
    Run(210, 0.01f);
    float reach = 0;
    for (const Vector3& v : trace)
    {
        EXPECT_LE(std::fabs(v.x - 5), strength.x + 1e-4f);
        EXPECT_LE(std::fabs(v.y - 5), strength.y + 1e-4f);
        // The strength along z is 0, so the offset there has to be exactly nothing.
        EXPECT_EQ(v.z, 5);
        reach = std::max(reach, std::fabs(v.x - 5));
    }
    // Half of the x strength; without this lower limit a shake that stayed still would pass the
    // bounds above.
    EXPECT_GT(reach, 1.5f); // it does shake
    EXPECT_EQ(p, (Vector3{5, 5, 5}));
}

TEST_F(Engine_TweenMotion, ShakeOffsetsFadeOutAndKeepToTheirAxes)
{
    std::minstd_rand random(3);
    // A rotation shake about z only: the other axes never move.
    const auto about = TweenVibration::Shake(1, Vector3{0, 0, 10}, 5, 180, false, false, random);
    ASSERT_EQ(about.size(), 7u); // start, five shakes, end
    float largest = 0;
    for (const Vector3& o : about)
    {
        EXPECT_EQ(o.x, 0);
        EXPECT_EQ(o.y, 0);
        EXPECT_LE(std::fabs(o.z), 10 + 1e-4f);
        largest = std::max(largest, std::fabs(o.z));
    }
    EXPECT_GT(largest, 0);

    const auto fading = TweenVibration::Shake(1, Vector3{1, 1, 0}, 10, 90, true, true, random);
    // Leaves out the first and last offsets, which are the start and the end and not shakes.
    for (std::size_t i = 1; i + 1 < fading.size(); ++i)
    {
        // The limit falls in even steps. With 12 offsets it is 11/11 for the first shake and 2/11
        // for the tenth.
        const float allowed = static_cast<float>(fading.size() - i) / static_cast<float>(fading.size() - 1);
        // The strength {1, 1, 0} has a length of the square root of 2, which is the reach before
        // fading.
        EXPECT_LE(fading[i].Magnitude(), allowed * std::sqrt(2.0f) + 1e-4f) << i;
    }
    // Planar shakes swing back across the start: with no randomness each one is opposite the last.
    const auto straight = TweenVibration::Shake(1, Vector3{1, 1, 0}, 4, 0, false, true, random);
    // Begins at 2 because offset 0 is the start and gives no direction to compare with. A negative
    // dot product means the two point to opposite sides.
    for (std::size_t i = 2; i + 1 < straight.size(); ++i)
        EXPECT_LT(Vector3::Dot(straight[i], straight[i - 1]), 0) << i;
}

TEST_F(Engine_TweenMotion, PunchGoesOutThenSwingsBackToTheStart)
{
    p = {1, 1, 1};
    tweens.Punch(Get(), Set(), Vector3{0, 2, 0}, 1, 10, 0.5f);
    Run(110, 0.01f);
    float top = 0, bottom = 0;
    for (const Vector3& v : trace)
    {
        top = std::max(top, v.y - 1);
        bottom = std::min(bottom, v.y - 1);
    }
    EXPECT_NEAR(top, 2, 0.05f); // sampled every 10 ms
    EXPECT_LT(bottom, -0.1f);
    // Half of the punch height 2 gives 1, the furthest the swing may go to the other side.
    EXPECT_GE(bottom, -1.0f - 1e-4f); // elasticity 0.5 of the punch at most
    EXPECT_EQ(p, (Vector3{1, 1, 1}));

    // With an elasticity of 0 the swing may return to the start but not cross it, so x stays at 0
    // or above.
    const auto stiff = TweenVibration::Punch(1, Vector3{1, 0, 0}, 10, 0);
    for (const Vector3& o : stiff)
        EXPECT_GE(o.x, 0);
}

TEST(Engine_TweenPath, LinearPathsRunAtConstantSpeed)
{
    const TweenPath path({{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, PathType::Linear, 10);
    // The legs are 3 and 1 long. Positions are fractions of this length, not of the point count:
    // 0.5 is 2 units along and 0.75 is the corner at 3.
    EXPECT_FLOAT_EQ(path.Length(), 4);
    EXPECT_EQ(path.PointAt(0.5f), (Vector3{2, 0, 0}));
    EXPECT_EQ(path.PointAt(0.75f), (Vector3{3, 0, 0}));
    // Positions outside 0 to 1 are held at the nearer end.
    EXPECT_EQ(path.PointAt(2.0f), (Vector3{3, 1, 0}));
    EXPECT_EQ(path.PointAt(-1.0f), (Vector3{0, 0, 0}));
    // A single point has no segment to measure, yet the path must still answer with that point.
    EXPECT_EQ(TweenPath({{1, 2, 3}}, PathType::CatmullRom, 10).PointAt(0.5f), (Vector3{1, 2, 3}));
}

TEST(Engine_TweenPath, CurvesPassThroughTheirPoints)
{
    const std::vector<Vector3> points{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
    const TweenPath curve(points, PathType::CatmullRom, 20);
    // A curve through the same points can't be shorter than the straight lines between them; the
    // margin allows for measuring it in short straight pieces.
    EXPECT_GT(curve.Length(), TweenPath(points, PathType::Linear, 1).Length() - 1e-3f);
    for (const Vector3& w : points)
    {
        // Keeps the smallest distance over 2001 positions, since the position at which the curve
        // meets each point is not known beforehand.
        float closest = 1e9f;
        for (int i = 0; i <= 2000; ++i)
            closest = std::min(closest, Vector3::Distance(curve.PointAt(i / 2000.0f), w));
        EXPECT_LT(closest, 0.01f);
    }

    // One Bezier segment: end point first, then the two control points.
    const TweenPath bezier({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {4, 4, 0}}, PathType::CubicBezier, 50);
    // The start point plus three points for each segment: four points make one.
    EXPECT_EQ(bezier.SegmentCount(), 1);
    EXPECT_NEAR(bezier.PointAt(0.5f).x, 2, 1e-3f); // symmetric: the middle of the length is the middle
    EXPECT_NEAR(bezier.PointAt(0.5f).y, 3, 1e-3f); // 3/4 of the control height
    EXPECT_EQ(bezier.PointAt(1), (Vector3{4, 0, 0}));
}

TEST_F(Engine_TweenMotion, PathTweenStartsWhereTheValueIsAndFacesAlong)
{
    p = {1, 1, 0};
    Quaternion facing;
    PathOptions options;
    options.mode = PathMode::TopDown2D;
    options.lookAhead = 0.1f;
    options.orientation = [&](Quaternion q) { facing = q; };
    // The current value is put in front of the waypoints, giving legs of 4 and 4 and a length of
    // 8. After 0.25 s the value is 2 units along, at x = 3.
    tweens.Path(Get(), Set(), {{5, 1, 0}, {5, 5, 0}}, 1, options).SetEase(Ease::Linear);
    tweens.Update(0.25f, 0.25f);
    EXPECT_NEAR(p.x, 3, 1e-4f);
    // Moving along +x with up facing the way: turned -90 degrees about z.
    EXPECT_NEAR(Mathf::DeltaAngle(facing.EulerAngles().z, -90), 0, 0.01f);
    // At 0.75 s it is 6 units along and so on the second leg, moving along +y, where up already
    // faces the way.
    tweens.Update(0.5f, 0.5f);
    // Compared as an angle difference, because the same facing can be read as 0 or as nearly 360
    // degrees.
    EXPECT_NEAR(Mathf::DeltaAngle(facing.EulerAngles().z, 0), 0, 0.01f);
    tweens.Update(1, 1);
    EXPECT_EQ(p, (Vector3{5, 5, 0}));

    // A side-scrolling object faces along its x axis, so heading for +y needs a quarter turn,
    // where the top-down mode needs none.
    EXPECT_NEAR(TweenPath::FacingRotation({0, 1, 0}, PathMode::Sidescroller2D, Vector3::up()).EulerAngles().z,
                90, 0.01f);
    const Quaternion forward = TweenPath::FacingRotation({1, 0, 0}, PathMode::Full3D, Vector3::up());
    // Checks where the forward axis ends up, not the quaternion's numbers, since two opposite
    // quaternions describe one rotation.
    EXPECT_NEAR(Vector3::Distance(forward * Vector3::forward(), {1, 0, 0}), 0, 1e-5f);
}

TEST_F(Engine_TweenMotion, RelativePathsAreOffsetByTheStart)
{
    p = {10, 0, 0};
    // The waypoint is added to the start: {10, 0, 0} + {0, 2, 0}. Taken as absolute it would end
    // at x = 0.
    tweens.Path(Get(), Set(), {{0, 2, 0}}, 1).SetRelative().SetEase(Ease::Linear);
    Run(2, 0.5f);
    EXPECT_EQ(p, (Vector3{10, 2, 0}));
}
