// What the operating system tells the game, in the engine's own terms, for the input layer and loop.
#pragma once

#include <cstdint>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace engine
{

enum class PlatformEventType : std::uint8_t
{
    Quit,
    PointerDown,
    PointerMove,
    PointerUp,
    KeyDown,
    KeyUp,
    TextInput,
    FocusGained,
    FocusLost,
    Paused,  // gone to the background, or minimised
    Resumed, // back from that
    WindowResized,
    Wheel, // the mouse wheel or a touchpad's scroll, where the pointer is
};

enum KeyModifier : std::uint8_t
{
    ModifierNone = 0,
    ModifierShift = 1,
    ModifierControl = 2,
    ModifierAlt = 4,
};

struct PlatformEvent
{
    PlatformEventType type = PlatformEventType::Quit;
    // Pointers: the mouse is pointer 0, and so is the first finger down; further fingers count up.
    int pointerId = 0;
    int button = 0;   // mouse: 0 left, 1 right, 2 middle
    Vector2 position; // in draw coordinates, y down
    KeyCode key = KeyCode::None;
    bool repeat = false; // a key held down, sent again
    std::uint8_t modifiers = ModifierNone;
    std::string text;         // TextInput: UTF-8
    Vector2Int size;          // WindowResized: the window's new size in screen points
    float wheel = 0;          // Wheel: notches turned away from the player (negative: towards)
    std::uint32_t timeMs = 0; // when the system saw it, from its start
};

const char* ToString(PlatformEventType type);

} // namespace engine
