// Input state per frame: queued events become this frame's downs, ups, touches and keys.
#include "engine/input/Input.h"

#include <algorithm>
#include <set>

namespace engine
{

namespace
{
struct Pointer
{
    int id;
    Vector2 position;
    Vector2 previous;
    bool down;
    bool pressedThisFrame;
    bool releasedThisFrame;
    bool moved;
    bool cancelled;
    double pressTime;
    int tapCount;
};

// `queue` holds events not yet applied; the rest is what the getters see. `held` lasts from press
// to release, while `down` and `up` last one frame. lastTapTime starts at -10 so that a press at
// time 0 is not taken for a second tap.
struct State
{
    std::vector<InputEvent> queue;
    std::vector<Pointer> pointers;
    std::vector<Touch> touches;
    std::set<KeyCode> held, down, up;
    std::string text;
    Vector2 mouse;
    float scroll = 0;
    bool multiTouch = true;
    double lastTapTime = -10;
    Vector2 lastTapPos;
    int lastTapCount = 0;
};

State& S()
{
    static State s;
    return s;
}

// The pointer leads into a vector that BeginFrame grows and trims, so it must not be kept across
// either.
Pointer* Find(int id)
{
    for (auto& p : S().pointers)
        if (p.id == id) return &p;
    return nullptr;
}

int g_width = 1080, g_height = 1920;
float g_dpi = 326;
Vector4 g_safe{0, 0, 1080, 1920};
bool g_safeSet = false;
} // namespace

// Nothing shows in the getters until the next BeginFrame applies the queue.
void Input::Inject(const InputEvent& event)
{
    S().queue.push_back(event);
}

// Takes two frames to play out: the press shows after the next BeginFrame, the release after the
// one that follows.
void Input::InjectTap(Vector2 p, int id)
{
    Inject({InputEvent::Kind::PointerDown, id, p});
    Inject({InputEvent::Kind::PointerUp, id, p});
}

// Also drops queued events and turns multi-touch back on. The Screen values live outside State and
// stay.
void Input::Reset()
{
    S() = State{};
}

// Call once per frame, before the getters are used. Last frame's flags are cleared first, then the
// queue is applied, and the touch list is built last from the finished pointers. A released
// pointer stays in the list for one frame, so that its release can be seen, and is dropped here.
void Input::BeginFrame(double realTime)
{
    State& s = S();
    // Drop what ended last frame and clear the per-frame flags.
    std::erase_if(s.pointers, [](const Pointer& p) { return !p.down; });
    for (auto& p : s.pointers)
    {
        p.pressedThisFrame = p.releasedThisFrame = p.moved = false;
        p.previous = p.position;
    }
    s.down.clear();
    s.up.clear();
    s.text.clear();
    s.scroll = 0;

    // A press and a release in the same batch are both seen: the release waits for the next frame.
    std::vector<InputEvent> later;
    // Once one event has to wait, those behind it wait too, which keeps their order. Down, up,
    // down, up of one finger shows the first press in frame 1 and its release in frame 2; the
    // second press waits until frame 3, when the released pointer is gone, and its release comes
    // in frame 4.
    for (const InputEvent& e : s.queue)
    {
        if (!later.empty())
        {
            later.push_back(e);
            continue;
        }
        switch (e.kind)
        {
        case InputEvent::Kind::PointerDown:
        {
            if (Find(e.pointerId))
            {
                later.push_back(e);
                break;
            }
            int taps = 1;
            // The time runs from the last release to this press. Released at 10.0 and pressed at
            // 10.2 a distance of 10 away, a first tap is followed by count 2; at 10.4 the count
            // starts again at 1.
            if (realTime - s.lastTapTime < 0.3 && Vector2::Distance(s.lastTapPos, e.position) < 40)
                taps = s.lastTapCount + 1;
            s.pointers.push_back(
                {e.pointerId, e.position, e.position, true, true, false, false, false, realTime, taps});
            if (e.pointerId == 0) s.mouse = e.position;
            break;
        }
        case InputEvent::Kind::PointerMove:
            if (Pointer* p = Find(e.pointerId))
            {
                // Several moves in one batch merge: `previous` keeps the position from the start
                // of the frame, so the delta covers them all.
                p->position = e.position;
                p->moved = true;
            }
            if (e.pointerId == 0) s.mouse = e.position;
            break;
        case InputEvent::Kind::PointerUp:
        case InputEvent::Kind::PointerCancel:
            if (Pointer* p = Find(e.pointerId))
            {
                if (p->pressedThisFrame)
                {
                    // Seen as down this frame, up the next.
                    later.push_back(e);
                    break;
                }
                p->position = e.position;
                p->down = false;
                p->releasedThisFrame = true;
                p->cancelled = e.kind == InputEvent::Kind::PointerCancel;
                s.lastTapTime = realTime;
                s.lastTapPos = e.position;
                s.lastTapCount = p->tapCount;
            }
            if (e.pointerId == 0) s.mouse = e.position;
            break;
        case InputEvent::Kind::KeyDown:
            // A repeated KeyDown for a key already held does not count as a new press.
            if (!s.held.count(e.key)) s.down.insert(e.key);
            s.held.insert(e.key);
            break;
        case InputEvent::Kind::KeyUp:
            // As with pointers, a key pressed in this batch is released in the next frame at the
            // earliest.
            if (s.down.count(e.key))
            {
                later.push_back(e);
                break;
            }
            s.held.erase(e.key);
            s.up.insert(e.key);
            break;
        case InputEvent::Kind::Text:
            s.text += e.text;
            break;
        case InputEvent::Kind::Scroll:
            s.scroll += e.scroll;
            break;
        }
    }
    s.queue = std::move(later);

    s.touches.clear();
    for (const auto& p : s.pointers)
    {
        // New pointers are added at the back, so the one touch reported is the oldest. The mouse
        // getters read the pointers directly and are not limited by this.
        if (!s.multiTouch && !s.touches.empty()) break;
        Touch t;
        t.fingerId = p.id;
        t.position = p.position;
        t.deltaPosition = p.position - p.previous;
        t.tapCount = p.tapCount;
        // The order decides when several flags are set: a finger that went down and moved in one
        // frame is Began, and one that moved and lifted is Ended.
        t.phase = p.pressedThisFrame    ? TouchPhase::Began
                  : p.releasedThisFrame ? (p.cancelled ? TouchPhase::Canceled : TouchPhase::Ended)
                  : p.moved             ? TouchPhase::Moved
                                        : TouchPhase::Stationary;
        s.touches.push_back(t);
    }
}

// The button number is looked up as a pointer id, so finger 0 acts as button 0.
bool Input::GetMouseButtonDown(int button)
{
    const Pointer* p = Find(button);
    return p && p->pressedThisFrame;
}
bool Input::GetMouseButton(int button)
{
    const Pointer* p = Find(button);
    // Still true in the frame of the release, together with GetMouseButtonUp; GetKey does the same
    // for keys.
    return p && (p->down || p->releasedThisFrame);
}
bool Input::GetMouseButtonUp(int button)
{
    const Pointer* p = Find(button);
    return p && p->releasedThisFrame;
}
Vector3 Input::MousePosition()
{
    return S().mouse;
}
float Input::MouseScrollDelta()
{
    return S().scroll;
}
int Input::TouchCount()
{
    return static_cast<int>(S().touches.size());
}
Touch Input::GetTouch(int index)
{
    const auto& t = S().touches;
    // An index out of range gives a default Touch.
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(index)] : Touch{};
}
const std::vector<Touch>& Input::Touches()
{
    return S().touches;
}
bool Input::MultiTouchEnabled()
{
    return S().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled)
{
    S().multiTouch = enabled;
}
bool Input::GetKeyDown(KeyCode key)
{
    return S().down.count(key) != 0;
}
bool Input::GetKey(KeyCode key)
{
    return S().held.count(key) != 0 || S().up.count(key) != 0;
}
bool Input::GetKeyUp(KeyCode key)
{
    return S().up.count(key) != 0;
}
bool Input::AnyKeyDown()
{
    // Counts a new touch or mouse press as well as a key.
    if (!S().down.empty()) return true;
    return std::any_of(S().pointers.begin(), S().pointers.end(),
                       [](const Pointer& p) { return p.pressedThisFrame; });
}
const std::string& Input::InputString()
{
    return S().text;
}

int Screen::Width()
{
    return g_width;
}
int Screen::Height()
{
    return g_height;
}
// The safe area follows the size, so 1280 by 720 gives {0, 0, 1280, 720}, until SetSafeArea is
// called once; from then on it stays as set.
void Screen::SetSize(int width, int height)
{
    g_width = width;
    g_height = height;
    if (!g_safeSet) g_safe = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}
float Screen::Dpi()
{
    return g_dpi;
}
void Screen::SetDpi(float dpi)
{
    g_dpi = dpi;
}
Vector4 Screen::SafeArea()
{
    return g_safe;
}
void Screen::SetSafeArea(Vector4 area)
{
    g_safe = area;
    g_safeSet = true;
}

} // namespace engine
