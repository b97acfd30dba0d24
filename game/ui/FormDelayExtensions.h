// Running something on a form a few frames or seconds from now, on a routine the form owns (so nothing runs
// once the form is gone), e.g. placing what depends on the layout after the layout has been done.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

namespace Quindle
{

struct FrameDelayedAction
{
    int FrameCount = 0;
    std::function<void()> Run;
};

class FormDelayExtensions
{
public:
    // Runs `action` `frameCount` frames from now (at once when `frameCount` is 0 or less).
    static void WaitFramesThen(engine::Component& form, int frameCount, std::function<void()> action);
    // A routine, not yet started, that waits `delay` seconds and then runs `action`.
    static engine::Routine WaitSecondsThen(engine::Component& form, float delay,
                                           std::function<void()> action);
    // Runs the entries in order, each after its own number of frames counted from the one before.
    static void RunFrameDelayedActions(engine::Component& form, std::vector<FrameDelayedAction> actions);
};

} // namespace Quindle
