// The game's clock and its rules for a clock moved back.
#include "game/core/GameClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/time/Calendar.h"
#include "game/core/TimeTool.h"

namespace Quindle
{

namespace
{
// The last reading of the run clock: an injected clock that steps back (a test going back in time) does not
// take it back with it.
double& LastRun()
{
    static double last = 0;
    return last;
}
} // namespace

std::int64_t GameClock::NowSeconds()
{
    return TimeTool::GetTimeStamp(true);
}

std::int64_t GameClock::NowUtcTicks()
{
    return engine::Calendar::ToUtcTicks(engine::Calendar::NowUnixMilliseconds());
}

double GameClock::RunSeconds()
{
    double now = 0;
    if (engine::Calendar::HasClock())
    {
        // The offset is a moved wall clock, not time that ran.
        now = static_cast<double>(engine::Calendar::NowUnixMilliseconds() -
                                  engine::Calendar::GetClockOffset()) /
              1000.0;
    }
    else
    {
        using namespace std::chrono;
        now = duration<double>(steady_clock::now().time_since_epoch()).count();
    }
    double& last = LastRun();
    if (now > last) last = now;
    return last;
}

void GameClock::Set(std::function<std::int64_t()> unixSeconds)
{
    LastRun() = 0;
    if (!unixSeconds)
    {
        engine::Calendar::SetClock(nullptr);
        return;
    }
    engine::Calendar::SetClock([clock = std::move(unixSeconds)] { return clock() * 1000; });
}

std::int64_t GameClock::OwedSince(std::int64_t stamp)
{
    return std::max<std::int64_t>(0, NowSeconds() - stamp);
}

std::int64_t GameClock::Renewed(std::int64_t stamp, std::int64_t paid)
{
    return std::max(stamp + std::max<std::int64_t>(paid, 0), NowSeconds());
}

double GameClock::RunDownSince(std::int64_t stampTicks)
{
    return std::fabs(static_cast<double>(NowUtcTicks() - stampTicks)) / 1e7;
}

std::int64_t GameClock::WaitStart(std::int64_t start)
{
    return std::min(start, NowSeconds());
}

} // namespace Quindle
