// Time stamps, local days and countdown texts.
#include "game/core/TimeTool.h"

#include "engine/time/Calendar.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/formats/Json.h"
#include "engine/net/Http.h"
#include "engine/storage/Preferences.h"
#include "game/core/Constant.h"
#include "sdk/gameserver/GameServerSdk.h"

namespace Quindle
{

namespace
{
// a / b rounded to the nearest integer, halves to the even neighbour (b > 0).
std::int64_t DivideRoundHalfEven(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    std::int64_t r = a % b;
    // Division in C++ cuts toward zero, so a negative remainder is shifted to make q the floor and
    // r lie from 0 to b - 1. For -7 / 2 that turns -3 and -1 into -4 and 1.
    if (r < 0)
    {
        r += b;
        --q;
    }
    // On an exact half only an odd q moves up: 5 / 2 stays 2, while 7 / 2 goes from 3 to 4.
    if (2 * r > b || (2 * r == b && (q % 2 != 0))) ++q;
    return q;
}

// "{n}" fields of a placeholder; "{{" and "}}" stand for braces. A field without a value stays as
// written rather than failing the whole text.
std::string FillFields(std::string_view placeholder, const std::vector<std::string>& values)
{
    std::string out;
    out.reserve(placeholder.size() + 16);
    for (std::size_t i = 0; i < placeholder.size(); ++i)
    {
        const char c = placeholder[i];
        // Doubled braces are tested before fields, so "{{0}}" comes out as the text "{0}" and is
        // not filled in.
        if ((c == '{' || c == '}') && i + 1 < placeholder.size() && placeholder[i + 1] == c)
        {
            out += c;
            ++i;
            continue;
        }
        if (c == '{')
        {
            const std::size_t close = placeholder.find('}', i);
            if (close != std::string_view::npos && close > i + 1)
            {
                std::size_t index = 0;
                bool digits = true;
                for (std::size_t k = i + 1; k < close; ++k)
                {
                    const char d = placeholder[k];
                    // The limit on index stops a long run of digits from overflowing it; such a
                    // field is copied as written.
                    if (d < '0' || d > '9' || index > 1000)
                    {
                        digits = false;
                        break;
                    }
                    index = index * 10 + static_cast<std::size_t>(d - '0');
                }
                if (digits && index < values.size())
                {
                    out += values[index];
                    // Continuing from the closing brace skips the whole field. With the values 05
                    // and 09, "{0}:{1}" becomes "05:09".
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

constexpr const char* kServerTimePath = "/a/qd/open/system/time";

// Returned by reference so that SetServerAddress can write it. As a local static it is built on
// first use, whatever the order in which other statics are set up.
std::string& ServerAddress()
{
    static std::string address;
    return address;
}

// A reference to the pointer, so that SetLocalServer can replace it. The server is not owned here
// and is never deleted.
sdk::gameserver::IGameServer*& LocalServer()
{
    static sdk::gameserver::IGameServer* server = nullptr;
    return server;
}

// The one place that talks to the game server; to be re-pointed at the game's web-request client
// (which adds the login cookie and the test time-stamp header) once that exists.
void PostToGameServer(const std::string& path, std::function<void(const engine::HttpResponse&)> onDone)
{
    // Must run before timezone is read below, since it is the call that fills it. The sign is then
    // turned, because TimeZoneText counts east of UTC as positive: -28800 becomes 28800 and reads
    // GMT+08:00.
    tzset();
    // `timezone` is seconds west of UTC, standard time.
    const std::string body = engine::Json::Dump(
        nlohmann::json{{"time_zone", TimeTool::TimeZoneText(static_cast<int>(-timezone))}});
    // A local server takes the place of HTTP altogether: it gets the same path and body, and the
    // server address is not used.
    if (sdk::gameserver::IGameServer* local = LocalServer())
    {
        local->Post(path, body, std::move(onDone));
        return;
    }
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    // Address and path are joined as they are; the slash between them comes from the path.
    request.url = ServerAddress() + path;
    request.headers.emplace_back("Content-Type", "application/json;charset=utf-8");
    request.timeoutSeconds = 10;
    request.SetBody(body);
    engine::Http::Send(std::move(request), std::move(onDone));
}

std::string Field(int value, bool zeroPrefix)
{
    std::string text;
    if (zeroPrefix) text += '0';
    text += std::to_string(value);
    return text;
}
} // namespace

std::int64_t TimeTool::GetTimeStamp(bool bflag)
{
    // Ticks of 100 ns from the engine's clock, so that tests can move it.
    const std::int64_t ticks = engine::Calendar::NowUnixMilliseconds() * LocalDateTime::TicksPerMillisecond;
    // Seconds when bflag is true, else milliseconds. Seconds are rounded, not cut: 1500 ms gives 2
    // and 2500 ms also gives 2, so the result can be one ahead of ToTimeStamp, which drops the
    // fraction.
    return DivideRoundHalfEven(ticks,
                               bflag ? LocalDateTime::TicksPerSecond : LocalDateTime::TicksPerMillisecond);
}

std::int64_t TimeTool::ToTimeStamp(const LocalDateTime& time)
{
    const std::int64_t seconds = time.ToUnixSeconds();
    const std::int64_t milliseconds = seconds * 1000 + time.Millisecond();
    return milliseconds / 1000;
}

std::int64_t TimeTool::GetNowSeconds()
{
    return ToTimeStamp(LocalDateTime::Now());
}

LocalDateTime TimeTool::FromTimeStamp(std::int64_t totalSeconds)
{
    return LocalDateTime::FromUnixSeconds(totalSeconds);
}

std::int64_t TimeTool::GetNextDayTimeStamp(std::int64_t Ts)
{
    // The day is added before the time of day is dropped, so the result is the start of the next
    // calendar day and not 24 hours later: 23:59 gives the midnight one minute away.
    return ToTimeStamp(FromTimeStamp(Ts).AddDays(1).Date());
}

int TimeTool::GetDaysBetween(std::int64_t startTS, std::int64_t endTS)
{
    // Counts changes of date, not elapsed time: from 23:59 to 00:01 is 1 day. An end before the
    // start gives a negative count.
    const std::int64_t days = (FromTimeStamp(endTS).Date().Ticks() - FromTimeStamp(startTS).Date().Ticks()) /
                              LocalDateTime::TicksPerDay;
    return static_cast<int>(days);
}

bool TimeTool::IsToday(const LocalDateTime& dateTime)
{
    return dateTime.Date() == LocalDateTime::Now().Date();
}

std::int64_t TimeTool::TicksSinceFirstLogin()
{
    const LocalDateTime now = LocalDateTime::Now();
    const std::string text = engine::Preferences::GetString(Constant::Setting::LoginDateTimeRecord, "");
    const std::optional<LocalDateTime> first = LocalDateTime::TryParse(text);
    if (!first && !text.empty())
    {
        // Read as "now" on every call, it would keep the first day going for ever: start it again instead.
        engine::Log::Warning("The first-start record '" + text + "' cannot be read; it starts again now");
        engine::Preferences::SetString(Constant::Setting::LoginDateTimeRecord, now.ToString());
    }
    // Without a readable record the first start counts as now, which gives exactly 0 because now
    // was read only once. An empty record is not written here; only an unreadable one is replaced.
    return now.Ticks() - first.value_or(now).Ticks();
}

int TimeTool::GetDaysSinceFirstLogin()
{
    // Days are full 24-hour spans from the recorded moment, unlike the calendar days of
    // GetDaysBetween: a first start at 22:00 still gives 0 at 10:00 the next morning.
    return static_cast<int>(TicksSinceFirstLogin() / LocalDateTime::TicksPerDay);
}

bool TimeTool::IsFirstLoginDay()
{
    return TicksSinceFirstLogin() < LocalDateTime::TicksPerDay;
}

std::string TimeTool::FormatCountdown(int totalSeconds, CountdownFormat formatType,
                                      std::string_view placeholder, bool fillzero)
{
    // H, M and S are what remains below the next larger unit, while Ht and Mt are totals. For
    // 90061 seconds D, H, M and S are each 1, Ht is 25 and Mt is 1501.
    const int T = totalSeconds;
    const int D = T / 86400;
    const int H = T / 3600 - 24 * D;
    const int Ht = T / 3600;
    const int M = T % 3600 / 60;
    const int S = T % 60;
    const int Mt = T / 60;
    // Hours rounded at half past (the 1859 s mark); the rounding does not carry into days.
    const bool roundUp = T % 3600 > 1859;
    auto small = [fillzero](int v) { return fillzero && v <= 9; };

    switch (formatType)
    {
    case CountdownFormat::DD_HH_MM_SS:
        // 864000 seconds are ten days, so the day gets its zero only while it has one digit.
        return FillFields(placeholder, {Field(D, fillzero && T < 864000), Field(H, small(H)),
                                        Field(M, small(M)), Field(S, small(S))});
    case CountdownFormat::HH_MM_SS:
        // Hours are the total here, so two days read 48. The limit of 35999 seconds is the last
        // one below ten hours.
        return FillFields(placeholder,
                          {Field(Ht, fillzero && T <= 35999), Field(M, small(M)), Field(S, small(S))});
    case CountdownFormat::MM_SS:
        return FillFields(placeholder, {Field(Mt, small(Mt)), Field(S, small(S))});
    case CountdownFormat::DD_HH:
    {
        // Rounded up to a whole day, the hour carries: 23 h 31 min reads 1 day 0 h.
        int h = roundUp ? H + 1 : H;
        int d = D;
        if (h == 24)
        {
            h = 0;
            ++d;
        }
        return FillFields(placeholder, {Field(d, fillzero && T < 864000), Field(h, small(h))});
    }
    case CountdownFormat::MM:
        return FillFields(placeholder, {Field(Mt, small(Mt))});
    case CountdownFormat::HH:
        // Total hours need no carry. 5459 seconds, 1859 past the hour, read 1 and 5460 read 2;
        // fillzero has no effect on this format.
        return FillFields(placeholder, {Field(roundUp ? Ht + 1 : Ht, false)});
    }
    return "format error";
}

void TimeTool::SetServerAddress(std::string baseAddress)
{
    // The address is read each time a request is built, so a change affects later requests only.
    ServerAddress() = std::move(baseAddress);
}

void TimeTool::SetLocalServer(sdk::gameserver::IGameServer* server)
{
    // The pointer is kept as given, so the server must outlive its use here; null brings the HTTP
    // route back.
    LocalServer() = server;
}

std::string TimeTool::TimeZoneText(int standardOffsetSeconds)
{
    // The sign is written separately, so hours and minutes come from the absolute offset: -12600
    // seconds are 210 minutes and read GMT-03:30.
    const int minutes = std::abs(standardOffsetSeconds) / 60;
    char buf[16];
    std::snprintf(buf, sizeof buf, "GMT%c%02d:%02d", standardOffsetSeconds < 0 ? '-' : '+', minutes / 60,
                  minutes % 60);
    return buf;
}

std::optional<std::int64_t> TimeTool::ReadServerTimeReply(std::string_view body)
{
    std::string error;
    const auto json = engine::Json::Parse(body, "server time reply", &error);
    if (!json)
    {
        engine::Log::Warning(error);
        return std::nullopt;
    }
    if (!json->is_object()) return std::nullopt;
    const auto code = json->find("error_code");
    // The error code may be absent, but if it is there it must be the integer 0; text such as "0"
    // is refused.
    if (code != json->end() && !(code->is_number_integer() && code->get<std::int64_t>() == 0))
        return std::nullopt;
    const auto data = json->find("data");
    if (data == json->end() || !data->is_object()) return std::nullopt;
    // A payload without its time stamp is no answer: time 0 would pass for a real reading.
    const auto timestamp = data->find("timestamp");
    if (timestamp == data->end() || !timestamp->is_number_integer()) return std::nullopt;
    return timestamp->get<std::int64_t>();
}

void TimeTool::GetTimeStampServer(std::function<void(std::int64_t)> result, std::function<void()> fail)
{
    PostToGameServer(
        kServerTimePath,
        [result = std::move(result), fail = std::move(fail)](const engine::HttpResponse& response)
        {
            // A failed response is not parsed and ends like an unreadable body, so a reply leads
            // to either result or fail, never both. Either callback may be left empty.
            const std::optional<std::int64_t> timestamp =
                response.IsSuccess() ? ReadServerTimeReply(response.BodyText()) : std::nullopt;
            if (timestamp)
            {
                if (result) result(*timestamp);
            }
            else if (fail)
            {
                fail();
            }
        });
}

} // namespace Quindle
