// Counts how often something happened today, kept in the engine's key-value store across restarts.
#pragma once

#include <string>

namespace Quindle
{

// Resets by itself when the local calendar day changes. With the first-day rule the counter reads as
// exhausted (99999 or more) on the first day it is used, and counts normally from the next day.
class DailyCounter
{
public:
    static constexpr int FirstDayTimes = 99999;

    DailyCounter(std::string key, bool exceptFirstDay);

    int GetTodayTimes();
    void AddTodayTimes();

    const std::string& Key() const { return key; }

private:
    void StoreNow() const;

    std::string key;
    bool exceptFirstDay;
    // "daily_<key>_times" (int) and "daily_<key>_date" (the local ticks of the last change, as text).
    std::string timesKey;
    std::string dateKey;
};

} // namespace Quindle
