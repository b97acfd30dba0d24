// Routines and timers: waits, time scale, nesting, and stopping with their owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

using namespace engine;

namespace
{
// An empty component is enough to own routines, since StartRoutine comes from Component.
struct Host : Component
{
};

// Members are built in declaration order, so the Engine exists before the host is created. Each
// test gets a new fixture, so the routine and timer counts start afresh.
class Engine_Routine : public ::testing::Test
{
protected:
    Engine engine;
    Host& host = GameObject::Create("host")->AddComponent<Host>();
};

// It counts before it waits, so the total is one for the start plus one for each frame resumed. It
// never finishes by itself, and the counter is held by reference, so that variable must outlive
// the routine.
Routine CountFrames(int& counter)
{
    for (;;)
    {
        ++counter;
        co_await NextFrame{};
    }
}

// The mark changes only after the wait completes, so a false mark means the routine is still
// waiting.
Routine WaitThenMark(double seconds, bool realTime, bool& mark)
{
    if (realTime)
        co_await WaitForSecondsRealtime(seconds);
    else
        co_await WaitForSeconds(seconds);
    mark = true;
}
} // namespace

TEST_F(Engine_Routine, RunsAtOnceToItsFirstWaitThenOncePerFrame)
{
    int n = 0;
    host.StartRoutine(CountFrames(n));
    EXPECT_EQ(n, 1);
    engine.Step(0.016);
    engine.Step(0.016);
    EXPECT_EQ(n, 3);
}

TEST_F(Engine_Routine, SecondsCountScaledTimeAndRealtimeGoesOnAtScaleZero)
{
    bool scaled = false, real = false;
    host.StartRoutine(WaitThenMark(0.5, false, scaled));
    host.StartRoutine(WaitThenMark(0.5, true, real));
    Time::SetTimeScale(0);
    // Sixty frames make one real second but no scaled time, so only the realtime wait of 0.5
    // seconds can end.
    engine.RunFrames(60, 1.0 / 60);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1);
    // 29 frames are 0.483 seconds and 31 are 0.517. Stopping on either side of 30 keeps rounding
    // in the summed frame times from deciding the result.
    engine.RunFrames(29, 1.0 / 60);
    EXPECT_FALSE(scaled);
    engine.RunFrames(2, 1.0 / 60);
    EXPECT_TRUE(scaled);
}

TEST_F(Engine_Routine, NestedRoutinesRunAsChildrenAndConditionsResume)
{
    std::vector<std::string> log;
    bool flag = false;
    // The captures live in the lambda object, not in the coroutine's frame, so child and parent
    // are named locals that outlast the routines made from them.
    auto child = [&]() -> Routine
    {
        log.push_back("child-start");
        co_await NextFrame{};
        log.push_back("child-end");
    };
    auto parent = [&]() -> Routine
    {
        co_await child();
        log.push_back("parent-after-child");
        co_await WaitUntil([&] { return flag; });
        log.push_back("parent-after-flag");
    };
    host.StartRoutine(parent());
    EXPECT_EQ(log, (std::vector<std::string>{"child-start"}));
    // In this single step the child ends, the parent goes on at once, and it then stops at
    // WaitUntil, giving three entries.
    engine.Step(0.016);
    EXPECT_EQ(log.size(), 3u);
    engine.Step(0.016);
    EXPECT_EQ(log.size(), 3u);
    flag = true;
    engine.Step(0.016);
    EXPECT_EQ(log.back(), "parent-after-flag");
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(Engine_Routine, StopsByHandleWithOwnerDeactivationAndDestruction)
{
    int a = 0, b = 0, c = 0;
    RoutineHandle ha = host.StartRoutine(CountFrames(a));
    EXPECT_TRUE(ha.IsRunning());
    ha.Stop();
    EXPECT_FALSE(ha.IsRunning());

    host.StartRoutine(CountFrames(b));
    host.GetGameObject().SetActive(false);
    engine.Step(0.016);
    EXPECT_EQ(b, 1);
    // Disabling the component alone does not stop its routines.
    host.GetGameObject().SetActive(true);
    host.StartRoutine(CountFrames(c));
    host.SetEnabled(false);
    engine.Step(0.016);
    // One count from the start and one from the step taken while the component was disabled.
    EXPECT_EQ(c, 2);
    // An inactive object cannot start routines.
    host.GetGameObject().SetActive(false);
    EXPECT_FALSE(host.StartRoutine(CountFrames(c)).IsRunning());
    host.GetGameObject().SetActive(true);

    RoutineHandle hd = host.StartRoutine(CountFrames(c));
    Destroy(host.GetGameObject());
    engine.Step(0.016);
    EXPECT_FALSE(hd.IsRunning());
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(Engine_Routine, RoutineStoppingItselfIsSafe)
{
    int n = 0;
    // The stop comes while this routine is itself running, inside StartRoutine. It still reaches
    // its next co_await but is never resumed, so the second increment doesn't happen.
    auto self = [&]() -> Routine
    {
        ++n;
        host.StopAllRoutines();
        co_await NextFrame{};
        ++n;
    };
    host.StartRoutine(self());
    engine.Step(0.016);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(Engine_Routine, TimersOneShotRepeatingRealTimeAndOwnerBound)
{
    int once = 0, loops = 0, real = 0, owned = 0;
    float lastStep = -1;
    engine.Timers().Register(
        0.1f, [&] { ++once; }, [&](float e) { lastStep = e; }, {});
    engine.Timers().Register(
        0.05f, [&] { ++loops; }, TimerService::Options{true, false, nullptr});
    engine.Timers().Register(
        0.1f, [&] { ++real; }, TimerService::Options{false, true, nullptr});
    GameObject* owner = GameObject::Create("owner");
    engine.Timers().Register(
        0.1f, [&] { ++owned; }, TimerService::Options{false, false, owner});
    Time::SetTimeScale(0);
    engine.RunFrames(10, 0.02);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(once, 0);
    Time::SetTimeScale(1);
    // The owner goes before scaled time starts to move, so its timer has had no chance to fire.
    Destroy(owner);
    // 0.22 seconds at 0.02 per frame. The 0.05 timer fires at 0.06, 0.10, 0.16 and 0.20, which
    // needs the overshoot carried over: restarting from zero each time would take three frames per
    // loop and give only 3.
    engine.RunFrames(11, 0.02);
    EXPECT_EQ(once, 1);
    EXPECT_NEAR(lastStep, 0.1f, 1e-5);
    EXPECT_EQ(loops, 4);
    EXPECT_EQ(owned, 0);

    auto t = engine.Timers().Register(0.1f, [&] { ++once; });
    // The ten paused frames, 0.2 seconds, would be enough to fire this timer if they counted.
    t->Pause();
    engine.RunFrames(10, 0.02);
    EXPECT_EQ(once, 1);
    t->Resume();
    engine.RunFrames(10, 0.02);
    EXPECT_EQ(once, 2);
    auto c = engine.Timers().Register(0.01f, [&] { ++once; });
    // The delay is shorter than one frame, so without Cancel the next frame would fire it.
    c->Cancel();
    engine.RunFrames(3, 0.02);
    EXPECT_EQ(once, 2);
}
