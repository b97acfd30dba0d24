// Delayed actions and routines hosted on the persistent routine host.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/CoroutineHelper.h"

using namespace Quindle;

namespace
{
// Seconds per step; the frame counts below follow from it, such as 8 frames for a delay of 0.5.
constexpr double kFrame = 0.1;

struct Caller : engine::Component
{
};

// Waits before it counts, so starting the routine adds nothing and each later frame adds one. It
// never ends by itself and holds a reference, so n must outlive its last resume.
engine::Routine Tick(int& n)
{
    for (;;)
    {
        co_await engine::NextFrame{};
        ++n;
    }
}

class Game_CoroutineHelper : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        engine::SceneManager::RegisterScene("DelayNext",
                                            [](engine::Scene&) { engine::GameObject::Create("x"); });
    }
    // Hides ordinary log output during these tests. The level is shared by the whole test program,
    // so TearDown sets it to Debug again.
    void SetUp() override { engine::Log::SetConsoleLevel(engine::LogLevel::Exception); }
    void TearDown() override { engine::Log::SetConsoleLevel(engine::LogLevel::Debug); }
    engine::Engine engine;
};
} // namespace

TEST_F(Game_CoroutineHelper, ZeroAndNegativeDelaysRunOnTheNextFrame)
{
    std::vector<int> ran;
    CoroutineHelper::Instance()->DoActionDelay(0, [&] { ran.push_back(0); });
    CoroutineHelper::Instance()->DoActionDelay(-3, [&] { ran.push_back(-3); });
    // A null action is accepted and simply does nothing.
    CoroutineHelper::Instance()->DoActionDelay(0, nullptr);
    EXPECT_TRUE(ran.empty());
    engine.Step(kFrame);
    // Both run in the same frame in the order they were asked for; the more negative delay gains
    // no lead.
    EXPECT_EQ(ran, (std::vector<int>{0, -3}));
    engine.RunFrames(3, kFrame);
    EXPECT_EQ(ran.size(), 2u) << "each action runs once";
}

TEST_F(Game_CoroutineHelper, DelaysCountScaledTime)
{
    std::vector<double> at;
    CoroutineHelper::Instance()->DoActionDelay(0.3f, [&] { at.push_back(engine::Time::TimeSinceStart()); });
    CoroutineHelper::Instance()->DoActionDelay(1.3f, [&] { at.push_back(engine::Time::TimeSinceStart()); });
    // One frame at normal speed starts the count, so the freeze below catches both delays midway.
    engine.Step(kFrame);
    engine::Time::SetTimeScale(0);
    engine.RunFrames(30, kFrame);
    EXPECT_TRUE(at.empty()) << "time scale 0 holds every delay";
    // The scale is global and must be restored for the delays to finish. The 20 frames make 2
    // seconds, enough for the 1.3 delay.
    engine::Time::SetTimeScale(1);
    engine.RunFrames(20, kFrame);
    ASSERT_EQ(at.size(), 2u);
    // Only the gap is checked, 1.3 - 0.3. An action can run only on a frame, hence the tolerance
    // of one frame.
    EXPECT_NEAR(at[1] - at[0], 1.0, kFrame + 1e-6);
}

TEST_F(Game_CoroutineHelper, ActionsOutliveASceneChange)
{
    bool ran = false;
    CoroutineHelper::Instance()->DoActionDelay(0.5f, [&] { ran = true; });
    engine.Scenes().LoadScene("DelayNext");
    // The 0.8 seconds pass the 0.5 delay, with the scene change falling inside the wait.
    engine.RunFrames(8, kFrame);
    EXPECT_TRUE(ran);
}

TEST_F(Game_CoroutineHelper, AThrowingActionEndsOnlyItsOwnRoutine)
{
    int after = 0;
    CoroutineHelper::Instance()->DoActionDelay(0.1f, [] { throw std::runtime_error("broken callback"); });
    // Due a frame after the throwing action, so it runs only if the exception did not stop the
    // host or the engine's loop.
    CoroutineHelper::Instance()->DoActionDelay(0.2f, [&] { ++after; });
    engine.RunFrames(5, kFrame);
    EXPECT_EQ(after, 1);
}

TEST_F(Game_CoroutineHelper, DestroyingTheHostDropsPendingActions)
{
    bool ran = false;
    // Valid only until the Destroy below takes effect; after that, Instance has to be called again
    // to get a live host.
    CoroutineHelper* host = CoroutineHelper::Instance();
    host->DoActionDelay(0.5f, [&] { ran = true; });
    engine::Destroy(&host->GetGameObject());
    // A full second, twice the delay, so a surviving action would have run by now.
    engine.RunFrames(10, kFrame);
    EXPECT_FALSE(ran);

    CoroutineHelper::Instance()->DoActionDelay(0.1f, [&] { ran = true; });
    engine.RunFrames(3, kFrame);
    EXPECT_TRUE(ran) << "a new host takes over";
}

TEST_F(Game_CoroutineHelper, HostedRoutinesOutliveTheirCaller)
{
    int ticks = 0;
    engine::GameObject* caller = engine::GameObject::Create("caller");
    caller->AddComponent<Caller>();
    // Started on the host and not on the caller, so destroying the caller does not stop it: three
    // frames give three ticks.
    CoroutineHelper::Instance()->StartRoutine(Tick(ticks));
    engine::Destroy(caller);
    engine.RunFrames(3, kFrame);
    EXPECT_EQ(ticks, 3);
}
