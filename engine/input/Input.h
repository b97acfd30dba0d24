// Pointer, touch and key input for the current frame, fed by the platform layer or by injection.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace engine
{

enum class TouchPhase : std::uint8_t
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

struct Touch
{
    int fingerId = 0;
    Vector2 position;      // screen pixels, origin at the bottom left
    Vector2 deltaPosition; // since the last frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

struct InputEvent
{
    enum class Kind : std::uint8_t
    {
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel,
        KeyDown,
        KeyUp,
        Text,
        Scroll,
    };
    Kind kind = Kind::PointerDown;
    int pointerId = 0; // 0 is the mouse's left button or the first finger
    Vector2 position;  // screen pixels, origin at the bottom left
    KeyCode key = KeyCode::None;
    std::string text;
    float scroll = 0;
};

class Input
{
public:
    // Queues an event; it takes effect at the start of the next frame.
    static void Inject(const InputEvent& event);
    static void InjectTap(Vector2 screenPosition, int pointerId = 0);
    // Applies the queued events; called by the engine before each frame.
    static void BeginFrame(double realTime);
    static void Reset();

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 MousePosition();
    static float MouseScrollDelta();

    static int TouchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();
    static const std::string& InputString();
};

// The screen (window or offscreen frame) in pixels, and the area not covered by notches.
class Screen
{
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    static float Dpi();
    static void SetDpi(float dpi);
    // x, y, width, height in pixels, origin at the bottom left.
    static Vector4 SafeArea();
    static void SetSafeArea(Vector4 area);
};

} // namespace engine
