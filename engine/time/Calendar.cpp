// Local-time conversions over the C library's time zone rules, and the movable game clock.
#include "engine/time/Calendar.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine
{

namespace
{

// Converts between Unix milliseconds, local calendar fields and 100 ns ticks, and supplies a "now"
// that can be shifted or replaced. The clock function and offset sit in one mutex-guarded state,
// which the conversions never touch. Local readings go through LocalTm and come back through
// FromLocal, so the C library decides daylight saving in both directions. Date arithmetic that
// needs no time zone uses DaysFromCivil and CivilFromDays. Divisions that may meet negative values
// go through FloorDiv, which keeps moments before 1970 on the correct second and day.
struct ClockState
{
    std::mutex mutex;
    Calendar::Clock clock;
    std::int64_t offset = 0;
};

ClockState& State()
{
    // Built on first use, so calls made during static initialisation of other files find it ready.
    static ClockState state;
    return state;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    // C++ division truncates toward zero; stepping down when the signs differ gives the floor.
    // FloorDiv(-1, 1000) is -1, where plain division gives 0.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

std::tm LocalTm(std::int64_t unixMilliseconds)
{
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(unixMilliseconds, 1000));
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return tm;
}

} // namespace

std::int64_t Calendar::DeviceUnixMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t Calendar::NowUnixMilliseconds()
{
    Calendar::Clock clock;
    std::int64_t offset;
    {
        ClockState& s = State();
        std::lock_guard lock(s.mutex);
        // Both values are copied under one lock and the clock is called after it is released, so a
        // clock function may itself use Calendar without deadlocking on the mutex.
        clock = s.clock;
        offset = s.offset;
    }
    return (clock ? clock() : DeviceUnixMilliseconds()) + offset;
}

std::int64_t Calendar::NowUnixSeconds()
{
    return FloorDiv(NowUnixMilliseconds(), 1000);
}

void Calendar::SetClockOffset(std::int64_t milliseconds)
{
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.offset = milliseconds;
}

std::int64_t Calendar::GetClockOffset()
{
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    return s.offset;
}

void Calendar::SetClock(Clock clock)
{
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.clock = std::move(clock);
}

bool Calendar::HasClock()
{
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    return static_cast<bool>(s.clock);
}

void Calendar::ResetClock()
{
    // Clock and offset are cleared under the same lock, so no reader sees the device clock paired
    // with the old offset.
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.clock = nullptr;
    s.offset = 0;
}

LocalDateTime Calendar::ToLocal(std::int64_t unixMilliseconds)
{
    const std::tm tm = LocalTm(unixMilliseconds);
    LocalDateTime l;
    l.year = tm.tm_year + 1900;
    l.month = tm.tm_mon + 1;
    l.day = tm.tm_mday;
    l.hour = tm.tm_hour;
    l.minute = tm.tm_min;
    l.second = tm.tm_sec;
    // The remainder after flooring is 0 to 999 even before 1970: -1 ms gives -1 - (-1 * 1000) =
    // 999, in the second before the epoch.
    l.millisecond = static_cast<int>(unixMilliseconds - FloorDiv(unixMilliseconds, 1000) * 1000);
    l.dayOfWeek = static_cast<DayOfWeek>(tm.tm_wday);
    l.dayOfYear = tm.tm_yday + 1;
    return l;
}

std::int64_t Calendar::FromLocal(int year, int month, int day, int hour, int minute, int second,
                                 int millisecond)
{
    // Carry milliseconds into seconds first so that mktime sees whole seconds.
    std::int64_t sec = static_cast<std::int64_t>(second) + FloorDiv(millisecond, 1000);
    // A millisecond of -1 takes one second off sec and leaves 999 here.
    const int ms = static_cast<int>(millisecond - FloorDiv(millisecond, 1000) * 1000);
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = static_cast<int>(sec);
    // A negative value makes mktime work out whether daylight saving applies; the zero left by
    // initialisation would declare standard time and shift summer results.
    tm.tm_isdst = -1;
    const std::time_t t = mktime(&tm);
    return static_cast<std::int64_t>(t) * 1000 + ms;
}

// The day of week and day of year are ignored; the date fields alone decide the moment.
std::int64_t Calendar::FromLocal(const LocalDateTime& l)
{
    return FromLocal(l.year, l.month, l.day, l.hour, l.minute, l.second, l.millisecond);
}

std::int64_t Calendar::StartOfLocalDay(std::int64_t unixMilliseconds)
{
    const std::tm tm = LocalTm(unixMilliseconds);
    return FromLocal(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

std::int64_t Calendar::StartOfNextLocalDay(std::int64_t unixMilliseconds)
{
    const std::tm tm = LocalTm(unixMilliseconds);
    // Passes day + 1 instead of adding 24 hours, because a day with a daylight-saving change is
    // not 24 hours long. January 31 becomes day 32, which mktime turns into February 1.
    return FromLocal(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday + 1);
}

int Calendar::LocalDaysBetween(std::int64_t fromUnixMilliseconds, std::int64_t toUnixMilliseconds)
{
    const std::tm a = LocalTm(fromUnixMilliseconds);
    const std::tm b = LocalTm(toUnixMilliseconds);
    const std::int64_t da = DaysFromCivil(a.tm_year + 1900, a.tm_mon + 1, a.tm_mday);
    const std::int64_t db = DaysFromCivil(b.tm_year + 1900, b.tm_mon + 1, b.tm_mday);
    return static_cast<int>(db - da);
}

DayOfWeek Calendar::GetDayOfWeek(std::int64_t unixMilliseconds)
{
    return static_cast<DayOfWeek>(LocalTm(unixMilliseconds).tm_wday);
}

// Reads the local fields as if they were UTC and subtracts the true UTC seconds. Noon UTC shown
// locally as 14:00 gives 50400 - 43200 = 7200.
std::int64_t Calendar::UtcOffsetSeconds(std::int64_t unixMilliseconds)
{
    const std::tm tm = LocalTm(unixMilliseconds);
    const std::int64_t localSeconds = DaysFromCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) * 86400 +
                                      tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
    return localSeconds - FloorDiv(unixMilliseconds, 1000);
}

std::int64_t Calendar::ToUtcTicks(std::int64_t unixMilliseconds)
{
    return unixMilliseconds * TicksPerMillisecond + UnixEpochTicks;
}

// Rounds down to whole milliseconds, so one tick before the epoch is -1 ms, not 0.
std::int64_t Calendar::FromUtcTicks(std::int64_t ticks)
{
    return FloorDiv(ticks - UnixEpochTicks, TicksPerMillisecond);
}

std::int64_t Calendar::ToLocalTicks(std::int64_t unixMilliseconds)
{
    return ToUtcTicks(unixMilliseconds + UtcOffsetSeconds(unixMilliseconds) * 1000);
}

// Local ticks do not record which pass of a repeated autumn hour they came from, so a moment in
// that hour may not survive a round trip with ToLocalTicks.
std::int64_t Calendar::FromLocalTicks(std::int64_t ticks)
{
    // The tick count is a wall-clock reading: take its calendar fields and resolve them locally.
    const std::int64_t wallMs = FromUtcTicks(ticks);
    const std::int64_t days = FloorDiv(wallMs, 86400000);
    const std::int64_t msOfDay = wallMs - days * 86400000;
    int y;
    int m;
    int d;
    CivilFromDays(days, y, m, d);
    return FromLocal(y, m, d, static_cast<int>(msOfDay / 3600000), static_cast<int>(msOfDay / 60000 % 60),
                     static_cast<int>(msOfDay / 1000 % 60), static_cast<int>(msOfDay % 1000));
}

// Howard Hinnant's days_from_civil / civil_from_days.
std::int64_t Calendar::DaysFromCivil(int year, int month, int day)
{
    // Years are counted from March, which puts the leap day at the end; January and February
    // belong to the year before. The month must be 1-12, as it is not carried into the year.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (month + 9) % 12;
    // Days before the month, counting from March: April has mp 1, and (153 + 2) / 5 = 31.
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 Gregorian years, and 719468 the days from 0000-03-01 to
    // 1970-01-01. For 1970-01-01, era is 4 and doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

void Calendar::CivilFromDays(std::int64_t days, int& year, int& month, int& day)
{
    const std::int64_t z = days + 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Removes the leap days before dividing by 365, so the last day of a leap year stays in its
    // own year. Day 0 has doe 135080, giving (135080 - 92 + 3 - 0) / 365 = 369.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

} // namespace engine
