// Play time records and offline time tracking: when each is written, what it counts, and the time away
// announced on return.
#include "EconomyFixture.h"

#include "engine/core/GameObject.h"
#include "game/core/LocalDateTime.h"
#include "game/core/StringEventCenter.h"
#include "game/economy/GameOfflineManager.h"
#include "game/economy/LevelPassTimerHelper.h"

using namespace Quindle;
using economy_test::EconomyTest;

namespace
{

// Tests the two time-keeping components on their own, over a registry without proxies. Each
// offline notice that arrives is kept in order in notices, so a test can check both how many came
// and how long each one was.
class Game_PlayAndOfflineTime : public EconomyTest
{
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        StartEmpty();
        // The handler holds this fixture, so TearDown must drop the subscription before the
        // fixture is destroyed.
        StringEventCenter::Instance().Subscribe(
            StringEventNames::OfflineTimesNoticeEvent,
            StringEventCenter::Handler(
                [this](engine::Object*, const StringEventArgs* a)
                {
                    // Arguments of another type, or none, are recorded as -1, so a wrong notice
                    // still counts and shows up in the checks.
                    const auto* args = dynamic_cast<const OfflineTimeEventArgs*>(a);
                    notices.push_back(args ? args->OfflineDuration : TimeSpan(-1));
                }));
    }
    void TearDown() override
    {
        StringEventCenter::Instance().Dispose();
        EconomyTest::TearDown();
    }
    std::vector<TimeSpan> notices;
};

} // namespace

TEST_F(Game_PlayAndOfflineTime, StageTimeIsWrittenFiveSecondsInThenEveryFourToSevenSeconds)
{
    // Stored before the timer exists, because the timer takes its starting count from the record.
    LevelPassTimerHelper::SetLevelPassTimeRecord(100);
    auto* go = engine::GameObject::Create("timer");
    auto& timer = go->AddComponent<LevelPassTimerHelper>();
    // This step and the 4.9 s after it come to 4.92 s, just short of the first write. The next 0.2
    // s passes 5 s and writes 100 + 5.
    engine.Step(0.02);
    Run(4.9, 0.02);
    EXPECT_EQ(LevelPassTimerHelper::LevelPassTimeRecord(), 100);
    Run(0.2, 0.02);
    EXPECT_EQ(LevelPassTimerHelper::LevelPassTimeRecord(), 105) << "continued from the stored value";
    EXPECT_EQ(LevelPassTimerHelper::LifeTimeRecord(), 5);
    // The wait until the next write varies, so the test checks its range and then reads the
    // timer's own value to know how long to run.
    EXPECT_GE(timer.recordInterTime, 4);
    EXPECT_LE(timer.recordInterTime, 7);
    // Returns the running count and starts it again from 0, so the next write, at most about 7 s
    // later, stays within 8.
    EXPECT_EQ(timer.GetLevelPassTimeAndReset(), 105);
    Run(timer.recordInterTime + 0.1f, 0.02);
    EXPECT_LE(LevelPassTimerHelper::LevelPassTimeRecord(), 8) << "counted from 0 after the reset";
    // The lift resets the stored record at a floor change; the running count does not write the old floor's
    // time back (which the offline reward would pay for).
    Run(20, 0.02);
    const int beforeLift = LevelPassTimerHelper::LevelPassTimeRecord();
    ASSERT_GT(beforeLift, 15);
    // Changes only the stored record, behind the running timer's back. The 9 s that follow are
    // longer than the longest wait of 7 s, so at least one write falls within them, and it must
    // not bring the old count back.
    LevelPassTimerHelper::SetLevelPassTimeRecord(0);
    Run(9, 0.02);
    EXPECT_LE(LevelPassTimerHelper::LevelPassTimeRecord(), 9)
        << "the old floor's " << beforeLift << " s came back";
}

TEST_F(Game_PlayAndOfflineTime, TheFirstStartRecordsTheFirstEntryAndAnnouncesNothing)
{
    auto* go = engine::GameObject::Create("offline");
    go->AddComponent<GameOfflineManager>();
    // 0.9 s have passed at the first check and 1.2 s at the second, so the first entry is recorded
    // about one second after the start.
    engine.Step(0.1);
    Run(0.8);
    EXPECT_FALSE(Has(GameOfflineManager::FIRST_ENTER_TIME));
    Run(0.3);
    EXPECT_TRUE(LocalDateTime::TryParse(Text(GameOfflineManager::FIRST_ENTER_TIME)));
    EXPECT_TRUE(notices.empty());
}

TEST_F(Game_PlayAndOfflineTime, PausesAddTheGameTimeSinceTheLastOneAndAResumeAnnouncesTheTimeAway)
{
    auto* go = engine::GameObject::Create("offline");
    auto& offline = go->AddComponent<GameOfflineManager>();
    Run(90);
    engine.SetApplicationPaused(true);
    EXPECT_EQ(engine::Preferences::GetInt(GameOfflineManager::TOTAL_ONLINE_TIMES), 90);
    EXPECT_FALSE(engine::Preferences::Current().HasUnsavedChanges()) << "the stop is on disk at once";

    // Ten minutes in the background.
    Put(GameOfflineManager::LAST_STOP_TIME, LocalDateTime::Now().AddSeconds(-600).ToString());
    // The stop time written by the pause has just been moved 600 s back, which stands in for a
    // real wait. The two seconds of tolerance below cover the real time the test itself takes.
    engine.SetApplicationPaused(false);
    Run(1.0);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NEAR(std::chrono::duration<double>(notices[0]).count(), 600, 2);
    EXPECT_GE(offline.allTimeSinceFirstTime.count(), 0);

    Run(29); // 30 s after the resume
    engine.SetApplicationPaused(true);
    // 90 + 30: a pause adds only the time since the previous one. Adding the whole run again would
    // give 90 + 120 = 210.
    EXPECT_EQ(engine::Preferences::GetInt(GameOfflineManager::TOTAL_ONLINE_TIMES), 120);
    engine.SetApplicationPaused(false);
    // The first resume accounts for the second notice; this one has no pause before it and adds
    // none.
    engine.SetApplicationPaused(false);
    Run(1.0);
    EXPECT_EQ(notices.size(), 2u) << "a resume that follows no pause starts no check";

    Put(GameOfflineManager::LAST_STOP_TIME, "not a date");
    engine.SetApplicationPaused(true);
    // Planted again because the pause writes its own stop time over the first one.
    Put(GameOfflineManager::LAST_STOP_TIME, "not a date");
    engine.SetApplicationPaused(false);
    Run(1.0);
    EXPECT_EQ(notices.size(), 2u) << "an unreadable stop time announces nothing";
}

TEST_F(Game_PlayAndOfflineTime, QuittingRecordsTheStopAndTheRunsTime)
{
    engine::Preferences::SetInt(GameOfflineManager::TOTAL_ONLINE_TIMES, 500);
    auto* go = engine::GameObject::Create("offline");
    go->AddComponent<GameOfflineManager>();
    Run(40);
    // No pause comes first, so quitting itself has to write both values: the 500 already stored
    // plus this run's 40.
    engine.Quit();
    EXPECT_EQ(engine::Preferences::GetInt(GameOfflineManager::TOTAL_ONLINE_TIMES), 540);
    EXPECT_TRUE(LocalDateTime::TryParse(Text(GameOfflineManager::LAST_STOP_TIME)));
}
