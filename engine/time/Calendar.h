// Wall-clock time on the local time zone: now, local dates, local midnights and saved tick values.
#pragma once

#include <cstdint>
#include <functional>

namespace engine
{

enum class DayOfWeek
{
    Sunday = 0,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
};

// A moment as the player's clock shows it.
struct LocalDateTime
{
    int year = 1970;
    int month = 1; // 1-12
    int day = 1;   // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    DayOfWeek dayOfWeek = DayOfWeek::Thursday;
    int dayOfYear = 1; // 1-366
};

// Every moment is Unix milliseconds (UTC); "local" means the device's time zone (TZ), daylight saving
// included. Days change at local midnight. The clock can be moved or replaced by tests and by the
// debug panel; nothing else in the game reads the system clock directly.
class Calendar
{
public:
    using Clock = std::function<std::int64_t()>;

    // Now, after the offset or the injected clock.
    static std::int64_t NowUnixMilliseconds();
    static std::int64_t NowUnixSeconds();
    // The device clock itself, never moved.
    static std::int64_t DeviceUnixMilliseconds();

    // Shifts "now" by `milliseconds` (added to the injected clock too).
    static void SetClockOffset(std::int64_t milliseconds);
    static std::int64_t GetClockOffset();
    // Replaces the device clock (a test's fixed or stepped time); an empty function restores it.
    static void SetClock(Clock clock);
    // Whether a clock was put in the device's place.
    static bool HasClock();
    // Back to the device clock with no offset.
    static void ResetClock();

    static LocalDateTime ToLocal(std::int64_t unixMilliseconds);
    // A local wall-clock time to Unix milliseconds. Fields out of range carry over (day 32 is the
    // first of the next month, hour -1 the last hour of the previous day); a time skipped by a
    // daylight-saving change resolves as the C library does.
    static std::int64_t FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                  int millisecond = 0);
    static std::int64_t FromLocal(const LocalDateTime& local);

    // Local midnight that starts the day of `unixMilliseconds`, and the one that ends it.
    static std::int64_t StartOfLocalDay(std::int64_t unixMilliseconds);
    static std::int64_t StartOfNextLocalDay(std::int64_t unixMilliseconds);
    // Local midnights passed going from `from` to `to` (negative when `to` is earlier): 23:59 to
    // 00:01 the next day is 1, whatever the hours in between.
    static int LocalDaysBetween(std::int64_t fromUnixMilliseconds, std::int64_t toUnixMilliseconds);
    static DayOfWeek GetDayOfWeek(std::int64_t unixMilliseconds);
    // Seconds the local clock is ahead of UTC at that moment.
    static std::int64_t UtcOffsetSeconds(std::int64_t unixMilliseconds);

    // Ticks of 100 ns since 0001-01-01 00:00, the unit of the stored times: UTC ticks count from
    // UTC midnight, local ticks from the local calendar (the wall-clock reading as a tick count).
    static constexpr std::int64_t TicksPerMillisecond = 10000;
    static constexpr std::int64_t UnixEpochTicks = 621355968000000000;
    static std::int64_t ToUtcTicks(std::int64_t unixMilliseconds);
    static std::int64_t FromUtcTicks(std::int64_t ticks);
    static std::int64_t ToLocalTicks(std::int64_t unixMilliseconds);
    static std::int64_t FromLocalTicks(std::int64_t ticks);

    // Days since 1970-01-01 of a proleptic Gregorian date, and back.
    static std::int64_t DaysFromCivil(int year, int month, int day);
    static void CivilFromDays(std::int64_t days, int& year, int& month, int& day);
};

} // namespace engine
