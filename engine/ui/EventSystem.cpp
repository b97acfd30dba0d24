// Pointer processing: raycasts topmost first, presses, clicks, hover and drags with a threshold.
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace engine::ui
{

namespace
{
// Turns touches and the mouse position into handler calls on UI objects. Update passes each touch
// to Process, which keeps one PointerEventData per pointer id from frame to frame, so presses and
// drags can span many updates. Process raycasts for the topmost graphic, then sends exit and
// enter, press, drag, release and scroll events in that order. FindHandler chooses the receiving
// object by walking up the parents, and Send calls the handlers on that one object.
std::vector<EventSystem*>& Systems()
{
    static std::vector<EventSystem*> all;
    return all;
}

// Calls every active component of the object that implements H, not just the first. It doesn't
// climb to parents, so callers pass an object FindHandler has already picked. A null object is
// ignored.
template <typename H, typename F> void Send(GameObject* go, F&& call)
{
    if (!go) return;
    for (const auto& c : go->Components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled()) call(*h);
}
} // namespace

// Climbs from the hit object to the root and stops at the nearest object with an active handler. A
// disabled handler doesn't count, so the event can pass to a parent instead.
template <typename Handler> GameObject* EventSystem::FindHandler(GameObject* go)
{
    for (Transform* t = go ? &go->GetTransform() : nullptr; t; t = t->GetParent())
        for (const auto& c : t->GetGameObject().Components())
            if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled()) return &t->GetGameObject();
    return nullptr;
}

// The template's body is in this source file, so other files can link only against the handler
// kinds instantiated here. A new kind used elsewhere needs its own line.
template GameObject* EventSystem::FindHandler<IPointerDownHandler>(GameObject*);
template GameObject* EventSystem::FindHandler<IPointerUpHandler>(GameObject*);
template GameObject* EventSystem::FindHandler<IPointerClickHandler>(GameObject*);
template GameObject* EventSystem::FindHandler<IPointerEnterHandler>(GameObject*);
template GameObject* EventSystem::FindHandler<IPointerExitHandler>(GameObject*);
template GameObject* EventSystem::FindHandler<IBeginDragHandler>(GameObject*);
template GameObject* EventSystem::FindHandler<IDragHandler>(GameObject*);
template GameObject* EventSystem::FindHandler<IEndDragHandler>(GameObject*);
template GameObject* EventSystem::FindHandler<IScrollHandler>(GameObject*);

EventSystem* EventSystem::Current()
{
    // The system enabled last is current; when it is disabled, the one enabled before it takes
    // over again.
    return Systems().empty() ? nullptr : Systems().back();
}

void EventSystem::OnEnable()
{
    Systems().push_back(this);
}
void EventSystem::OnDisable()
{
    std::erase(Systems(), this);
}

namespace
{
// The raycast targets under the point, topmost first, each given to `hit` until it answers false.
template <typename F> void EachHit(Vector2 screen, F&& hit)
{
    // Higher entries are drawn on top, so the walk runs from the back of the order.
    const auto& order = UISystem::HitOrder();
    // Every graphic asks where the same point falls in its box, and most share their parents.
    const InversePointMemo memo;
    for (auto it = order.rbegin(); it != order.rend(); ++it)
    {
        const UISystem::Entry& e = *it;
        Graphic* g = e.graphic;
        if (!g->raycastTarget || !e.blocksRaycasts || !g->IsActiveAndEnabled()) continue;
        if (!UISystem::InsideClip(e, screen) || !g->Raycast(screen)) continue;
        if (!hit(e)) return;
    }
}
} // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const
{
    std::vector<RaycastResult> hits;
    EachHit(screen,
            [&](const UISystem::Entry& e)
            {
                hits.push_back({e.graphic, &e.graphic->GetGameObject(), e.sortingOrder, e.depth});
                return true;
            });
    return hits;
}

