// Translation of SDL's events; fingers get small pointer numbers and minimising counts as pausing.
#include "engine/app/SdlPlatform.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/sdl/SdlRenderBackend.h"

namespace engine
{

namespace
{
// Drains SDL's event queue and turns each event into at most one engine event, dropping those
// without a counterpart. The free functions here map keys, modifiers and buttons by value alone,
// while translation also depends on two pieces of state: which finger holds which pointer slot,
// and whether the application counts as paused. Because of that state, events must be translated
// once each and in arrival order. Touch positions also depend on the pointer space having been set
// beforehand.
KeyCode ToKey(SDL_Keycode k)
{
    // The range mappings rely on both enums numbering these keys consecutively: SDLK_c is SDLK_a +
    // 2 and so becomes KeyCode::A + 2. Inserting a value inside such a run of KeyCode would shift
    // the keys after it.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    // Zero is not part of this range, because SDL numbers keypad 0 after keypad 9; it has its own
    // case below.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
    switch (k)
    {
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_RETURN:
        return KeyCode::Return;
    // Android's back button arrives as SDLK_AC_BACK, so it acts as Escape.
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_INSERT:
        return KeyCode::Insert;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_MINUS:
        return KeyCode::Minus;
    case SDLK_EQUALS:
        return KeyCode::Equals;
    case SDLK_COMMA:
        return KeyCode::Comma;
    case SDLK_PERIOD:
        return KeyCode::Period;
    case SDLK_SLASH:
        return KeyCode::Slash;
    case SDLK_BACKSLASH:
        return KeyCode::Backslash;
    case SDLK_SEMICOLON:
        return KeyCode::Semicolon;
    case SDLK_QUOTE:
        return KeyCode::Quote;
    case SDLK_LEFTBRACKET:
        return KeyCode::LeftBracket;
    case SDLK_RIGHTBRACKET:
        return KeyCode::RightBracket;
    case SDLK_BACKQUOTE:
        return KeyCode::BackQuote;
    case SDLK_KP_0:
        return KeyCode::Keypad0;
    case SDLK_KP_ENTER:
        return KeyCode::KeypadEnter;
    case SDLK_KP_PLUS:
        return KeyCode::KeypadPlus;
    case SDLK_KP_MINUS:
        return KeyCode::KeypadMinus;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    default:
        return KeyCode::None;
    }
}

// Left and right variants merge, since each KMOD mask covers both sides. Other bits, such as Caps
// Lock, are dropped.
std::uint8_t ToModifiers(Uint16 mod)
{
    std::uint8_t m = ModifierNone;
    if (mod & KMOD_SHIFT) m |= ModifierShift;
    if (mod & KMOD_CTRL) m |= ModifierControl;
    if (mod & KMOD_ALT) m |= ModifierAlt;
    return m;
}

// SDL counts left 1, middle 2, right 3, while the engine has right before middle, so subtracting
// one would swap those two.
int ToButton(Uint8 b)
{
    switch (b)
    {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        // Extra buttons follow on without clashing with 0 to 2: SDL's button 4 becomes 3.
        return b - 1;
    }
}
} // namespace

SdlPlatform::SdlPlatform()
{
    // The result is kept so that the destructor gives back only a start that succeeded; SDL counts
    // starts and quits per subsystem.
    m_started = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!m_started) Log::Error(std::string("cannot start SDL events: ") + SDL_GetError());
}

SdlPlatform::~SdlPlatform()
{
    if (m_started) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

bool SdlPlatform::DisplayAvailable(std::string* reason)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        if (reason) *reason = SDL_GetError();
        return false;
    }
    // The driver is asked while video is still up, before the matching quit. As SDL counts
    // references, that quit does not shut down video that someone else had already started.
    const bool shows = render::SdlRenderBackend::VideoDriverShowsWindows(reason);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shows;
}

void SdlPlatform::PollEvents(std::vector<PlatformEvent>& out)
{
    if (!m_started) return;
    SDL_Event e;
    // Runs until the queue is empty; an event that translates to nothing is skipped and does not
    // end the loop.
    while (SDL_PollEvent(&e))
        if (auto translated = Translate(e)) out.push_back(std::move(*translated));
}

// Finds the slot held by a finger, or with claim takes the lowest free one. If fingers A and B
// hold slots 0 and 1 and A lifts, the next finger gets 0 while B stays 1, so a pointer's number
// does not change during a touch. Returns -1 when nothing matches or all slots are taken.
int SdlPlatform::FingerSlot(std::int64_t finger, bool claim)
{
    // Held slots are searched before a free one is claimed, so a finger id that is already down
    // cannot occupy two. The down flag must be tested too, because a released slot still holds its
    // old id.
    for (int s = 0; s < kMaxFingers; ++s)
        if (m_fingerDown[s] && m_fingers[s] == finger) return s;
    if (!claim) return -1;
    for (int s = 0; s < kMaxFingers; ++s)
    {
        if (!m_fingerDown[s])
        {
            m_fingerDown[s] = true;
            m_fingers[s] = finger;
            return s;
        }
    }
    return -1;
}

