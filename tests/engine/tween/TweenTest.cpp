// Tweeners: when they start, delays, loops, kill against complete, real time, targets, ids and callbacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace
{

// Steps a TweenManager by hand and checks the life of single tweens: when they start, what they
// write, which callbacks run and when their handles go dead. MoveX ties a tween to x, Note records
// callbacks in log, and Update takes game time and real time separately. A tween writes nothing
// until an update or an explicit call such as Goto, From or Complete moves it. Finished tweens are
// killed and pooled unless SetAutoKill(false) keeps them, so a handle may outlive its tween.
class Engine_Tween : public ::testing::Test
{
protected:
    TweenManager tweens;
    float x = 0;
    std::vector<std::string> log;

    // Sets no ease, so the default OutQuad applies unless a test asks for another; tests that
    // check exact fractions therefore add Ease::Linear.
    Tween MoveX(float end, float duration)
    {
        return tweens.To<float>([this] { return x; }, [this](float v) { x = v; }, end, duration);
    }
    // The text is copied and log is reached through the fixture, so the callback may run at any
    // time while the fixture lives.
    std::function<void()> Note(std::string what)
    {
        return [this, what] { log.push_back(what); };
    }
    // Both clocks advance by dt, as they would at a time scale of 1.
    void Run(int frames, float dt)
    {
        for (int i = 0; i < frames; ++i)
            tweens.Update(dt, dt);
    }
};

} // namespace

TEST_F(Engine_Tween, StartsOnTheNextUpdateWithOutQuadAndDiesAtTheEnd)
{
    Tween t = MoveX(10, 1).OnStart(Note("start")).OnComplete(Note("complete")).OnKill(Note("kill"));
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsPlaying());
    // Creating the tween neither writes the value nor runs OnStart; both wait for the first
    // update.
    EXPECT_EQ(x, 0);
    EXPECT_TRUE(log.empty());

    tweens.Update(0.5f, 0.5f);
    // OutQuad gives 1 - 0.5 * 0.5 = 0.75 half-way, so x is 7.5.
    EXPECT_NEAR(x, 10 * Easing::Evaluate(Ease::OutQuad, 0.5f), 1e-5f);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));

    // Goes 0.1 s past the end, yet x must be exactly 10. Completion is reported before the kill
    // that follows from it.
    tweens.Update(0.6f, 0.6f);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Engine_Tween, TweensMadeInACallbackWaitForTheNextUpdate)
{
    Tween second;
    // The callback stores the new handle through a reference, so the test can look at the tween
    // made in the middle of an update.
    MoveX(1, 0.1f).OnComplete([&] { second = MoveX(5, 1).SetEase(Ease::Linear); });
    tweens.Update(0.2f, 0.2f);
    ASSERT_TRUE(second.IsActive());
    EXPECT_EQ(x, 1);
    // The 0.1 s left over from the first tween is not handed on to the second.
    EXPECT_EQ(second.Elapsed(), 0);
    tweens.Update(0.25f, 0.25f);
    // The second tween read its start, 1, on this update and covers a quarter of the 4 units to 5.
    EXPECT_NEAR(x, 1 + 4 * 0.25f, 1e-5f);
}

TEST_F(Engine_Tween, DelayPassesOnceAndTheStartValueIsReadAfterIt)
{
    Tween t = MoveX(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2).OnStart(Note("start"));
    // Still inside the delay, so not even OnStart has run.
    tweens.Update(0.3f, 0.3f);
    EXPECT_TRUE(log.empty());
    x = 4;                     // moved by something else while the tween waits
    tweens.Update(0.3f, 0.3f); // 0.1 s into the tween
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    // The start is the 4 written during the wait. A start read at creation would give 1 here in
    // place of 4.6.
    EXPECT_NEAR(x, 4 + 6 * 0.1f, 1e-5f);
    EXPECT_NEAR(t.Elapsed(), 0.1f, 1e-6f);
    // 1.1 s into the tween is 0.1 s into the second cycle, so x is back at the same value as
    // before.
    tweens.Update(1.0f, 1.0f); // into the second cycle: no second delay
    EXPECT_NEAR(x, 4 + 6 * 0.1f, 1e-4f);
    EXPECT_EQ(t.CompletedLoops(), 1);
}

