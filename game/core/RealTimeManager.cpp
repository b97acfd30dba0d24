// The local clock in ticks, for the lives refill timer.
#include "game/core/RealTimeManager.h"

#include "game/core/LocalDateTime.h"

namespace Quindle
{

std::int64_t RealTimeManager::GetRealTime(const std::function<void(std::int64_t)>& action,
                                          bool /*useLocalTime*/)
{
    const std::int64_t ticks = LocalDateTime::Now().Ticks();
    if (action) action(ticks);
    return ticks;
}

} // namespace Quindle
