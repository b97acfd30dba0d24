// Pointer gestures from the primary button.
#include "game/core/InputManager.h"

#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

namespace Quindle
{

namespace
{
engine::Vector2 Pointer()
{
    const engine::Vector3 p = engine::Input::MousePosition();
    return {p.x, p.y};
}
} // namespace

bool InputManager::GetKey(engine::KeyCode iCode) const
{
    return IsEnabled() && engine::Input::GetKey(iCode);
}
bool InputManager::GetKeyDown(engine::KeyCode iCode) const
{
    return IsEnabled() && engine::Input::GetKeyDown(iCode);
}
bool InputManager::GetKeyUp(engine::KeyCode iCode) const
{
    return IsEnabled() && engine::Input::GetKeyUp(iCode);
}

// Reading the position while disabled has a side effect: the press position becomes (0, 0), so the
// next double click or slide test measures from that corner unless a new press is recorded first.
engine::Vector3 InputManager::mousePosition()
{
    if (!IsEnabled())
    {
        pressPosition = {0, 0};
        return {0, 0, 0};
    }
    return engine::Input::MousePosition();
}

const std::vector<engine::Touch>* InputManager::touchs() const
{
    return IsEnabled() ? &engine::Input::Touches() : nullptr;
}

float InputManager::mouseScrollWheelAxis() const
{
    return IsEnabled() ? engine::Input::MouseScrollDelta() : 0.0f;
}

engine::Vector2 InputManager::GetMoveDelta() const
{
    return engine::Input::GetTouch(0).deltaPosition;
}

// Each call also records the press, so it must run once per press. Presses at 10.0 s and 10.2 s, 5
// pixels apart, make a double click; the stored time then becomes 0, and a press at 10.3 s counts
// as a single one.
bool InputManager::DoubleClickTest()
{
    const float now = static_cast<float>(engine::Time::RealtimeSinceStartup());
    const engine::Vector2 current = Pointer();
    const float d = engine::Vector2::Distance(pressPosition, current);
    const bool quick = now - lastPressTime < DoubleClickInterval;
    const bool isDouble = quick && d < DoubleClickDistance;
    // A third press cannot make another double click with the second one.
    lastPressTime = isDouble ? 0.0f : now;
    pressPosition = current;
    return isDouble;
}

// Measures from the last recorded press. A move of (60, 80) within 0.2 s has length 100, so the
// direction is (0.6, 0.8) and the result is true. After a double click the stored press time is 0,
// so the time test normally fails and that press starts no drag or slide.
bool InputManager::SlideTest(engine::Vector2& direction) const
{
    const float now = static_cast<float>(engine::Time::RealtimeSinceStartup());
    const engine::Vector2 delta = Pointer() - pressPosition;
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    // A pointer that has not moved has length 0; the zero vector avoids dividing by it.
    direction = length > 0 ? engine::Vector2{delta.x / length, delta.y / length} : engine::Vector2{0, 0};
    return now - lastPressTime < DoubleClickInterval && length > SlideDistance;
}

bool InputManager::PointerOverUI() const
{
    const engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    // Without a current event system nothing counts as UI, so presses go to the world.
    return events && !events->RaycastAll(Pointer()).empty();
}

void InputManager::Update()
{
    engine::Vector2 direction;
    if (engine::Input::GetMouseButtonDown(0))
    {
        isDragging = false;
        // The double click is tested before the UI, so it fires over UI too, while a single press
        // there is kept from mouseDown.
        if (DoubleClickTest())
            doubleClick.Invoke();
        else if (!PointerOverUI())
            mouseDown.Invoke();
    }
    else if (engine::Input::GetMouseButton(0) && !engine::Input::GetMouseButtonUp(0))
    {
        // The frame that starts a drag sends mouseDragStart only; movement follows from the next
        // held frame. A pointer still within 50 pixels when the 0.35 s have passed starts no drag
        // for that press.
        if (isDragging)
            mouseDrag.Invoke(Pointer() - lastFramePosition);
        else if (SlideTest(direction))
        {
            isDragging = true;
            mouseDragStart.Invoke();
        }
        mouseHover.Invoke();
    }
    else if (engine::Input::GetMouseButtonUp(0))
    {
        isDragging = false;
        if (SlideTest(direction)) mouseSlide.Invoke(direction);
        mouseUp.Invoke();
    }
    else if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
    {
        // Reached only when the button is neither pressed, held nor released in this frame, so the
        // back key is ignored during a gesture.
        escapeClick.Invoke();
    }
}

void InputManager::LateUpdate()
{
    // Stored after Update has used the old value, so mouseDrag gets the movement since the
    // previous frame. Storing it before would make every delta zero.
    lastFramePosition = Pointer();
}

} // namespace Quindle