TEST_F(Engine_Tween, LoopTypes)
{
    // One row per way of looping. The three samples lie 0.25 s into each of the first three
    // cycles, so they show how a cycle builds on the one before.
    struct Case
    {
        LoopType type;
        int loops;
        float at[3]; // values at 0.25, 1.25 and 2.25 s
        float end;
    };
    // At the second sample Restart repeats 2.5, Yoyo has come back from 10 to 7.5, and Incremental
    // adds the 10 gained in the first cycle to reach 12.5. An even number of Yoyo cycles ends at
    // the start value.
    const Case cases[] = {
        {LoopType::Restart, 3, {2.5f, 2.5f, 2.5f}, 10},
        {LoopType::Yoyo, 3, {2.5f, 7.5f, 2.5f}, 10},
        {LoopType::Yoyo, 4, {2.5f, 7.5f, 2.5f}, 0},
        {LoopType::Incremental, 3, {2.5f, 12.5f, 22.5f}, 30},
    };
    for (const Case& c : cases)
    {
        x = 0;
        int steps = 0;
        // The callback refers to this round's steps, so the tween has to finish before the round
        // ends; the 5 s update sees to that.
        Tween t =
            MoveX(10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        tweens.Update(0.25f, 0.25f);
        EXPECT_NEAR(x, c.at[0], 1e-4f);
        tweens.Update(1.0f, 1.0f);
        EXPECT_NEAR(x, c.at[1], 1e-4f);
        tweens.Update(1.0f, 1.0f);
        EXPECT_NEAR(x, c.at[2], 1e-4f);
        // With four loops this one step crosses two cycle ends, and OnStepComplete has to run for
        // each, not once per update.
        tweens.Update(5.0f, 5.0f);
        EXPECT_NEAR(x, c.end, 1e-4f) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(steps, c.loops);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(Engine_Tween, EndlessLoopsRunUntilCompletedAtTheEndOfTheirCycle)
{
    int steps = 0;
    Tween t =
        MoveX(10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    t.OnComplete(Note("complete"));
    Run(35, 0.1f); // 3.5 s: backwards half-way through the fourth cycle
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(steps, 3);
    EXPECT_NEAR(x, 5, 1e-3f);
    // Without a cycle count there is no total, so the duration is infinite.
    EXPECT_TRUE(std::isinf(t.Duration()));
    // An endless tween has no last cycle, so the current one is taken to its end.
    t.Complete();
    EXPECT_EQ(x, 0); // the end of a backwards cycle is the start value
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Engine_Tween, KillRunsOnlyOnKillUnlessAskedToComplete)
{
    Tween a = MoveX(10, 1).OnComplete(Note("a.complete")).OnKill(Note("a.kill"));
    tweens.Update(0.5f, 0.5f);
    // Remembered because a plain kill must leave the value where it stands.
    const float halfway = x;
    a.Kill();
    EXPECT_EQ(log, (std::vector<std::string>{"a.kill"}));
    EXPECT_EQ(x, halfway);
    EXPECT_FALSE(a.IsActive());
    a.Kill(); // a dead handle does nothing
    a.Complete();
    EXPECT_EQ(log.size(), 1u);

    log.clear();
    Tween b = MoveX(20, 1).OnComplete(Note("b.complete")).OnKill(Note("b.kill"));
    // No update has run yet, but completing still takes x to 20 and runs OnComplete before OnKill.
    b.Kill(true);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"b.complete", "b.kill"}));

    log.clear();
    // Without auto-kill the handle stays active after completion and the tween can be played
    // again.
    Tween c = MoveX(30, 1).SetAutoKill(false).OnComplete(Note("c.complete"));
    c.Complete();
    EXPECT_EQ(x, 30);
    EXPECT_TRUE(c.IsActive());
    EXPECT_TRUE(c.IsComplete());
    EXPECT_FALSE(c.IsPlaying());
    c.Restart();
    tweens.Update(0.5f, 0.5f);
    // The restarted tween keeps the start it read the first time, 20, and is at 27.5. Reading it
    // again at 30 would leave x standing at 30.
    EXPECT_LT(x, 30);
    EXPECT_EQ(log, (std::vector<std::string>{"c.complete"}));
}

TEST_F(Engine_Tween, RealTimeTweensRunWhileGameTimeStands)
{
    float y = 0;
    MoveX(10, 1).SetEase(Ease::Linear);
    // SetUpdate(true) makes the tween follow the second argument of Update, the real time.
    tweens.To<float>([&] { return y; }, [&](float v) { y = v; }, 10, 1).SetEase(Ease::Linear).SetUpdate(true);
    tweens.Update(0, 0.5f); // time scale 0
    EXPECT_EQ(x, 0);
    EXPECT_NEAR(y, 5, 1e-5f);
}

TEST_F(Engine_Tween, TimeScalePauseAndPlay)
{
    // Each second counts double: 0.25 s moves the tween by 0.5 s, and 0.125 s later on by another
    // 0.25 s.
    Tween t = MoveX(10, 1).SetEase(Ease::Linear).SetTimeScale(2);
    tweens.Update(0.25f, 0.25f);
    EXPECT_NEAR(x, 5, 1e-5f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    tweens.Update(0.25f, 0.25f);
    EXPECT_NEAR(x, 5, 1e-5f);
    // Pausing takes the tween out of the playing count, though it stays alive and can go on from
    // where it stopped.
    EXPECT_EQ(tweens.PlayingCount(), 0u);
    t.Play();
    tweens.Update(0.125f, 0.125f);
    EXPECT_NEAR(x, 7.5f, 1e-5f);
}

TEST_F(Engine_Tween, DiesSilentlyWithItsTarget)
{
    // Held by pointer so that the test can destroy the target while the tween is still alive.
    auto target = std::make_unique<Object>();
    int writes = 0;
    Tween t = tweens.To<float>([&] { return x; }, [&](float v) { x = v, ++writes; }, 10, 1)
                  .SetTarget(*target)
                  .OnComplete(Note("complete"))
                  .OnKill(Note("kill"));
    tweens.Update(0.1f, 0.1f);
    // One write per update; the count must not rise once the target is gone, since the setter may
    // reach into it.
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(tweens.IsTweening(*target));
    target.reset();
    tweens.Update(0.1f, 0.1f);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(log.empty()); // the callbacks may belong to the destroyed object

    // Killed or completed outright before an update finds its target gone: still silent.
    for (int way = 0; way < 3; ++way)
    {
        auto gone = std::make_unique<Object>();
        // The id lets the second way find the tween without the destroyed target.
        Tween u = MoveX(10, 1).SetTarget(*gone).SetId(3).OnComplete(Note("complete")).OnKill(Note("kill"));
        gone.reset();
        // Each way asks for completion, yet neither OnComplete nor OnKill may run when the target
        // no longer exists.
        if (way == 0) tweens.KillAll(true);
        if (way == 1) tweens.Kill(3, true);
        if (way == 2) tweens.CompleteAll();
        EXPECT_FALSE(u.IsActive()) << way;
        EXPECT_TRUE(log.empty()) << way;
    }
}

TEST_F(Engine_Tween, KillAndCompleteByIdAndTarget)
{
    Object a, b;
    float y = 0;
    // The end is copied into the tween when it is made, while y is held by reference and has to
    // outlive it.
    auto Y = [&](float end) { return tweens.To<float>([&] { return y; }, [&](float v) { y = v; }, end, 1); };
    MoveX(1, 1).SetId(7).SetTarget(a);
    // A target may be given as a Ref as well as the object itself; ids may be numbers or text.
    MoveX(2, 1).SetId("swap").SetTarget(Ref<Object>(b));
    Y(3).SetId(7).OnComplete(Note("y.complete"));
    EXPECT_TRUE(tweens.IsTweening(7));
    EXPECT_TRUE(tweens.IsTweening("swap"));
    EXPECT_FALSE(tweens.IsTweening("other"));

    // Two tweens carry the id 7, one of them with a target and one without, and both are counted.
    EXPECT_EQ(tweens.Complete(7), 2);
    EXPECT_EQ(y, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"y.complete"}));
    EXPECT_FALSE(tweens.IsTweening(a));
    // Completing had already killed the tween on a, so there is nothing left to kill.
    EXPECT_EQ(tweens.Kill(a), 0);
    EXPECT_EQ(tweens.Kill("swap"), 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);

    MoveX(5, 1).SetTarget(b).Pause();
    EXPECT_TRUE(tweens.IsTweening(b));
    // With true, paused tweens don't count as tweening; KillAll below still finds and counts this
    // one.
    EXPECT_FALSE(tweens.IsTweening(b, true));
    EXPECT_EQ(tweens.KillAll(), 1);
}

