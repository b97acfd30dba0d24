// Sequences: the timeline of appends, joins, inserts and intervals, callbacks, loops, delays and kills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace
{

// Steps a TweenManager by hand and checks how sequences move plain floats and in what order their
// callbacks run. Tests build a sequence from tweens made by Linear, advance it with Update, Goto
// or Complete, then compare values, durations and recorded calls. Elements have to be added before
// the first Update that reaches the sequence, because a started one refuses them. gtest makes a
// new fixture for each test, so x, y and log need clearing by hand just where one test uses them
// twice.
class Engine_TweenSequence : public ::testing::Test
{
protected:
    TweenManager tweens;
    float x = 0, y = 0;
    std::vector<std::string> log;

    // Getter and setter both go through the address of value, so that float has to outlive the
    // tween. The linear ease keeps expected values plain fractions: 0.25 s into a 1 s tween to 1
    // gives 0.25.
    Tween Linear(float& value, float end, float duration)
    {
        float* p = &value;
        return tweens.To<float>([p] { return *p; }, [p](float v) { *p = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // The text is copied into the callback, which can therefore run long after this call has
    // returned; the order of entries in log is what the tests compare.
    std::function<void()> Note(std::string what)
    {
        return [this, what] { log.push_back(what); };
    }
    // Game time and real time get the same dt, so time scale plays no part here.
    void Run(int frames, float dt)
    {
        for (int i = 0; i < frames; ++i)
            tweens.Update(dt, dt);
    }
};

} // namespace

TEST_F(Engine_TweenSequence, AppendJoinInsertAndIntervalsLayTheTimeline)
{
    float elapsed = 0;
    std::vector<std::pair<std::string, float>> starts;
    // The name is copied but elapsed is read by reference, so a mark records the time of the frame
    // in which it runs, not its place on the timeline.
    auto Mark = [&](std::string name) { return [&, name] { starts.emplace_back(name, elapsed); }; };
    float a = 0, b = 0, c = 0, d = 0;
    Sequence s = tweens.NewSequence();
    s.Append(Linear(a, 1, 1).OnStart(Mark("a")))              // 0 .. 1
        .Join(Linear(b, 1, 0.5f).OnStart(Mark("b")))          // 0 .. 0.5
        .Append(Linear(c, 1, 1).OnStart(Mark("c")))           // 1 .. 2
        .Insert(0.25f, Linear(d, 1, 0.5f).OnStart(Mark("d"))) // 0.25 .. 0.75
        .AppendInterval(0.5f)                                 // .. 2.5
        .AppendCallback(Mark("end"))
        .InsertCallback(0, Mark("zero"))
        .OnComplete(Mark("complete"));
    // Only c and the interval lengthen the timeline past a: 1 + 1 + 0.5. The joined and inserted
    // elements end earlier and add nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    // Steps of 0.125 are exact in binary, so frames fall right on 0.25, 1 and 2.5, and 24 of them
    // reach 3 s, past the end.
    for (int i = 1; i <= 24; ++i)
    {
        // Set before the update so that callbacks see the new time; elements placed at 0 are
        // therefore recorded at 0.125, the first frame.
        elapsed = 0.125f * i;
        tweens.Update(0.125f, 0.125f);
    }
    // Elements at the same time run in the order they were added.
    const std::vector<std::pair<std::string, float>> expected = {
        {"a", 0.125f}, {"b", 0.125f}, {"zero", 0.125f},  {"d", 0.25f},
        {"c", 1.0f},   {"end", 2.5f}, {"complete", 2.5f}};
    // A wrong count has to end the test here, since the loop indexes both lists by the expected
    // size.
    ASSERT_EQ(starts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(starts[i].first, expected[i].first);
        EXPECT_NEAR(starts[i].second, expected[i].second, 1e-4f) << expected[i].first;
    }
    EXPECT_EQ(a + b + c + d, 4);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Engine_TweenSequence, JoinFollowsTheLastElementAndPrependShiftsEverything)
{
    Sequence s = tweens.NewSequence();
    // The interval covers 1 to 3 s, so y runs from 1 to 1.5 s and 1.25 s is half-way through it.
    s.Append(Linear(x, 1, 1)).AppendInterval(2).Join(Linear(y, 1, 0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 3); // the join starts with the interval, at 1 s
    s.Goto(1.25f);
    EXPECT_NEAR(y, 0.5f, 1e-5f);
    // Ends s before x and y are reset, so that p alone drives them below.
    s.Kill();

    x = y = 0;
    Sequence p = tweens.NewSequence();
    // Each prepend pushes back what is already there. The final layout is the interval at 0 to
    // 0.25, y at 0.25 to 0.75 and x at 0.75 to 1.75.
    p.Append(Linear(x, 1, 1)).Prepend(Linear(y, 1, 0.5f)).PrependInterval(0.25f);
    EXPECT_FLOAT_EQ(p.Duration(), 1.75f);
    // y is 0.25 s into its 0.5 s, while x has not been reached and must still be untouched.
    p.Goto(0.5f);
    EXPECT_NEAR(y, 0.5f, 1e-5f);
    EXPECT_EQ(x, 0);
    p.Goto(1.25f);
    EXPECT_NEAR(x, 0.5f, 1e-5f);
}

TEST_F(Engine_TweenSequence, NestedStartValuesAreReadWhenReached)
{
    Sequence s = tweens.NewSequence();
    // The second tween reads its start as 1 when the timeline gets to it and so ends at 2. Reading
    // both starts while building would end them both at 1.
    s.Append(Linear(x, 1, 1).SetRelative()).Append(Linear(x, 1, 1).SetRelative());
    Run(5, 0.5f);
    EXPECT_NEAR(x, 2, 1e-5f);

    // A nested sequence's OnStart runs before its tweens read their start: lifting the value there makes
    // the tween fall back from the lifted height.
    x = 0;
    Sequence outer = tweens.NewSequence();
    Sequence inner = tweens.NewSequence();
    // The tween's end equals the current x, so the drop from 3 can come only from the lift in
    // OnStart; a start read earlier would leave x at 0.
    inner.Append(Linear(x, 0, 1)).OnStart([&] { x = 3; });
    outer.AppendInterval(0.5f).Append(inner);
    Run(2, 0.5f); // 0.5: reached; 1.0: half-way down
    EXPECT_NEAR(x, 1.5f, 1e-5f);
}

TEST_F(Engine_TweenSequence, RestartLoopsRewindChildrenAndYoyoPlaysBackwards)
{
    std::vector<float> seen;
    Sequence s = tweens.NewSequence();
    s.Append(Linear(x, 10, 1)).AppendCallback([&] { seen.push_back(x); }).SetLoops(3);
    // One step crosses the end of the first cycle: the callback runs with x at 10, then the tween
    // is rewound and plays 0.5 s of the second cycle.
    tweens.Update(1.5f, 1.5f);
    EXPECT_NEAR(x, 5, 1e-4f); // back at the start, half-way again
    Run(4, 0.5f);
    EXPECT_EQ(seen, (std::vector<float>{10, 10, 10}));
    EXPECT_FALSE(s.IsActive());

    x = 0;
    int calls = 0;
    Sequence yoyo = tweens.NewSequence();
    yoyo.Append(Linear(x, 10, 1)).AppendCallback([&] { ++calls; }).SetLoops(2, LoopType::Yoyo);
    // 0.25 s into the backward cycle, x has come down from 10 to 7.5.
    tweens.Update(1.25f, 1.25f);
    EXPECT_NEAR(x, 7.5f, 1e-4f);
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(calls, 1); // the callback at the end is passed once going forward, not again on the way back

    // A callback in the middle is passed both ways, in the sequence and in a sequence nested in it.
    std::vector<std::string> passes;
    Sequence inner = tweens.NewSequence();
    inner.AppendInterval(1).InsertCallback(0.25f, [&] { passes.push_back("inner"); });
    Sequence outer = tweens.NewSequence();
    outer.Append(inner).InsertCallback(0.5f, [&] { passes.push_back("outer"); }).SetLoops(2, LoopType::Yoyo);
    outer.InsertCallback(0, [&] { passes.push_back("zero"); }); // at the start, and on the return to it
    // Within the first frame "inner" comes before "zero", although its time is later, because the
    // nested sequence was added first. On the way back the order follows the reversed timeline.
    Run(10, 0.25f);
    EXPECT_EQ(passes, (std::vector<std::string>{"inner", "zero", "outer", "outer", "inner", "zero"}));
}

TEST_F(Engine_TweenSequence, EndlessLoopsWithADelayPauseAtTheFrontOfEveryCycle)
{
    Sequence s = tweens.NewSequence();
    s.Append(Linear(x, 1, 1)).SetLoops(-1).SetDelay(0.5f);
    // One cycle is asked for, and it includes the delay: 0.5 + 1.
    EXPECT_FLOAT_EQ(s.Duration(false), 1.5f);
    EXPECT_FLOAT_EQ(s.Delay(), 0.5f);
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(x, 0);
    tweens.Update(0.5f, 0.5f);
    EXPECT_NEAR(x, 0.25f, 1e-5f);
    // The first cycle ended at 1.5 s, so this is 0.25 s into the second delay. A sequence repeats
    // its delay in each cycle, where a single tween passes its delay once.
    tweens.Update(1.0f, 1.0f); // 1.75: back at the front, waiting again
    EXPECT_EQ(x, 0);
    EXPECT_EQ(s.CompletedLoops(), 1);
    Run(100, 0.1f);
    EXPECT_TRUE(s.IsActive());
}

TEST_F(Engine_TweenSequence, SequenceEaseWarpsTheWholeTimeline)
{
    Sequence s = tweens.NewSequence();
    s.Append(Linear(x, 1, 1)).Append(Linear(y, 1, 1)).SetEase(Ease::InQuad);
    // InQuad turns 0.5 into 0.25, which on a 2 s timeline is 0.5 s: x is half-way and y has not
    // begun.
    tweens.Update(1, 1); // half of the time, a quarter of the timeline
    EXPECT_NEAR(x, 0.5f, 1e-5f);
    EXPECT_EQ(y, 0);
}

TEST_F(Engine_TweenSequence, KillStopsNestedTweensAndCompleteRunsWhatIsLeft)
{
    Tween child = Linear(x, 1, 1).OnComplete(Note("child.complete")).OnKill(Note("child.kill"));
    Sequence s = tweens.NewSequence();
    s.Append(child).AppendCallback(Note("callback")).OnKill(Note("seq.kill"));
    EXPECT_TRUE(child.IsNested());
    child.Kill(); // driven by its sequence: ignored
    child.Pause();
    EXPECT_TRUE(child.IsActive());
    tweens.Update(0.5f, 0.5f);
    EXPECT_TRUE(child.IsPlaying());
    // The child's OnKill runs before the sequence's own, and neither the completion nor the
    // appended callback runs.
    s.Kill();
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(log, (std::vector<std::string>{"child.kill", "seq.kill"}));

    log.clear();
    x = 0;
    Sequence c = tweens.NewSequence();
    c.Append(Linear(x, 1, 1).OnComplete(Note("child.complete"))).AppendCallback(Note("callback"));
    c.OnComplete(Note("seq.complete"));
    tweens.Update(0.25f, 0.25f);
    // Jumps to the end and still passes the remaining elements in timeline order, the sequence's
    // own completion last.
    c.Complete();
    EXPECT_EQ(x, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"child.complete", "callback", "seq.complete"}));

    log.clear();
    x = 0;
    Sequence quiet = tweens.NewSequence();
    quiet.Append(Linear(x, 1, 1)).AppendCallback(Note("callback")).OnComplete(Note("seq.complete"));
    // With false the tween still reaches its end value and OnComplete still runs, but the callback
    // on the timeline is skipped.
    quiet.Complete(false);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"seq.complete"}));
}

