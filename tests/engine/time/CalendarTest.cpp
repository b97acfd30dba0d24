// Local calendar days across daylight saving, the movable clock and saved tick values.
#include "engine/time/Calendar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using engine::Calendar;
using engine::DayOfWeek;

namespace
{

// Times here are Unix milliseconds, so an hour is 3,600,000. kDay is a fixed 24 hours and can't
// stand for a local day, which lasts 23 or 25 hours when the clocks change.
constexpr std::int64_t kHour = 3600 * 1000;
constexpr std::int64_t kDay = 24 * kHour;

// Central European time: summer time starts 2024-03-31 at 02:00 and ends 2024-10-27 at 03:00.
class Engine_Calendar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The value is copied into a string before setenv, which may invalidate the pointer that
        // getenv returned.
        if (const char* tz = std::getenv("TZ")) m_savedTz = tz;
        // A POSIX rule carries its own dates, so no zone database is needed. Its sign is reversed:
        // CET-1 means one hour ahead of UTC. M3.5.0 is the last Sunday of March, at 02:00 by
        // default.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // The C library keeps the zone it has parsed, and tzset makes it read TZ again.
        tzset();
    }
    void TearDown() override
    {
        // TZ has to be put back before tzset runs, or later tests in this process would keep
        // Central European time.
        if (m_savedTz)
            setenv("TZ", m_savedTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        Calendar::ResetClock();
    }

    // Empty means TZ was not set at all, which TearDown restores with unsetenv rather than with an
    // empty value.
    std::optional<std::string> m_savedTz;
};

// 2024-03-31 00:30 UTC is 01:30 local, half an hour before the clocks jump to 03:00.
constexpr std::int64_t kSpringNight = 1711845000000;

} // namespace

TEST_F(Engine_Calendar, LocalDatePartsFollowTheZone)
{
    const auto before = Calendar::ToLocal(kSpringNight);
    EXPECT_EQ(before.year, 2024);
    EXPECT_EQ(before.month, 3);
    EXPECT_EQ(before.day, 31);
    EXPECT_EQ(before.hour, 1);
    EXPECT_EQ(before.minute, 30);
    EXPECT_EQ(before.dayOfWeek, DayOfWeek::Sunday);
    // Days of the year count from 1: 31 + 29 + 31 = 91 in a leap year.
    EXPECT_EQ(before.dayOfYear, 91);
    // An hour later it is 01:30 UTC and the offset is already two hours, so the wall clock reads
    // 03:30.
    const auto after = Calendar::ToLocal(kSpringNight + kHour);
    EXPECT_EQ(after.hour, 3) << "02:30 does not exist that night";
    EXPECT_EQ(Calendar::UtcOffsetSeconds(kSpringNight), 3600);
    EXPECT_EQ(Calendar::UtcOffsetSeconds(kSpringNight + kHour), 7200);

    // Before 1970 the milliseconds still count forward within the second.
    const auto early = Calendar::ToLocal(-1);
    // One millisecond before the epoch is 23:59:59.999 UTC, or 00:59:59.999 on 1 January in this
    // zone. Division that truncates toward zero would give second 0 and millisecond -1 instead.
    EXPECT_EQ(early.year, 1970);
    EXPECT_EQ(early.hour, 0);
    EXPECT_EQ(early.minute, 59);
    EXPECT_EQ(early.second, 59);
    EXPECT_EQ(early.millisecond, 999);
}

TEST_F(Engine_Calendar, FromLocalRoundTripsAndCarries)
{
    const std::int64_t t = Calendar::FromLocal(2024, 7, 15, 13, 45, 30, 250);
    const auto l = Calendar::ToLocal(t);
    EXPECT_EQ(l.month, 7);
    EXPECT_EQ(l.day, 15);
    EXPECT_EQ(l.hour, 13);
    EXPECT_EQ(l.second, 30);
    EXPECT_EQ(l.millisecond, 250);
    EXPECT_EQ(Calendar::FromLocal(l), t);
    // Parts outside their range carry into the next larger one, downwards too: hour -1 of 1 March
    // is 23:00 on 29 February in a leap year.
    EXPECT_EQ(Calendar::FromLocal(2024, 1, 32), Calendar::FromLocal(2024, 2, 1));
    EXPECT_EQ(Calendar::FromLocal(2024, 3, 1, -1), Calendar::FromLocal(2024, 2, 29, 23));
    EXPECT_EQ(Calendar::FromLocal(2024, 3, 1, 0, 0, 0, -1), Calendar::FromLocal(2024, 3, 1) - 1);
}

