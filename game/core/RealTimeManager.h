// Hands the lives refill timer the current local time in ticks.
#pragma once

#include <cstdint>
#include <functional>

#include "game/core/MonoSingleton.h"

namespace Quindle
{

class RealTimeManager : public MonoSingleton<RealTimeManager>
{
public:
    // Ticks of the local date-time now; `action`, when given, gets the same value before this returns.
    // `useLocalTime` is accepted for the callers' sake and changes nothing: the time is always local.
    std::int64_t GetRealTime(const std::function<void(std::int64_t)>& action = {}, bool useLocalTime = true);
    // The lives timer calls this when it restarts. The clock is read fresh on every GetRealTime, so the
    // manager keeps no reference time and there is nothing to clear.
    void CleanCurrentTime() {}
};

} // namespace Quindle
