// The fold-back of the opened button group.
#include "game/ui/widgets/MoreButton.h"

#include "engine/input/Input.h"

namespace Quindle
{

void MoreButton::OnEnable()
{
    m_wait = StartRoutine(WaitForTouch());
}

void MoreButton::OnDisable()
{
    StopRoutine(m_wait);
}

engine::Routine MoreButton::WaitForTouch()
{
    // From the frame after the group opened, the first frame with the primary pointer held.
    for (;;)
    {
        co_await engine::WaitForEndOfFrame{};
        if (engine::Input::GetMouseButton(0) || engine::Input::TouchCount() > 0) break;
    }
    co_await engine::WaitForSeconds(FoldDelay);
    if (fold) fold();
}

} // namespace Quindle
