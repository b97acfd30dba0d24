// Per-day counters: counting, the day change, the first-day rule and damaged stored values.
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/Preferences.h"
#include "game/core/DailyCounter.h"
#include "game/core/LocalDateTime.h"

using namespace Quindle;

namespace
{
// Checks a per-day counter whose state is two preferences entries per key, a count and the ticks
// of the last change, so the state outlives any counter object. The fixture deletes both entries
// before each test, because a count left by one test would otherwise reach the next. A new day is
// imitated by rewriting the date entry, not by moving a clock.
class Game_DailyCounter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every key used in the tests below has to be listed here, or its count survives from one
        // test to the next.
        for (const char* key : {"box_of_cash_show", "open_app_counter_v2", "offline_of_dialog_show"})
        {
            engine::Preferences::DeleteKey(std::string("daily_") + key + "_times");
            engine::Preferences::DeleteKey(std::string("daily_") + key + "_date");
        }
    }
    // Moves the counter's last change to yesterday, as if the day had changed since.
    static void MoveToYesterday(const std::string& key)
    {
        // A full day back falls on the previous date at any hour. The ticks are stored as decimal
        // text, as they are far too large for a 32-bit integer.
        const auto yesterday = LocalDateTime::Now().AddDays(-1);
        engine::Preferences::SetString("daily_" + key + "_date", std::to_string(yesterday.Ticks()));
    }
};
} // namespace

TEST_F(Game_DailyCounter, CountsTodayAndStartsAgainOnANewDay)
{
    DailyCounter counter("box_of_cash_show", false);
    EXPECT_EQ(counter.GetTodayTimes(), 0);
    counter.AddTodayTimes();
    EXPECT_EQ(counter.GetTodayTimes(), 1);
    counter.AddTodayTimes();
    EXPECT_EQ(counter.GetTodayTimes(), 2);
    EXPECT_EQ(engine::Preferences::GetInt("daily_box_of_cash_show_times"), 2);

    MoveToYesterday("box_of_cash_show");
    EXPECT_EQ(counter.GetTodayTimes(), 0);
    // The old count of 2 is not carried over: this add stores 1, not 3.
    counter.AddTodayTimes();
    EXPECT_EQ(engine::Preferences::GetInt("daily_box_of_cash_show_times"), 1);

    // A second counter object over the same key sees the same stored count.
    EXPECT_EQ(DailyCounter("box_of_cash_show", false).GetTodayTimes(), 1);
}

TEST_F(Game_DailyCounter, FirstDayRuleReadsExhaustedUntilTheNextDay)
{
    DailyCounter counter("open_app_counter_v2", true);
    EXPECT_EQ(counter.GetTodayTimes(), DailyCounter::FirstDayTimes);
    // On the first day an add changes nothing, and the stored count stays at the mark.
    counter.AddTodayTimes();
    EXPECT_EQ(engine::Preferences::GetInt("daily_open_app_counter_v2_times"), 100000);
    EXPECT_EQ(counter.GetTodayTimes(), 100000);

    MoveToYesterday("open_app_counter_v2");
    EXPECT_EQ(counter.GetTodayTimes(), 0);
    counter.AddTodayTimes();
    EXPECT_EQ(counter.GetTodayTimes(), 1);
}

TEST_F(Game_DailyCounter, FirstDayRuleHoldsTheCountJustBelowTheMark)
{
    DailyCounter counter("open_app_counter_v2", true);
    counter.GetTodayTimes();
    engine::Preferences::SetInt("daily_open_app_counter_v2_times", DailyCounter::FirstDayTimes - 1);
    // A plain add would give 100000, the value that marks the first day, so the count stays at
    // 99999.
    counter.AddTodayTimes();
    EXPECT_EQ(counter.GetTodayTimes(), DailyCounter::FirstDayTimes - 1);
}

TEST_F(Game_DailyCounter, CountersWithDifferentKeysShareNothing)
{
    DailyCounter a("box_of_cash_show", false);
    DailyCounter b("offline_of_dialog_show", false);
    a.AddTodayTimes();
    a.AddTodayTimes();
    b.AddTodayTimes();
    EXPECT_EQ(a.GetTodayTimes(), 2);
    EXPECT_EQ(b.GetTodayTimes(), 1);
}

TEST_F(Game_DailyCounter, DamagedStoredValuesReadAsNothingCountedToday)
{
    DailyCounter counter("box_of_cash_show", false);
    counter.AddTodayTimes();
    // Covers no digits, trailing letters, a negative number, a number too large for 64 bits and
    // one that fits in 64 bits but is still refused as a date.
    for (const char* bad : {"", "yesterday", "12abc", "-5", "99999999999999999999", "3155378976000000000"})
    {
        engine::Preferences::SetString("daily_box_of_cash_show_date", bad);
        EXPECT_EQ(counter.GetTodayTimes(), 0) << bad;
    }
    counter.AddTodayTimes();
    EXPECT_EQ(counter.GetTodayTimes(), 1);

    // The add above has stored today's date again, so this largest 32-bit count is accepted as
    // today's.
    engine::Preferences::SetInt("daily_box_of_cash_show_times", 2147483647);
    counter.AddTodayTimes();
    EXPECT_EQ(counter.GetTodayTimes(), 2147483647) << "saturates instead of wrapping";
}