TEST_F(Engine_Tween, KillsFromCallbacksAreSafe)
{
    // A tween that kills itself from its update, one that kills a later one, and one that kills everything.
    Tween self;
    // The handle is assigned after the lambda is built, so it must be captured by reference; a
    // copy would hold the empty handle.
    self = MoveX(10, 1).OnUpdate([&] { self.Kill(); }).OnComplete(Note("self.complete"));
    float y = 0, z = 0;
    Tween later;
    // Made before the tween it kills and shorter than the update, so its completion runs before
    // the later tween gets its turn in the same pass. That is why z is still 0.
    tweens.To<float>([&] { return y; }, [&](float v) { y = v; }, 1, 0.05f).OnComplete([&] { later.Kill(); });
    later = tweens.To<float>([&] { return z; }, [&](float v) { z = v; }, 1, 1).OnKill(Note("later.kill"));
    tweens.Update(0.1f, 0.1f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(later.IsActive());
    EXPECT_EQ(z, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"later.kill"}));

    // The first of the five to update kills the whole list, itself included, while the manager is
    // going through it.
    for (int i = 0; i < 5; ++i)
        MoveX(1, 1).OnUpdate([&] { tweens.KillAll(); });
    tweens.Update(0.1f, 0.1f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);

    // A tween restarted from its own completion lives on.
    int completions = 0;
    Tween again;
    again = MoveX(1, 0.1f).OnComplete(
        [&]
        {
            // The restart happens inside OnComplete, before the automatic kill, and has to cancel
            // it. The first two completions restart the tween and the third lets it die.
            if (++completions < 3) again.Restart();
        });
    // Each step of 0.15 s is longer than the 0.1 s tween, so each update completes it once until
    // it dies.
    Run(10, 0.15f);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(again.IsActive());
}

