// Pointer events for the UI: raycasts through the canvas order, and down, up, click, enter, exit and drags.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine::render
{
class RenderBackend;
}

namespace engine::ui
{

class Graphic;

struct PointerEventData
{
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Ref<GameObject> pointerEnter;    // topmost object under the pointer
    Ref<GameObject> pointerPress;    // object that took the press
    Ref<GameObject> rawPointerPress; // raycast hit at the press
    Ref<GameObject> pointerDrag;     // object that takes the drag
    Ref<GameObject> pointerCurrentRaycast;
    bool dragging = false;
    // Controls that follow the finger at once (sliders, scrollbars) clear this when a drag may start.
    bool useDragThreshold = true;
    bool eligibleForClick = false;
    int clickCount = 0;
    double clickTime = 0;
    bool used = false;
    void Use() { used = true; }
};

// Handlers: components that implement these receive the events of their object's pointer.
struct IPointerDownHandler
{
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData&) = 0;
};
struct IPointerUpHandler
{
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData&) = 0;
};
struct IPointerClickHandler
{
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData&) = 0;
};
struct IPointerEnterHandler
{
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData&) = 0;
};
struct IPointerExitHandler
{
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData&) = 0;
};
struct IBeginDragHandler
{
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData&) = 0;
};
struct IDragHandler
{
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData&) = 0;
};
struct IEndDragHandler
{
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData&) = 0;
};
struct IInitializePotentialDragHandler
{
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData&) = 0;
};
struct IScrollHandler
{
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData&, float delta) = 0;
};

struct RaycastResult
{
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
    int sortingOrder = 0;
    int depth = 0; // draw position: higher is on top
};

class EventSystem : public Component
{
public:
    float dragThreshold = 10; // pixels
    static EventSystem* Current();

    // Every raycast target under the point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screen) const;
    // The first of those, or null: what a pointer at the point is over.
    GameObject* RaycastTop(Vector2 screen) const;
    bool IsPointerOverGameObject(int pointerId = 0) const;
    // Objects with a handler of this kind, from `go` up its parents: the first one takes the event.
    template <typename Handler> static GameObject* FindHandler(GameObject* go);

    const PointerEventData* Pointer(int pointerId) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    PointerEventData& Data(int id);
    void Process(int id, Vector2 position, bool pressed, bool released, bool down);

    std::vector<PointerEventData> m_pointers;
};

} // namespace engine::ui
