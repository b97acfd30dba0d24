// Time stamps and local days under real zones with summer time, countdown texts, the first-start record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Calendar.h"
#include "game/core/Constant.h"
#include "game/core/LocalDateTime.h"
#include "game/core/RealTimeManager.h"
#include "game/core/TimeTool.h"

using namespace Quindle;

namespace
{
// Runs a test in a given zone and puts the process's zone back afterwards.
class ZoneScope
{
public:
    explicit ZoneScope(const char* zone)
    {
        if (const char* tz = std::getenv("TZ")) m_previous = tz;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope()
    {
        if (m_previous)
            setenv("TZ", m_previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_previous;
};

bool HasZone(const char* zone)
{
    return std::filesystem::exists(std::filesystem::path("/usr/share/zoneinfo") / zone);
}

LocalDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return LocalDateTime::FromCivil(y, mo, d, h, mi, s);
}

class Game_TimeTool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!HasZone("Europe/Berlin")) GTEST_SKIP() << "no zone data on this machine";
    }
};
} // namespace

TEST_F(Game_TimeTool, TimeStampsAreUnixTimesInSummerAndWinter)
{
    ZoneScope zone("Europe/Berlin");
    struct Case
    {
        LocalDateTime local;
        std::int64_t unix;
    } cases[] = {
        {At(2024, 1, 15, 12), 1705316400}, // UTC+1
        {At(2024, 7, 1, 12), 1719828000},  // UTC+2
        {At(1970, 1, 1, 1), 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(TimeTool::ToTimeStamp(c.local), c.unix) << c.local.ToString();
        EXPECT_EQ(TimeTool::FromTimeStamp(c.unix), c.local) << c.unix;
    }
    // Milliseconds are dropped, never rounded up.
    EXPECT_EQ(TimeTool::ToTimeStamp(At(2024, 7, 1, 12).AddTicks(9'990'000)), 1719828000);
}

TEST_F(Game_TimeTool, NowAgreesAcrossTheClocks)
{
    ZoneScope zone("America/New_York");
    const std::int64_t now = std::time(nullptr);
    EXPECT_NEAR(static_cast<double>(TimeTool::GetNowSeconds()), static_cast<double>(now), 2);
    const std::int64_t ms = TimeTool::GetTimeStamp(false);
    const std::int64_t s = TimeTool::GetTimeStamp(true);
    // Seconds are rounded: they lie within half a second of the milliseconds (plus the time between).
    EXPECT_LE(std::llabs(s * 1000 - ms), 600);
    EXPECT_TRUE(TimeTool::IsToday(LocalDateTime::Now()));
    EXPECT_FALSE(TimeTool::IsToday(LocalDateTime::Now().Date().AddSeconds(-60))) << "yesterday 23:59";
    EXPECT_TRUE(TimeTool::IsToday(LocalDateTime::Now().Date()));
}

TEST_F(Game_TimeTool, NextDayIsTheNextLocalMidnight)
{
    ZoneScope zone("Europe/Berlin");
    const std::int64_t lateEvening = TimeTool::ToTimeStamp(At(2024, 7, 1, 23, 59, 59));
    EXPECT_EQ(TimeTool::GetNextDayTimeStamp(lateEvening), lateEvening + 1);
    const std::int64_t midnight = TimeTool::ToTimeStamp(At(2024, 7, 1));
    EXPECT_EQ(TimeTool::GetNextDayTimeStamp(midnight), midnight + 86400);

    // The day summer time starts has 23 hours; the next midnight is still 00:00 local.
    const std::int64_t springDay = TimeTool::ToTimeStamp(At(2024, 3, 31, 12));
    const std::int64_t next = TimeTool::GetNextDayTimeStamp(springDay);
    EXPECT_EQ(TimeTool::FromTimeStamp(next), At(2024, 4, 1));
    EXPECT_EQ(next - TimeTool::ToTimeStamp(At(2024, 3, 31)), 23 * 3600);
}

TEST_F(Game_TimeTool, DaysBetweenCountsLocalCalendarDates)
{
    ZoneScope zone("Europe/Berlin");
    auto ts = [](LocalDateTime t) { return TimeTool::ToTimeStamp(t); };
    EXPECT_EQ(TimeTool::GetDaysBetween(ts(At(2024, 7, 1, 23)), ts(At(2024, 7, 2, 1))), 1);
    EXPECT_EQ(TimeTool::GetDaysBetween(ts(At(2024, 7, 1, 0, 0, 1)), ts(At(2024, 7, 1, 23, 59))), 0);
    EXPECT_EQ(TimeTool::GetDaysBetween(ts(At(2024, 7, 2, 1)), ts(At(2024, 7, 1, 23))), -1);
    // Across a summer-time change: still whole calendar days.
    EXPECT_EQ(TimeTool::GetDaysBetween(ts(At(2024, 3, 30, 0, 30)), ts(At(2024, 4, 1, 0, 30))), 2);
    EXPECT_EQ(TimeTool::GetDaysBetween(ts(At(2024, 2, 28, 12)), ts(At(2024, 3, 1, 12))), 2) << "leap year";
}

TEST_F(Game_TimeTool, DaysSinceTheFirstStart)
{
    const char* key = Constant::Setting::LoginDateTimeRecord;
    ASSERT_STREQ(key, "GMDateLoginDateTimeRecord");
    struct Case
    {
        std::optional<std::string> record;
        int days;
        bool firstDay;
    } cases[] = {
        {std::nullopt, 0, true},
        {"not a date", 0, true},
        {"13/45/2024 10:00:00", 0, true},
        {LocalDateTime::Now().AddSeconds(-12 * 3600).ToString(), 0, true},
        {LocalDateTime::Now().AddSeconds(-25 * 3600).ToString(), 1, false},
        {LocalDateTime::Now().AddDays(-3).ToString(), 3, false},
        {LocalDateTime::Now().AddDays(2).ToString(), -1, true},
    };
    for (const Case& c : cases)
    {
        if (c.record)
            engine::Preferences::SetString(key, *c.record);
        else
            engine::Preferences::DeleteKey(key);
        EXPECT_EQ(TimeTool::GetDaysSinceFirstLogin(), c.days) << c.record.value_or("(none)");
        EXPECT_EQ(TimeTool::IsFirstLoginDay(), c.firstDay) << c.record.value_or("(none)");
    }

    // An unreadable record starts the first day again, once: a day later it is over.
    engine::Preferences::SetString(key, "not a date");
    EXPECT_TRUE(TimeTool::IsFirstLoginDay());
    EXPECT_TRUE(LocalDateTime::TryParse(engine::Preferences::GetString(key)).has_value());
    engine::Calendar::SetClockOffset(25LL * 3600 * 1000);
    EXPECT_FALSE(TimeTool::IsFirstLoginDay());
    engine::Calendar::SetClockOffset(0);
    engine::Preferences::DeleteKey(key);
}

TEST(Game_TimeToolCountdown, FieldsAndZeroFill)
{
    using F = CountdownFormat;
    struct Case
    {
        int seconds;
        F format;
        const char* placeholder;
        bool fill;
        const char* expected;
    } cases[] = {
        {3725, F::HH_MM_SS, "{0}:{1}:{2}", true, "01:02:05"},
        {100000, F::HH_MM_SS, "{0}:{1}:{2}", true, "27:46:40"},
        {35999, F::HH_MM_SS, "{0}:{1}:{2}", true, "09:59:59"},
        {36000, F::HH_MM_SS, "{0}:{1}:{2}", true, "10:00:00"},
        {59, F::MM_SS, "{0}:{1}", true, "00:59"},
        {59, F::MM_SS, "{0}:{1}", false, "0:59"},
        {90061, F::DD_HH_MM_SS, "{0}d {1}:{2}:{3}", true, "01d 01:01:01"},
        {90061, F::DD_HH_MM_SS, "{0}d {1}:{2}:{3}", false, "1d 1:1:1"},
        {864000, F::DD_HH_MM_SS, "{0}d {1}h", true, "10d 00h"},
        {84660, F::DD_HH, "{0}d {1}h", true, "01d 00h"}, // 23:31 rounds up to a whole day
        {5400, F::DD_HH, "{0}d {1}h", false, "0d 1h"},
        {5460, F::DD_HH, "{0}d {1}h", false, "0d 2h"},
        {1859, F::HH, "{0}h", true, "0h"},
        {1860, F::HH, "{0}h", true, "1h"},
        {600, F::MM, "{0}m", true, "10m"},
        {300, F::MM, "{{{0}}}", true, "{05}"},
        {300, F::MM, "{0} of {1}", true, "05 of {1}"},
        {300, static_cast<F>(9), "{0}", true, "format error"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeTool::FormatCountdown(c.seconds, c.format, c.placeholder, c.fill), c.expected)
            << c.seconds << " as " << static_cast<int>(c.format);
}

TEST(Game_LocalDateTime, CalendarFieldsTextAndRanges)
{
    const LocalDateTime t = LocalDateTime::FromCivil(2024, 2, 29, 13, 5, 9, 250);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 5);
    EXPECT_EQ(t.Second(), 9);
    EXPECT_EQ(t.Millisecond(), 250);
    EXPECT_EQ(t.AddDays(1).Day(), 1);
    EXPECT_EQ(t.ToString(), "02/29/2024 13:05:09");
    EXPECT_EQ(LocalDateTime::FromCivil(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(LocalDateTime::FromCivil(1970, 1, 1).Ticks(), 621355968000000000);

    EXPECT_EQ(LocalDateTime::TryParse("02/29/2024 13:05:09"),
              t.AddTicks(-250 * LocalDateTime::TicksPerMillisecond));
    EXPECT_EQ(LocalDateTime::TryParse("2/9/2024 1:05:09 PM"), LocalDateTime::FromCivil(2024, 2, 9, 13, 5, 9));
    EXPECT_EQ(LocalDateTime::TryParse("2024-02-09T13:05:09"), LocalDateTime::FromCivil(2024, 2, 9, 13, 5, 9));
    for (const char* bad :
         {"", "02/30/2023 10:00:00", "2024-13-01 00:00:00", "02/29/2024", "02/29/2024 24:00:00",
          "02/29/2024 13:05:09 junk", "13:05:09 PM 02/29/2024", "0/1/2024 00:00:00"})
        EXPECT_FALSE(LocalDateTime::TryParse(bad)) << bad;

    EXPECT_FALSE(LocalDateTime::TryFromTicks(-1));
    EXPECT_FALSE(LocalDateTime::TryFromTicks(LocalDateTime::MaxTicks + 1));
    EXPECT_EQ(LocalDateTime::FromTicks(LocalDateTime::MaxTicks).AddDays(5).Ticks(), LocalDateTime::MaxTicks);
}

TEST(Game_RealTimeManager, GivesTheLocalTicksNowToItsCallback)
{
    engine::Engine engine;
    std::int64_t seen = 0;
    const std::int64_t before = LocalDateTime::Now().Ticks();
    const std::int64_t ticks =
        RealTimeManager::Instance()->GetRealTime([&](std::int64_t t) { seen = t; }, false);
    EXPECT_EQ(seen, ticks);
    EXPECT_GE(ticks, before);
    EXPECT_LT(ticks - before, 5 * LocalDateTime::TicksPerSecond);
    RealTimeManager::Instance()->CleanCurrentTime();
    EXPECT_GE(RealTimeManager::Instance()->GetRealTime(), ticks);
}
