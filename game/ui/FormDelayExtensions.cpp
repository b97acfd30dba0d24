// The frame and second delays of forms.
#include "game/ui/FormDelayExtensions.h"

namespace Quindle
{

namespace
{
// Waits on a routine and then runs a callback, skipping an empty one. WaitFramesThen and
// RunFrameDelayedActions start their routine on the form, while WaitSecondsThen only hands it
// back, so nothing happens until the caller starts it. Callbacks are taken by value because they
// must outlive the call that set up the wait.
engine::Routine FramesThen(int frameCount, std::function<void()> action)
{
    for (int frame = 0; frame < frameCount; ++frame)
        co_await engine::NextFrame();
    if (action) action();
}

engine::Routine SecondsThen(float delay, std::function<void()> action)
{
    co_await engine::WaitForSeconds(delay);
    if (action) action();
}

engine::Routine ActionsInTurn(std::vector<FrameDelayedAction> actions)
{
    for (FrameDelayedAction& entry : actions)
    {
        // Waits add up: entries of 2 and 3 frames run after 2 and 5.
        for (int frame = 0; frame < entry.FrameCount; ++frame)
            co_await engine::NextFrame();
        if (entry.Run) entry.Run();
    }
}
} // namespace

void FormDelayExtensions::WaitFramesThen(engine::Component& form, int frameCount,
                                         std::function<void()> action)
{
    if (frameCount <= 0)
    {
        if (action) action();
        return;
    }
    form.StartRoutine(FramesThen(frameCount, std::move(action)));
}

engine::Routine FormDelayExtensions::WaitSecondsThen(engine::Component& /*form*/, float delay,
                                                     std::function<void()> action)
{
    return SecondsThen(delay, std::move(action));
}

void FormDelayExtensions::RunFrameDelayedActions(engine::Component& form,
                                                 std::vector<FrameDelayedAction> actions)
{
    form.StartRoutine(ActionsInTurn(std::move(actions)));
}

} // namespace Quindle
