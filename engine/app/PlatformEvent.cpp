// Names of platform events, for logs and test messages.
#include "engine/app/PlatformEvent.h"

namespace engine
{

// Pairs each event type with a string literal, so the returned pointer stays valid for the whole
// run and is not the caller's to free. With no default case in the switch, compilers can warn when
// a new enumerator has no name here.
const char* ToString(PlatformEventType type)
{
    switch (type)
    {
    case PlatformEventType::Quit:
        return "Quit";
    case PlatformEventType::PointerDown:
        return "PointerDown";
    case PlatformEventType::PointerMove:
        return "PointerMove";
    case PlatformEventType::PointerUp:
        return "PointerUp";
    case PlatformEventType::KeyDown:
        return "KeyDown";
    case PlatformEventType::KeyUp:
        return "KeyUp";
    case PlatformEventType::TextInput:
        return "TextInput";
    case PlatformEventType::FocusGained:
        return "FocusGained";
    case PlatformEventType::FocusLost:
        return "FocusLost";
    case PlatformEventType::Paused:
        return "Paused";
    case PlatformEventType::Resumed:
        return "Resumed";
    case PlatformEventType::WindowResized:
        return "WindowResized";
    case PlatformEventType::Wheel:
        return "Wheel";
    }
    // Reached only by a value outside the enumerators, such as one cast from a raw number.
    return "?";
}

} // namespace engine
