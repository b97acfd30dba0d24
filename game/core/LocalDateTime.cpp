// Calendar arithmetic of local date-times, and the few calls that ask the device for its zone.
#include "game/core/LocalDateTime.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/time/Calendar.h"

namespace Quindle
{

namespace
{
// Days from 1970-01-01 to a civil date (proleptic Gregorian), valid far beyond years 1 to 9999.
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // The year is counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Subtracting 399 first makes the division round down for
    // negative years: -1 gives era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The fraction gives the days before a month counted from March: April is 1, (153 + 2) / 5 =
    // 31; May is 2, 308 / 5 = 61.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day number of 1970-01-01 counted from 0000-03-01. For that date era is 4 and
    // doe is 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil; both must keep the same March-based year and the same offset.
constexpr void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365, which keeps the year within 0 to 399. On the
    // last day of an era, 146096, it gives 145999 / 365 = 399; a plain division would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    // January and February were counted with the year before, so they get their civil year back
    // here.
    y += m <= 2;
}

// 0001-01-01 lies this many days before 1970-01-01.
constexpr std::int64_t kEpochDays = 719162;

// The month must be 1 to 12, since it indexes the table directly. 2000 is a leap year through the
// 400 rule, 1900 is not.
int DaysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}
} // namespace

// Refuses ticks out of range, where FromTicks moves them to the nearest end.
std::optional<LocalDateTime> LocalDateTime::TryFromTicks(std::int64_t ticks)
{
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return LocalDateTime(ticks);
}

LocalDateTime LocalDateTime::FromTicks(std::int64_t ticks)
{
    return LocalDateTime(std::clamp<std::int64_t>(ticks, 0, MaxTicks));
}

// Accepts fields outside their usual range and carries them over; a result beyond the supported
// span is clamped by FromTicks.
LocalDateTime LocalDateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                                       int millisecond)
{
    // Months carry into years first, the rest is a plain sum of ticks.
    std::int64_t y = year;
    std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
    // Rounds down for negative months too. Month 14 of 2023 has m0 = 13 and becomes February 2024;
    // month 0 has m0 = -1 and becomes December of the year before.
    y += m0 >= 0 ? m0 / 12 : (m0 - 11) / 12;
    m0 = ((m0 % 12) + 12) % 12;
    // The day is added as an offset from the first of the month, so 31 April becomes 1 May and day
    // 0 the last day of the month before.
    const std::int64_t days = DaysFromCivil(y, static_cast<unsigned>(m0 + 1), 1) + kEpochDays + (day - 1);
    const std::int64_t ticks = days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
                               second * TicksPerSecond + millisecond * TicksPerMillisecond;
    return FromTicks(ticks);
}

void LocalDateTime::Civil(int& year, int& month, int& day) const
{
    std::int64_t y = 0;
    unsigned m = 0, d = 0;
    // Ticks count from 0001-01-01 and CivilFromDays from 1970-01-01, hence the shift: tick 0
    // becomes day -719162.
    CivilFromDays(m_ticks / TicksPerDay - kEpochDays, y, m, d);
    year = static_cast<int>(y);
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

int LocalDateTime::Year() const
{
    int y, m, d;
    Civil(y, m, d);
    return y;
}

int LocalDateTime::Month() const
{
    int y, m, d;
    Civil(y, m, d);
    return m;
}

int LocalDateTime::Day() const
{
    int y, m, d;
    Civil(y, m, d);
    return d;
}

LocalDateTime LocalDateTime::Now()
{
    // The engine's clock, so that tests and the debug clock offset move the game's time too.
    return FromTicks(engine::Calendar::ToLocalTicks(engine::Calendar::NowUnixMilliseconds()));
}

LocalDateTime LocalDateTime::FromUnixSeconds(std::int64_t seconds)
{
    return FromTicks(engine::Calendar::ToLocalTicks(seconds * 1000));
}

std::int64_t LocalDateTime::ToUnixSeconds() const
{
    const std::int64_t ms = engine::Calendar::FromLocalTicks(m_ticks);
    // Rounds down before 1970 as well: -1 ms gives -1000 / 1000 = -1, where a plain division would
    // give 0.
    return ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
}

// Month first, on a 24-hour clock and without milliseconds. TryParse reads this form back through
// its slash branch, so a round trip keeps whole seconds only.
std::string LocalDateTime::ToString() const
{
    int y, mo, d;
    Civil(y, mo, d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", mo, d, y, Hour(), Minute(), Second());
    return buf;
}

// Reads "2024-03-05T14:07:09" (or with a space for the T) and "3/5/2024 2:07:09 PM". The lambdas
// share pos and move it on as they match.
std::optional<LocalDateTime> LocalDateTime::TryParse(std::string_view text)
{
    std::size_t pos = 0;
    auto skipSpaces = [&]
    {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
            ++pos;
    };
    // Takes at most maxDigits digits, so out stays small and further digits are left for the next
    // check to refuse.
    auto number = [&](int minDigits, int maxDigits, int& out)
    {
        int digits = 0;
        out = 0;
        while (pos < text.size() && digits < maxDigits && std::isdigit(static_cast<unsigned char>(text[pos])))
        {
            out = out * 10 + (text[pos++] - '0');
            ++digits;
        }
        return digits >= minDigits;
    };
    auto expect = [&](char c)
    {
        if (pos < text.size() && text[pos] == c)
        {
            ++pos;
            return true;
        }
        return false;
    };

    skipSpaces();
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const std::size_t start = pos;
    int first = 0;
    if (!number(1, 4, first)) return std::nullopt;
    bool twelveHour = false;
    // expect moves pos only on a match, so a failed dash leaves the text as it was for the slash
    // test.
    if (pos - start == 4 && expect('-'))
    {
        year = first;
        if (!number(1, 2, month) || !expect('-') || !number(1, 2, day)) return std::nullopt;
        if (!expect('T') && !expect(' ')) return std::nullopt;
    }
    else if (pos - start <= 2 && expect('/'))
    {
        month = first;
        if (!number(1, 2, day) || !expect('/') || !number(4, 4, year) || !expect(' ')) return std::nullopt;
        twelveHour = true;
    }
    else
    {
        return std::nullopt;
    }
    skipSpaces();
    if (!number(1, 2, hour) || !expect(':') || !number(2, 2, minute) || !expect(':') || !number(2, 2, second))
        return std::nullopt;
    skipSpaces();
    // The suffix is optional; without it the hour is taken as 24-hour time.
    if (twelveHour && pos + 2 <= text.size())
    {
        const std::string_view suffix = text.substr(pos, 2);
        const bool am = suffix == "AM" || suffix == "am";
        const bool pm = suffix == "PM" || suffix == "pm";
        if (am || pm)
        {
            if (hour < 1 || hour > 12) return std::nullopt;
            // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
            hour = hour % 12 + (pm ? 12 : 0);
            pos += 2;
            skipSpaces();
        }
    }
    // Leftover text such as a zone or a fraction of a second makes the whole parse fail.
    if (pos != text.size()) return std::nullopt;
    // The month must be checked before DaysInMonth uses it as an index. These checks are needed
    // because FromCivil would carry 30 February into March instead of refusing it.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;
    return FromCivil(year, month, day, hour, minute, second);
}

} // namespace Quindle
