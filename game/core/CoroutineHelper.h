// The always-present host of routines that must outlive their caller, and of delayed callbacks.
#pragma once

#include <functional>

#include "game/core/MonoSingleton.h"

namespace Quindle
{

// Code whose own object may be disabled, destroyed or left behind by a scene change starts its
// routines here: `CoroutineHelper::Instance()->StartRoutine(Download(...))`. Nothing here stops them.
class CoroutineHelper : public MonoSingleton<CoroutineHelper>
{
public:
    // Runs `action` once, on the first frame after `delay` seconds of scaled game time (never during
    // this call; a negative delay counts as 0). An empty action just ends the wait. An action that
    // throws ends its own routine only. Destroying the host drops pending actions unrun.
    void DoActionDelay(float delay, std::function<void()> action);
};

} // namespace Quindle
