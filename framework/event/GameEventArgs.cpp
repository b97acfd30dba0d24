// Hands out the event ids of the args classes.
#include "framework/event/GameEventArgs.h"

#include <atomic>

namespace framework::detail
{

int NextEventId()
{
    static std::atomic<int> next{1};
    return next++;
}

} // namespace framework::detail