std::optional<PlatformEvent> SdlPlatform::Translate(const SDL_Event& e)
{
    PlatformEvent out;
    // Each SDL event struct starts with the same type and timestamp fields, so this can be read
    // before the type is known.
    out.timeMs = e.common.timestamp;
    switch (e.type)
    {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        out.type = PlatformEventType::Quit;
        return out;

    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches also arrive as fingers; their mouse copies would press twice.
        if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        out.type =
            e.type == SDL_MOUSEBUTTONDOWN ? PlatformEventType::PointerDown : PlatformEventType::PointerUp;
        out.button = ToButton(e.button.button);
        out.position = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
        return out;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        out.type = PlatformEventType::PointerMove;
        out.position = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
        return out;

    case SDL_MOUSEWHEEL:
    {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        // A touchpad scrolls in fractions of a notch. The system's "natural scrolling" has flipped the sign
        // already, as the player chose: it is kept.
        const float notches = e.wheel.preciseY;
        // A zero turn would be an event without effect, and a NaN or infinity would spread into
        // whatever adds up the scrolling.
        if (notches == 0 || !std::isfinite(notches)) return std::nullopt;
        out.type = PlatformEventType::Wheel;
        out.wheel = notches;
        return out;
    }

    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    {
        // Only a finger going down may claim a slot, so a stray motion or lift cannot start a
        // pointer.
        const int slot = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (slot < 0) return std::nullopt; // an eleventh finger, or one we never saw go down
        out.type = e.type == SDL_FINGERDOWN ? PlatformEventType::PointerDown
                   : e.type == SDL_FINGERUP ? PlatformEventType::PointerUp
                                            : PlatformEventType::PointerMove;
        // Freed after the slot number was looked up, so the lift still reports the right pointer
        // and the next finger can reuse it.
        if (e.type == SDL_FINGERUP) m_fingerDown[slot] = false;
        out.pointerId = slot;
        // SDL gives touch positions as fractions of the window: x 0.5 in a 1280 wide pointer space
        // becomes 640. With the initial 1 by 1 space the fractions pass through unscaled.
        out.position = {e.tfinger.x * static_cast<float>(m_pointerSpace.x),
                        e.tfinger.y * static_cast<float>(m_pointerSpace.y)};
        return out;
    }

    case SDL_KEYDOWN:
    case SDL_KEYUP:
        out.type = e.type == SDL_KEYDOWN ? PlatformEventType::KeyDown : PlatformEventType::KeyUp;
        out.key = ToKey(e.key.keysym.sym);
        // Press and release go through the same mapping, so an unmapped key is dropped in both
        // directions.
        if (out.key == KeyCode::None) return std::nullopt;
        out.repeat = e.key.repeat != 0;
        out.modifiers = ToModifiers(e.key.keysym.mod);
        return out;
    case SDL_TEXTINPUT:
        out.type = PlatformEventType::TextInput;
        // Copied into the string, because the buffer belongs to the SDL event, which the next poll
        // overwrites.
        out.text = e.text.text;
        return out;

    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
    {
        const bool pause = e.type == SDL_APP_WILLENTERBACKGROUND;
        // The paused flag is shared with the window cases below. A system that reports both going
        // to the background and minimising therefore yields one Paused, and the first sign of
        // return yields one Resumed.
        if (pause == m_paused) return std::nullopt;
        m_paused = pause;
        out.type = pause ? PlatformEventType::Paused : PlatformEventType::Resumed;
        return out;
    }

    case SDL_WINDOWEVENT:
        switch (e.window.event)
        {
        // SDL sends this for size changes by the user and by the program alike.
        // SDL_WINDOWEVENT_RESIZED may accompany it and is left to the default case, so one change
        // is not reported twice.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            out.type = PlatformEventType::WindowResized;
            out.size = {e.window.data1, e.window.data2};
            return out;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.type = PlatformEventType::FocusGained;
            return out;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.type = PlatformEventType::FocusLost;
            return out;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (m_paused) return std::nullopt;
            m_paused = true;
            out.type = PlatformEventType::Paused;
            return out;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back directly as maximised. Maximising a window that was not
        // paused produces nothing.
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (!m_paused) return std::nullopt;
            m_paused = false;
            out.type = PlatformEventType::Resumed;
            return out;
        default:
            return std::nullopt;
        }

    default:
        return std::nullopt;
    }
}

void SdlPlatform::StartTextInput()
{
    SDL_StartTextInput();
}
void SdlPlatform::StopTextInput()
{
    SDL_StopTextInput();
}

} // namespace engine