TEST_F(Engine_Tween, ReplacingACallbackFromInsideItIsSafe)
{
    Tween t = MoveX(1, 1);
    // The running callback replaces itself, so its captures must survive until it returns. The new
    // one has its first run on the next update. The lambda is mutable because it calls OnUpdate on
    // its own copy of the handle.
    t.OnUpdate(
        [&, t]() mutable
        {
            log.push_back("first");
            t.OnUpdate([&] { log.push_back("second"); });
        });
    Run(2, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Engine_Tween, RelativeAndFrom)
{
    x = 3;
    // The 2 is a distance, added to the start of 3 to give 5.
    MoveX(2, 1).SetEase(Ease::Linear).SetRelative();
    Run(2, 0.5f);
    EXPECT_NEAR(x, 5, 1e-5f);

    x = 3;
    // The given value becomes the start and the current one the end: from 10 back to 3, passing
    // 6.5 half-way.
    Tween from = MoveX(10, 1).SetEase(Ease::Linear).From();
    EXPECT_EQ(x, 10); // at the from value at once
    tweens.Update(0.5f, 0.5f);
    EXPECT_NEAR(x, 6.5f, 1e-5f);
    tweens.Update(0.5f, 0.5f);
    EXPECT_NEAR(x, 3, 1e-5f);
    EXPECT_FALSE(from.IsActive());

    x = 3;
    // With true the given value is relative to the current one, so x jumps to 3 + 2 at once.
    MoveX(2, 1).From(true);
    EXPECT_EQ(x, 5);
}

TEST_F(Engine_Tween, GotoRewindAndRestart)
{
    Tween t = MoveX(10, 2).SetEase(Ease::Linear).OnStart(Note("start")).OnComplete(Note("complete"));
    // A quarter of the 2 s. Goto leaves the tween paused unless its second argument is true, so
    // the update that follows changes nothing.
    t.Goto(0.5f);
    EXPECT_NEAR(x, 2.5f, 1e-5f);
    EXPECT_FALSE(t.IsPlaying());
    tweens.Update(1, 1);
    EXPECT_NEAR(x, 2.5f, 1e-5f);
    // Play goes on from 1 s, so another 0.5 s brings it to three quarters.
    t.Goto(1.0f, true);
    tweens.Update(0.5f, 0.5f);
    EXPECT_NEAR(x, 7.5f, 1e-5f);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    t.Rewind();
    EXPECT_EQ(x, 0);
    EXPECT_FALSE(t.IsPlaying());
    // Starts playing again without a second "start" in the log; OnStart belongs to the tween's
    // life and not to each play.
    t.Restart();
    tweens.Update(0.5f, 0.5f);
    EXPECT_NEAR(x, 2.5f, 1e-5f);
    // Past the 2 s end the position is held there, and arriving completes and kills the tween as
    // an update would.
    t.Goto(5);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Engine_Tween, ZeroDurationCompletesOnItsFirstUpdate)
{
    // Even with no duration nothing is written at creation. The first update goes straight to the
    // end, with no fraction of a zero duration to work out.
    Tween t = MoveX(4, 0).OnComplete(Note("complete"));
    EXPECT_EQ(x, 0);
    tweens.Update(0.016f, 0.016f);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    EXPECT_EQ(t.ElapsedPercentage(), 0); // dead handle
}

TEST_F(Engine_Tween, CurveEaseAndOtherValueKinds)
{
    const AnimationCurve up{Keyframe{0, 0}, Keyframe{2, 1}}; // read over its 2 s of keys in 1 s
    MoveX(10, 1).SetEase(up);
    tweens.Update(0.5f, 0.5f);
    // Half of the tween's time is half of the curve's 2 s of keys, hence the evaluation at 1.
    EXPECT_NEAR(x, 10 * up.Evaluate(1), 1e-5f);

    int n = 0;
    Color c = Color::black();
    Vector3 v;
    Quaternion q;
    tweens.To<int>([&] { return n; }, [&](int value) { n = value; }, 100, 1).SetEase(Ease::Linear);
    tweens.To<Color>([&] { return c; }, [&](Color value) { c = value; }, Color::white(), 1)
        .SetEase(Ease::Linear);
    tweens.To<Vector3>([&] { return v; }, [&](Vector3 value) { v = value; }, Vector3{2, 4, 6}, 1)
        .SetEase(Ease::Linear)
        .SetSnapping();
    tweens
        .To<Quaternion>([&] { return q; }, [&](Quaternion value) { q = value; }, Quaternion::Euler(0, 0, 90),
                        1)
        .SetEase(Ease::Linear);
    // The step is chosen to tell rounding from cutting off: 25.5 becomes 26 where truncation gives
    // 25, and {0.51, 1.02, 1.53} snaps to {1, 1, 2} where truncation gives {0, 1, 1}.
    tweens.Update(0.255f, 0.255f);
    EXPECT_EQ(n, 26);
    EXPECT_NEAR(c.r, 0.255f, 1e-5f);
    EXPECT_EQ(c.a, 1.0f);
    EXPECT_EQ(v, (Vector3{1, 1, 2})); // snapped
    // A share of 0.255 of 90 degrees.
    EXPECT_NEAR(q.EulerAngles().z, 22.95f, 0.01f);
}

TEST_F(Engine_Tween, RotationModes)
{
    Quaternion q = Quaternion::Euler(0, 0, 10);
    auto Get = [&] { return q; };
    auto Set = [&](Quaternion v) { q = v; };
    // Two full turns: the quaternion is back where it was, but the angle went round on the way.
    tweens.Rotate(Get, Set, Vector3{0, 0, 720}, 1, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear);
    tweens.Update(0.125f, 0.125f);
    // An eighth of 720 is 90, added to the first 10 degrees.
    EXPECT_NEAR(q.EulerAngles().z, 100, 0.01f);
    tweens.Update(1, 1);
    EXPECT_NEAR(q.EulerAngles().z, 10, 0.01f);

    // Fast takes the short way: from 10 to 350 degrees goes backwards through 0.
    tweens.Rotate(Get, Set, Vector3{0, 0, 350}, 1, RotateMode::Fast).SetEase(Ease::Linear);
    // The short way from 10 to 350 is 20 degrees down, so half-way is 0; the long way would be at
    // 180.
    tweens.Update(0.5f, 0.5f);
    EXPECT_NEAR(q.EulerAngles().z, 0, 0.01f);
    // The tween is only half done and would go on writing q, which the next part sets anew.
    tweens.KillAll();

    q = Quaternion::Euler(0, 90, 0);
    tweens.Rotate(Get, Set, Vector3{0, 0, -90}, 1, RotateMode::WorldAxisAdd).SetEase(Ease::Linear);
    tweens.Update(1, 1);
    // A turn about the world's axes is multiplied on the left; on the right it would turn about
    // the object's own, already turned, axes.
    const Quaternion expected = Quaternion::Euler(0, 0, -90) * Quaternion::Euler(0, 90, 0);
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(q, expected)), 1.0f, 1e-5f);
}

