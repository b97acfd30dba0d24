// A wall-clock date and time of the device's local zone, in 100-nanosecond ticks since 0001-01-01 00:00.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quindle
{

// The calendar arithmetic is plain (proleptic Gregorian, no zone); only Now() and the conversions to
// and from Unix time consult the local zone. Those three are the place to re-point at the engine's
// calendar helpers.
class LocalDateTime
{
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr LocalDateTime() = default;

    // Ticks outside year 1 to year 9999 are refused.
    static std::optional<LocalDateTime> TryFromTicks(std::int64_t ticks);
    // Clamped into year 1 to year 9999.
    static LocalDateTime FromTicks(std::int64_t ticks);
    // Fields out of their ranges carry over (month 13 is January of the next year).
    static LocalDateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                   int millisecond = 0);

    // The device clock in its local zone.
    static LocalDateTime Now();
    // The local wall clock at a Unix time (seconds since 1970-01-01 00:00 UTC).
    static LocalDateTime FromUnixSeconds(std::int64_t seconds);
    // The Unix time of this wall clock in the local zone, in whole seconds (the fraction dropped).
    std::int64_t ToUnixSeconds() const;

    std::int64_t Ticks() const { return m_ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(m_ticks / TicksPerMillisecond % 1000); }
    // The same day at 00:00.
    LocalDateTime Date() const { return LocalDateTime(m_ticks - m_ticks % TicksPerDay); }

    LocalDateTime AddTicks(std::int64_t ticks) const { return FromTicks(m_ticks + ticks); }
    LocalDateTime AddSeconds(std::int64_t seconds) const { return AddTicks(seconds * TicksPerSecond); }
    LocalDateTime AddDays(int days) const { return AddTicks(days * TicksPerDay); }

    auto operator<=>(const LocalDateTime&) const = default;

    // The general text form that start-up writes for dates it keeps: "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // Reads that form (one-digit fields and a trailing " AM"/" PM" allowed) and "yyyy-MM-dd HH:mm:ss"
    // (or with a "T"); anything else, or an impossible date, gives nothing.
    static std::optional<LocalDateTime> TryParse(std::string_view text);

private:
    explicit constexpr LocalDateTime(std::int64_t ticks) : m_ticks(ticks) {}
    void Civil(int& year, int& month, int& day) const;

    std::int64_t m_ticks = 0;
};

} // namespace Quindle