TEST_F(Engine_TweenSequence, ACallbackThatKillsItsSequenceStopsTheRest)
{
    Sequence s;
    s = tweens.NewSequence();
    // The callback sits at 0 and holds s by reference, so s has to stay alive while the sequence
    // can run.
    s.AppendCallback([&] { s.Kill(); }).Append(Linear(x, 1, 1)).AppendCallback(Note("late"));
    // Two seconds would cover the whole 1 s timeline, so x at 0 shows that the kill takes effect
    // within the same update.
    tweens.Update(2, 2);
    EXPECT_EQ(x, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Engine_TweenSequence, RefusesChangesOnceStartedAndBadNesting)
{
    Tween started = Linear(y, 1, 1);
    Sequence s = tweens.NewSequence();
    Tween child = Linear(x, 1, 1);
    s.Append(child);
    Sequence other = tweens.NewSequence();
    other.Append(child); // already nested
    other.Append(other); // itself
    // Starts both s and the loose tween, which is what makes the two appends below refused.
    tweens.Update(0.1f, 0.1f);
    EXPECT_FALSE(other.IsActive()); // an empty sequence completes at once
    s.Append(Linear(x, 1, 1));      // the sequence has started
    // Still 1, not 2: the refused append leaves the timeline as it was.
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    Sequence fresh = tweens.NewSequence();
    fresh.Append(started); // the tween has started
    EXPECT_FALSE(started.IsNested());
    EXPECT_FLOAT_EQ(fresh.Duration(), 0);
}

TEST_F(Engine_TweenSequence, EndlessNestedTweenCountsAsOneCycle)
{
    Sequence s = tweens.NewSequence();
    // An endless tween has no end to append after, so its single cycle of 1 s is used and y runs
    // from 1 to 2 s.
    s.Append(Linear(x, 1, 1).SetLoops(-1)).Append(Linear(y, 1, 1));
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    Run(3, 1);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    EXPECT_FALSE(s.IsActive());
}