TEST_F(Engine_Tween, PooledObjectsAreReusedWithoutReviving)
{
    Tween first = MoveX(1, 0.1f);
    tweens.Update(0.2f, 0.2f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(tweens.PooledCount(), 1u);
    // Takes the object that the finished tween gave back, which empties the pool.
    Tween second = MoveX(2, 1);
    EXPECT_EQ(tweens.PooledCount(), 0u);
    EXPECT_FALSE(first.IsActive()); // same slot, newer generation
    // The old handle points at a reused object, and killing through it must not touch the tween
    // living there now.
    first.Kill();
    EXPECT_TRUE(second.IsActive());
}

TEST_F(Engine_Tween, FacadeUsesTheCurrentManager)
{
    Tweens::SetManager(&tweens);
    // Float takes the start value itself and needs no getter: from 2 to 4, half-way is 3.
    Tween t = Tweens::Float(2, 4, 1, [&](float v) { x = v; }).SetEase(Ease::Linear);
    EXPECT_EQ(t.Manager(), &tweens);
    Tweens::Update(0.5f, 0.5f);
    EXPECT_NEAR(x, 3, 1e-5f);
    Sequence s = Tweens::Sequence();
    s.Append(Tweens::To<float>([&] { return x; }, [&](float v) { x = v; }, 0.0f, 1)).SetId("seq");
    EXPECT_TRUE(Tweens::IsTweening("seq"));
    // Counts the Float tween, still half-way, and the sequence. The tween nested in the sequence
    // is not counted by itself.
    EXPECT_EQ(Tweens::KillAll(), 2);
    // Cleared before the fixture's manager goes away; the facade then answers with a different
    // manager, not with none.
    Tweens::SetManager(nullptr);
    EXPECT_NE(&Tweens::Manager(), &tweens);
}

TEST_F(Engine_Tween, EndlessTweensKeepTheirPaceAfterHours)
{
    MoveX(10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // 36000 cycles is an even number, so the next one goes forward from 0.
    tweens.Update(36000, 36000); // ten hours: back at the start of a forward cycle
    Run(15, 1.0f / 60.0f);
    // A float near 36000 moves in steps of about 0.0039, so each 1/60 s added to a float total
    // would shrink to 0.0156 and give about 2.34 after 15 frames. The tolerance rules that out.
    EXPECT_NEAR(x, 2.5f, 1e-3f);
}
