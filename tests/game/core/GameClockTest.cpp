// The game clock's rules for a clock moved back, and its run clock, which an injected clock stepping back
// does not take back.
#include <gtest/gtest.h>

#include "engine/time/Calendar.h"
#include "game/core/GameClock.h"

using Quindle::GameClock;

namespace
{

// Runs the game clock on an injected source, the fixture's own second count, so a test moves time
// by changing a number. The source and the calendar's offset are shared state, so both are put
// back after each test.
class Game_GameClock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GameClock::Set([this] { return now; });
    }
    void TearDown() override
    {
        // The installed lambda holds a pointer to this fixture, which is destroyed after the test,
        // so the source must not stay in place.
        GameClock::Set(nullptr);
        engine::Calendar::ResetClock();
    }
    std::int64_t now = 2'000'000'000;
};

TEST_F(Game_GameClock, AClockMovedBackOwesNothingRenewsNothingBackwardsAndShortensNoWaitOrCountdown)
{
    const std::int64_t stamp = now;
    struct Case
    {
        const char* what;
        std::int64_t move;
        // Owed time does not drop below 0, the renewed stamp is the later of now and stamp + 5,
        // and a wait starts at the earlier of now and the stamp.
        std::int64_t owed, renewedAfterPaying5, waitStart;
        // The distance from the stamp in either direction: an hour back also runs down 3600
        // seconds.
        double runDown;
    };
    const Case cases[] = {
        {"an hour on", 3600, 3600, stamp + 3600, stamp, 3600},
        {"the same second", 0, 0, stamp + 5, stamp, 0},
        {"an hour back", -3600, 0, stamp + 5, stamp - 3600, 3600},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        now = stamp + c.move;
        EXPECT_EQ(GameClock::OwedSince(stamp), c.owed);
        EXPECT_EQ(GameClock::Renewed(stamp, 5), c.renewedAfterPaying5);
        EXPECT_EQ(GameClock::WaitStart(stamp), c.waitStart);
        // The stamp is in seconds and the conversion takes milliseconds.
        const std::int64_t ticks = engine::Calendar::ToUtcTicks(stamp * 1000);
        EXPECT_DOUBLE_EQ(GameClock::RunDownSince(ticks), c.runDown);
    }
}

TEST_F(Game_GameClock, TheRunClockFollowsAnInjectedClockForwardOnlyAndIgnoresTheMovedWallClock)
{
    const double start = GameClock::RunSeconds();
    EXPECT_DOUBLE_EQ(start, static_cast<double>(now));
    now += 90;
    EXPECT_DOUBLE_EQ(GameClock::RunSeconds() - start, 90);
    now -= 3600;
    EXPECT_DOUBLE_EQ(GameClock::RunSeconds() - start, 90) << "a clock stepping back does not run back";
    // The offset is in milliseconds: 86,400,000 is the 86,400 seconds that NowSeconds adds below.
    engine::Calendar::SetClockOffset(86'400'000);
    EXPECT_DOUBLE_EQ(GameClock::RunSeconds() - start, 90) << "the debug panel's moved day is no time run";
    EXPECT_EQ(GameClock::NowSeconds(), now + 86'400) << "but the wall clock reads it";
}

} // namespace
