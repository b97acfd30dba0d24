// Delayed callbacks on the routine host.
#include "game/core/CoroutineHelper.h"

#include <algorithm>

#include "engine/time/Routine.h"

namespace Quindle
{

namespace
{
// Waits in a coroutine on the host, then runs the action; the parameters are by value so that the
// suspended coroutine owns them.
engine::Routine DelayRoutine(float delay, std::function<void()> action)
{
    co_await engine::WaitForSeconds(std::max(0.0f, delay));
    if (action) action();
}
} // namespace

void CoroutineHelper::DoActionDelay(float delay, std::function<void()> action)
{
    StartRoutine(DelayRoutine(delay, std::move(action)));
}

} // namespace Quindle
