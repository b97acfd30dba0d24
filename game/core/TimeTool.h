// The game's time arithmetic: Unix time stamps, local days, days since the first start, countdown texts.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/LocalDateTime.h"

namespace sdk::gameserver
{
class IGameServer;
}

namespace Quindle
{

enum class CountdownFormat
{
    DD_HH_MM_SS = 0,
    HH_MM_SS = 1,
    MM_SS = 2,
    DD_HH = 3,
    MM = 4,
    HH = 5,
};

// Every day rule of the game: a day is a calendar day of the device's local zone, changing at local
// midnight, on the device clock. Time stamps are true Unix times, whatever the zone's summer time.
class TimeTool
{
public:
    // UTC now since 1970-01-01 00:00: milliseconds when `bflag` is false, seconds when true; rounded to
    // the nearest whole unit, halves to even.
    static std::int64_t GetTimeStamp(bool bflag);
    // The Unix time of a local date-time, in whole seconds (milliseconds truncated, then divided).
    static std::int64_t ToTimeStamp(const LocalDateTime& time);
    static std::int64_t GetNowSeconds();
    static LocalDateTime FromTimeStamp(std::int64_t totalSeconds);
    // The local midnight that ends the local day of `Ts`.
    static std::int64_t GetNextDayTimeStamp(std::int64_t Ts);
    // Whole days from the local date of `startTS` to that of `endTS`; negative when the end is earlier.
    static int GetDaysBetween(std::int64_t startTS, std::int64_t endTS);
    static bool IsToday(const LocalDateTime& dateTime);
    // Whole days since the first start recorded under "GMDateLoginDateTimeRecord"; a missing or
    // unreadable record counts as now.
    static int GetDaysSinceFirstLogin();
    static bool IsFirstLoginDay();

    // Fills `placeholder` ("{0}:{1}:{2}") with the fields of the format; "format error" for a value
    // outside the enumeration.
    static std::string FormatCountdown(int totalSeconds, CountdownFormat formatType,
                                       std::string_view placeholder, bool fillzero);

    // Asks the game server for its time; returns at once. `result` gets the server's Unix time in
    // seconds, `fail` is called on any failure (no answer, an error status, a server error code, a
    // reply without a readable time stamp); either may be empty. The callbacks run on the main thread
    // from the frame that delivers network replies (engine::Http::Pump).
    static void GetTimeStampServer(std::function<void(std::int64_t)> result, std::function<void()> fail);
    // The game server's origin ("https://host"); request paths are appended to it directly.
    static void SetServerAddress(std::string baseAddress);
    // A stand-in that answers the game server's calls in its place (the desktop build's local services), or
    // null to go to the server's address again. The caller keeps it alive while it is set.
    static void SetLocalServer(sdk::gameserver::IGameServer* server);
    // The time stamp of a reply envelope {"data": {"timestamp": N}, "error_code": 0, "msg": ...}.
    static std::optional<std::int64_t> ReadServerTimeReply(std::string_view body);
    // The zone part of every game-server request: "GMT+08:00", the standard offset without summer time.
    static std::string TimeZoneText(int standardOffsetSeconds);

private:
    static std::int64_t TicksSinceFirstLogin();
};

} // namespace Quindle