GameObject* EventSystem::RaycastTop(Vector2 screen) const
{
    GameObject* top = nullptr;
    EachHit(screen,
            [&](const UISystem::Entry& e)
            {
                top = &e.graphic->GetGameObject();
                return false;
            });
    return top;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    // A pointer already processed answers from its last raycast. Only the mouse, id 0, is raycast
    // afresh when it has no record yet.
    for (const auto& p : m_pointers)
        if (p.pointerId == pointerId) return static_cast<bool>(p.pointerCurrentRaycast);
    if (pointerId == 0) return RaycastTop(Input::MousePosition()) != nullptr;
    return false;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const
{
    for (const auto& p : m_pointers)
        if (p.pointerId == pointerId) return &p;
    return nullptr;
}

// Finds or adds the record for this id. Adding one can move the vector's storage, so references
// and pointers to records last only until a new id appears.
PointerEventData& EventSystem::Data(int id)
{
    for (auto& p : m_pointers)
        if (p.pointerId == id) return p;
    m_pointers.push_back({});
    m_pointers.back().pointerId = id;
    return m_pointers.back();
}

void EventSystem::Update()
{
    for (const Touch& t : Input::Touches())
    {
        // A touch is down in every phase except Ended and Canceled, so the frame it begins counts
        // as both pressed and down. Process skips drag handling on that frame.
        const bool pressed = t.phase == TouchPhase::Began;
        const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        Process(t.fingerId, t.position, pressed, released, !released);
    }
    // The mouse hovers without a press.
    if (Input::TouchCount() == 0) Process(0, Input::MousePosition(), false, false, false);
}

void EventSystem::Process(int id, Vector2 position, bool pressed, bool released, bool down)
{
    PointerEventData& d = Data(id);
    d.delta = position - d.position;
    d.position = position;
    d.used = false;
    // Only the topmost hit takes the pointer: the graphics under it need not be asked.
    GameObject* current = RaycastTop(position);
    d.pointerCurrentRaycast = current;

    // Enter and exit as the topmost object changes.
    GameObject* entered = d.pointerEnter.Get();
    if (current != entered)
    {
        // Exit goes out before pointerEnter changes, so its handler still sees the old object
        // there. Raw hits are compared, so moving between two children of one handler sends it an
        // exit and then an enter.
        if (GameObject* h = FindHandler<IPointerExitHandler>(entered))
            Send<IPointerExitHandler>(h, [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
        d.pointerEnter = current;
        if (GameObject* h = FindHandler<IPointerEnterHandler>(current))
            Send<IPointerEnterHandler>(h, [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
    }

    if (pressed)
    {
        d.pressPosition = position;
        d.eligibleForClick = true;
        d.dragging = false;
        d.useDragThreshold = true;
        d.rawPointerPress = current;
        // If nothing takes the down event, the nearest click handler becomes the press, so an
        // object that handles only clicks can still be clicked.
        GameObject* press = FindHandler<IPointerDownHandler>(current);
        if (press)
            Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
        else
            press = FindHandler<IPointerClickHandler>(current);
        const double now = Time::UnscaledTime();
        d.clickCount =
            (press && press == d.pointerPress.Get() && now - d.clickTime < 0.3) ? d.clickCount + 1 : 1;
        d.clickTime = now;
        d.pointerPress = press;
        // The drag target is searched for separately from the press, so a button inside a
        // draggable list can take the press while the list takes the drag. The threshold flag was
        // reset above, before the handler gets its chance to clear it.
        d.pointerDrag = FindHandler<IDragHandler>(current);
        if (GameObject* drag = d.pointerDrag.Get())
            Send<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h)
                                                  { h.OnInitializePotentialDrag(d); });
    }

    if (down && !pressed)
    {
        GameObject* drag = d.pointerDrag.Get();
        const float moved = Vector2::Distance(d.pressPosition, position);
        // Distance is measured from the press position, so slow movement adds up: with a threshold
        // of 10, being 6 pixels away starts nothing and 10 does. Without the threshold any
        // movement starts the drag, but a still finger never does.
        if (drag && !d.dragging && moved > 0 && (!d.useDragThreshold || moved >= dragThreshold))
        {
            Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
            d.dragging = true;
            // A drag takes the gesture: the press no longer ends in a click.
            if (GameObject* press = d.pointerPress.Get(); press && press != drag)
            {
                Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
                d.pointerPress = nullptr;
            }
            d.eligibleForClick = false;
        }
        // The target is read again because the begin handler may have changed it. The first OnDrag
        // follows in the same update as OnBeginDrag.
        if (d.dragging && (drag = d.pointerDrag.Get()))
            Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
    }

    if (released)
    {
        if (GameObject* press = d.pointerPress.Get())
        {
            Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            // A click needs the release to be over the same handler that took the press; sliding
            // off the object gives only the up event.
            if (d.eligibleForClick && FindHandler<IPointerClickHandler>(current) == press)
                Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
        }
        if (d.dragging)
            if (GameObject* drag = d.pointerDrag.Get())
                Send<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
        // Cleared after the handlers have run, so they can still read the press and drag state.
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
        d.pointerDrag = nullptr;
        d.dragging = false;
        d.eligibleForClick = false;
        // A finger that lifts hovers nothing any more.
        if (id != 0 || Input::TouchCount() > 0)
        {
            if (GameObject* h = FindHandler<IPointerExitHandler>(d.pointerEnter.Get()))
                Send<IPointerExitHandler>(h, [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
            d.pointerEnter = nullptr;
        }
    }
    if (id == 0 && Input::MouseScrollDelta() != 0)
        if (GameObject* h = FindHandler<IScrollHandler>(current))
            Send<IScrollHandler>(h, [&](IScrollHandler& x) { x.OnScroll(d, Input::MouseScrollDelta()); });
}

} // namespace engine::ui
