// Per-day counts in the engine's key-value store.
#include "game/core/DailyCounter.h"

#include <charconv>
#include <climits>

#include "engine/storage/Preferences.h"
#include "game/core/LocalDateTime.h"
#include "game/core/TimeTool.h"

namespace Quindle
{

namespace
{
// The stored ticks of the last change; unreadable or impossible values give year 1, never today.
LocalDateTime ReadDate(const std::string& text)
{
    std::int64_t ticks = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, ticks);
    // Parsing stops at the first character that is not part of a number, so "12x" gives 12 with
    // ptr short of end; the second test rejects such text as a whole.
    if (ec != std::errc() || ptr != end) ticks = 0;
    return LocalDateTime::TryFromTicks(ticks).value_or(LocalDateTime());
}
} // namespace

DailyCounter::DailyCounter(std::string key_, bool exceptFirstDay_)
    : key(std::move(key_)), exceptFirstDay(exceptFirstDay_), timesKey("daily_" + key + "_times"),
      dateKey("daily_" + key + "_date")
{
}

void DailyCounter::StoreNow() const
{
    engine::Preferences::SetString(dateKey, std::to_string(LocalDateTime::Now().Ticks()));
}

int DailyCounter::GetTodayTimes()
{
    // A missing date key marks the first use. Storing the date at once keeps this branch from
    // running again, so even a read can write to the store.
    if (exceptFirstDay && !engine::Preferences::HasKey(dateKey))
    {
        engine::Preferences::SetInt(timesKey, FirstDayTimes);
        StoreNow();
    }
    const LocalDateTime last = ReadDate(engine::Preferences::GetString(dateKey, "0"));
    // An older day's count stays stored but reads as 0 until the next add overwrites it.
    return TimeTool::IsToday(last) ? engine::Preferences::GetInt(timesKey, 0) : 0;
}

void DailyCounter::AddTodayTimes()
{
    const int t = GetTodayTimes();
    int next = t == INT_MAX ? t : t + 1;
    // Ordinary days stop at 99998 and so never read as exhausted; the first day starts at 99999,
    // and its first add stores 100000.
    if (exceptFirstDay && t == FirstDayTimes - 1) next = t;
    engine::Preferences::SetInt(timesKey, next);
    StoreNow();
}

} // namespace Quindle
