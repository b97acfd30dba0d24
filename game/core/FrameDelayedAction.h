// One step of a frame-delay run: wait this many frames, then run the action.
#pragma once

#include <functional>

namespace Quindle
{

struct FrameDelayedAction
{
    int frames = 0;
    std::function<void()> action;
};

} // namespace Quindle
