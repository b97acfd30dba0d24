// A scroll view: content dragged inside a viewport, with elastic or clamped edges, inertia and scrollbars.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui
{

class RectTransform;
class Scrollbar;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler
{
public:
    enum class MovementType
    {
        Unrestricted, // the content may leave the viewport
        Elastic,      // it may be pulled past the edges and springs back
        Clamped,      // it stops at the edges
    };

    // The moving box; a child of the viewport.
    Ref<RectTransform> content;
    // The visible window; this object's own box when empty.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the content takes to spring back (roughly).
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the speed kept after one second of gliding.
    float decelerationRate = 0.135f;
    // Canvas units the content moves per wheel notch: on the game's 1080x1920 canvas a notch moves about
    // a sixteenth of the screen, as three lines of a desktop page do.
    float scrollSensitivity = 120;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    // The normalized position, whenever the content or the boxes moved (reported once a frame).
    UIEvent<Vector2> onValueChanged;

    // Content units per second.
    Vector2 GetVelocity() const { return m_velocity; }
    void SetVelocity(Vector2 v) { m_velocity = v; }
    void StopMovement() { m_velocity = {}; }
    bool IsDragging() const { return m_dragging; }

    // 0 shows the left (bottom) edge of the content, 1 the right (top) edge. Clamped views keep the
    // value inside 0..1; elastic views spring back to it.
    Vector2 GetNormalizedPosition() const
    {
        return {GetNormalizedPositionAxis(0), GetNormalizedPositionAxis(1)};
    }
    void SetNormalizedPosition(Vector2 v)
    {
        SetNormalizedPositionAxis(v.x, 0);
        SetNormalizedPositionAxis(v.y, 1);
    }
    float GetHorizontalNormalizedPosition() const { return GetNormalizedPositionAxis(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 0); }
    float GetVerticalNormalizedPosition() const { return GetNormalizedPositionAxis(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 1); }
    float GetNormalizedPositionAxis(int axis) const;
    void SetNormalizedPositionAxis(float value, int axis);

    // The content's and the viewport's boxes in the viewport's space (the content at least as large as
    // the viewport, placed by its pivot when smaller).
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data, float delta) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    RectTransform* ViewRect() const;
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void UpdateScrollbars(Vector2 offset);
    void AttachScrollbars();
    void DetachScrollbars();

    Vector2 m_velocity;
    bool m_dragging = false;
    bool m_scrolling = false;
    Vector2 m_pointerStartLocal;
    Vector2 m_contentStartPosition;
    mutable Rect m_contentBounds;
    mutable Rect m_viewBounds;
    Rect m_prevContentBounds;
    Rect m_prevViewBounds;
    Vector2 m_prevPosition;
    bool m_hasPrev = false;
    Ref<Scrollbar> m_attachedH, m_attachedV;
    int m_listenerH = 0, m_listenerV = 0;
};

} // namespace engine::ui