TEST_F(Engine_Calendar, DaysChangeAtLocalMidnight)
{
    // The day of the spring change has 23 hours, the autumn one 25.
    const std::int64_t springStart = Calendar::StartOfLocalDay(kSpringNight + 10 * kHour);
    // The argument is 12:30 local at offset +2, but that day's midnight was still at +1.
    // Subtracting the noon offset would give 22:00 UTC, an hour early.
    EXPECT_EQ(springStart, 1711839600000); // 2024-03-30 23:00 UTC
    EXPECT_EQ(Calendar::StartOfNextLocalDay(springStart) - springStart, 23 * kHour);
    const std::int64_t autumn = Calendar::FromLocal(2024, 10, 27, 12);
    // This day starts at 22:00 UTC, under +2, and the next at 23:00 UTC, under +1, hence 25 hours.
    EXPECT_EQ(Calendar::StartOfNextLocalDay(autumn) - Calendar::StartOfLocalDay(autumn), 25 * kHour);
    EXPECT_EQ(Calendar::StartOfLocalDay(springStart), springStart);

    const std::int64_t lateEvening = Calendar::FromLocal(2024, 3, 30, 23, 59);
    const std::int64_t justAfterMidnight = Calendar::FromLocal(2024, 3, 31, 0, 1);
    EXPECT_EQ(Calendar::LocalDaysBetween(lateEvening, justAfterMidnight), 1) << "two minutes, one midnight";
    EXPECT_EQ(Calendar::LocalDaysBetween(justAfterMidnight, Calendar::FromLocal(2024, 3, 31, 23, 59)), 0);
    EXPECT_EQ(Calendar::LocalDaysBetween(justAfterMidnight, lateEvening), -1);
    // Only 155.5 hours pass here, and dividing them by 24 would give 6. The count has to come from
    // calendar dates.
    EXPECT_EQ(Calendar::LocalDaysBetween(Calendar::FromLocal(2024, 3, 25, 12),
                                         Calendar::FromLocal(2024, 4, 1, 0, 30)),
              7)
        << "a week across the change, though not 7 * 24 hours";
    EXPECT_EQ(
        Calendar::LocalDaysBetween(Calendar::FromLocal(2023, 12, 31, 22), Calendar::FromLocal(2024, 1, 1, 1)),
        1);
    EXPECT_EQ(Calendar::GetDayOfWeek(Calendar::FromLocal(2024, 2, 29)), DayOfWeek::Thursday);
}

TEST_F(Engine_Calendar, TicksMatchTheSavedForm)
{
    EXPECT_EQ(Calendar::ToUtcTicks(0), Calendar::UnixEpochTicks);
    const std::int64_t newYearUtc = 1704067200000; // 2024-01-01 00:00 UTC
    // A tick is 100 nanoseconds, so each millisecond is 10,000 ticks on top of UnixEpochTicks.
    EXPECT_EQ(Calendar::ToUtcTicks(newYearUtc), 638396640000000000);
    EXPECT_EQ(Calendar::FromUtcTicks(638396640000000000), newYearUtc);
    EXPECT_EQ(Calendar::FromUtcTicks(Calendar::UnixEpochTicks - 1), -1) << "ticks before 1970 round down";
    // Local ticks read the wall clock: local midnight of New Year (23:00 UTC) is the tick count of 00:00.
    const std::int64_t newYearLocal = 1704063600000;
    // The one-hour offset is added before conversion, so this instant, an hour before newYearUtc,
    // gives the same tick number.
    EXPECT_EQ(Calendar::ToLocalTicks(newYearLocal), 638396640000000000);
    EXPECT_EQ(Calendar::FromLocalTicks(638396640000000000), newYearLocal);
    const std::int64_t summer = Calendar::FromLocal(2024, 7, 1, 8, 0, 0, 123);
    EXPECT_EQ(Calendar::FromLocalTicks(Calendar::ToLocalTicks(summer)), summer);
    int y, m, d;
    // 1600 is divisible by 400 and so has a 29 February. The results come back through y, m and d,
    // packed below into one number to compare.
    Calendar::CivilFromDays(Calendar::DaysFromCivil(1600, 2, 29), y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 16000229);
}

TEST_F(Engine_Calendar, TheClockCanBeMovedAndReplaced)
{
    const std::int64_t device = Calendar::DeviceUnixMilliseconds();
    EXPECT_NEAR(static_cast<double>(Calendar::NowUnixMilliseconds()), static_cast<double>(device), 5000.0);

    std::int64_t fake = kSpringNight;
    // The lambda refers to fake itself, so adding to fake moves the clock. It must not be called
    // once this test body has ended.
    Calendar::SetClock([&fake] { return fake; });
    EXPECT_EQ(Calendar::NowUnixMilliseconds(), kSpringNight);
    fake += 1500;
    EXPECT_EQ(Calendar::NowUnixSeconds(), (kSpringNight + 1500) / 1000);
    Calendar::SetClockOffset(kDay);
    EXPECT_EQ(Calendar::GetClockOffset(), kDay);
    EXPECT_EQ(Calendar::NowUnixMilliseconds(), kSpringNight + 1500 + kDay);
    EXPECT_EQ(Calendar::LocalDaysBetween(kSpringNight, Calendar::NowUnixMilliseconds()), 1);

    // A null clock brings back the device time but leaves the offset in place, so kDay is
    // subtracted. ResetClock clears both.
    Calendar::SetClock(nullptr);
    EXPECT_NEAR(static_cast<double>(Calendar::NowUnixMilliseconds() - kDay), static_cast<double>(device),
                5000.0);
    Calendar::ResetClock();
    EXPECT_EQ(Calendar::GetClockOffset(), 0);
}
