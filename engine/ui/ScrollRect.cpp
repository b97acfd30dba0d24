// Scroll view motion: drags with rubber-banding, springing back, gliding with deceleration, and positions as
// 0..1.
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine::ui
{

namespace
{
// Moves a content box inside a view box, driven by drags, the wheel, scrollbars and its own
// velocity. UpdateBounds measures both boxes in the view's space, and CalculateOffset works from
// those stored figures, so the bounds must be fresh before it is called. Input handlers set the
// content's position, while LateUpdate springs or glides it, derives the velocity of a drag, and
// then updates the scrollbars and tells listeners. Positions as 0..1 are computed from the same
// bounds, with 0 at the left or bottom.
float& Along(Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}
float Along(const Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}
float MinOf(const Rect& r, int axis)
{
    return axis == 0 ? r.x : r.y;
}
float SizeOf(const Rect& r, int axis)
{
    return axis == 0 ? r.width : r.height;
}

// Critically damped spring towards target (the usual game-engine smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // Keeps the division below away from zero when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True once the step has passed the target: going from 0 to 10, an output of 10.2 becomes 10
    // and the motion ends, so the spring never swings back.
    if ((target - current > 0.0f) == (output > target))
    {
        output = target;
        velocity = 0;
    }
    return output;
}

// How far a pull past the edge shows: less and less the further it goes, never more than the view.
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0) return 0;
    // A pull of 100 in a view of 200 shows about 43: 100 · 0.55 / 200 + 1 = 1.275, and (1 − 1 /
    // 1.275) · 200 ≈ 43.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           Mathf::Sign(overStretching);
}
} // namespace

RectTransform* ScrollRect::ViewRect() const
{
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(&GetTransform());
}

void ScrollRect::OnEnable()
{
    AttachScrollbars();
}

void ScrollRect::OnDisable()
{
    DetachScrollbars();
    // Forgets the drag and the glide, so that enabling the view again does not resume them.
    m_dragging = false;
    m_scrolling = false;
    m_velocity = {};
}

void ScrollRect::UpdateBounds() const
{
    RectTransform* view = ViewRect();
    m_viewBounds = view ? view->GetRect() : Rect{};
    RectTransform* c = content.Get();
    if (!c || !view)
    {
        m_contentBounds = {};
        return;
    }
    // The corners go through world space into the view's space, so scale and rotation of the
    // content are included; the result is the upright box around them.
    auto corners = c->GetWorldCorners();
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const Vector3& w : corners)
    {
        const Vector3 p = view->InverseTransformPoint(w);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    Rect b{x0, y0, x1 - x0, y1 - y0};
    // Content smaller than the view counts as the view's size, grown about its pivot, so that a short
    // list stays where its pivot puts it (at the top for a top pivot).
    const Vector2 pivot = c->GetPivot();
    if (const float excess = m_viewBounds.width - b.width; excess > 0)
    {
        b.x -= excess * pivot.x;
        b.width = m_viewBounds.width;
    }
    if (const float excess = m_viewBounds.height - b.height; excess > 0)
    {
        // With a view 300 high, content 100 high and a top pivot of 1, the bottom drops by 200 and
        // the top edge stays where it was.
        b.y -= excess * pivot.y;
        b.height = m_viewBounds.height;
    }
    m_contentBounds = b;
}

Rect ScrollRect::ContentBounds() const
{
    UpdateBounds();
    return m_contentBounds;
}

Rect ScrollRect::ViewBounds() const
{
    UpdateBounds();
    return m_viewBounds;
}

// How far the content must still move, after a move by `delta`, for its edges to leave no gap in
// the view; zero if there is none. For a view from 0 to 100 and content from 20 to 220 the
// horizontal result is −20. Gaps up to 0.001 are taken as rounding, and an axis that is switched
// off gives 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    if (horizontal)
    {
        const float minX = m_contentBounds.x + delta.x, maxX = m_contentBounds.xMax() + delta.x;
        const float minOffset = m_viewBounds.x - minX, maxOffset = m_viewBounds.xMax() - maxX;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical)
    {
        const float minY = m_contentBounds.y + delta.y, maxY = m_contentBounds.yMax() + delta.y;
        const float minOffset = m_viewBounds.y - minY, maxOffset = m_viewBounds.yMax() - maxY;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 current = c->GetAnchoredPosition();
    // An axis that is switched off keeps its present position, whatever the caller worked out.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    if (position != current)
    {
        c->SetAnchoredPosition(position);
        // Callers go on to read the stored bounds, which must match the new position.
        UpdateBounds();
    }
}

float ScrollRect::GetNormalizedPositionAxis(int axis) const
{
    UpdateBounds();
    const float contentSize = SizeOf(m_contentBounds, axis), viewSize = SizeOf(m_viewBounds, axis);
    // Small content has been grown to the view's size, so there is nothing hidden to divide by and
    // the answer can only be one end or the other.
    if (contentSize <= viewSize)
        return MinOf(m_viewBounds, axis) > MinOf(m_contentBounds, axis) ? 1.0f : 0.0f;
    // Content 500 high in a view of 200 hides 300. If its bottom lies 300 below the view's bottom,
    // the result is 1 and the top is showing.
    return (MinOf(m_viewBounds, axis) - MinOf(m_contentBounds, axis)) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPositionAxis(float value, int axis)
{
    RectTransform* c = content.Get();
    if (!c || !std::isfinite(value)) return;
    // Only the clamped kind limits the value; the others accept positions beyond the ends.
    if (movementType == MovementType::Clamped) value = Mathf::Clamp01(value);
    // Pending layouts may still change the content's size, which the value is a fraction of, so
    // they run before the bounds are measured.
    LayoutRebuilder::RebuildDirty();
    UpdateBounds();
    const float hidden = SizeOf(m_contentBounds, axis) - SizeOf(m_viewBounds, axis);
    const float wantMin = MinOf(m_viewBounds, axis) - value * hidden;
    Vector2 position = c->GetAnchoredPosition();
    const float shift = wantMin - MinOf(m_contentBounds, axis);
    // Asking for the position the content already has returns here, and a glide in progress goes
    // on.
    if (shift == 0) return;
    Along(position, axis) += shift;
    // Set directly and not through SetContentAnchoredPosition, so it also works on an axis that is
    // switched off for the user.
    c->SetAnchoredPosition(position);
    Along(m_velocity, axis) = 0;
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&)
{
    m_velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data)
{
    RectTransform* view = ViewRect();
    if (!IsActiveAndEnabled() || !view || !content) return;
    UpdateBounds();
    // Drags are measured from these two start values and not from event to event, so the content
    // meets the pointer again after being held back at an edge.
    m_pointerStartLocal = view->ScreenToLocal(data.position);
    m_contentStartPosition = content->GetAnchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data)
{
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (!m_dragging || !IsActiveAndEnabled() || !view || !c) return;
    UpdateBounds();
    const Vector2 pointerDelta = view->ScreenToLocal(data.position) - m_pointerStartLocal;
    Vector2 position = m_contentStartPosition + pointerDelta;
    // The bounds describe the content where it is now, so the offset is asked for the difference
    // from there, not from the start of the drag.
    const Vector2 offset = CalculateOffset(position - c->GetAnchoredPosition());
    // Puts the edge exactly on the view's edge; the elastic kind then gives part of the pull back.
    // Pulled 100 past the left edge of a view 200 wide, the offset is −100 and the content ends up
    // about 43 inside.
    position += offset;
    if (movementType == MovementType::Elastic)
    {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, m_viewBounds.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, m_viewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&)
{
    // The velocity is kept, and LateUpdate carries the content on from here.
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData&, float delta)
{
    RectTransform* c = content.Get();
    if (!IsActiveAndEnabled() || !c || !std::isfinite(delta)) return;
    LayoutRebuilder::RebuildDirty();
    UpdateBounds();
    // Turning the wheel away from the player shows what is above (or, sideways only, what is left).
    Vector2 step{0, -delta};
    // For a delta of 1 the step is (0, −1), which lowers the content; a view that scrolls only
    // sideways gets (1, 0) instead. If both axes are on, the wheel moves the vertical one.
    if (horizontal && !vertical)
    {
        step.x = -step.y;
        step.y = 0;
    }
    // Lasts until the end of the next LateUpdate and makes the spring there three times slower, so
    // that it does not fight the wheel as hard.
    m_scrolling = true;
    Vector2 position = c->GetAnchoredPosition() + step * scrollSensitivity;
    // The elastic kind may be turned past the edge here and is brought back by the spring in
    // LateUpdate.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - c->GetAnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate()
{
    RectTransform* c = content.Get();
    if (!c) return;
    AttachScrollbars();
    LayoutRebuilder::RebuildDirty();
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (dt > 0)
    {
        // During a drag the pointer decides the position, so spring and glide wait until it ends.
        if (!m_dragging && (offset != Vector2{} || m_velocity != Vector2{}))
        {
            Vector2 position = c->GetAnchoredPosition();
            for (int axis = 0; axis < 2; ++axis)
            {
                float& v = Along(m_velocity, axis);
                if (movementType == MovementType::Elastic && Along(offset, axis) != 0)
                {
                    const float from = Along(c->GetAnchoredPosition(), axis);
                    const float smooth = m_scrolling ? elasticity * 3 : elasticity;
                    // The target is the present position plus the offset, which is where the edge
                    // meets the view again.
                    Along(position, axis) = SmoothDamp(from, from + Along(offset, axis), v, smooth, dt);
                    if (std::fabs(v) < 1) v = 0;
                }
                else if (inertia)
                {
                    // The rate is the share of speed left after one second, whatever the frame
                    // rate: with 0.25, half the speed is left after half a second.
                    v *= std::pow(decelerationRate, dt);
                    // Speeds below 1 unit per second count as rest; otherwise the decay would go
                    // on for a long time and keep this block running.
                    if (std::fabs(v) < 1) v = 0;
                    Along(position, axis) += v * dt;
                }
                else
                    v = 0;
            }
            if (movementType == MovementType::Clamped)
            {
                offset = CalculateOffset(position - c->GetAnchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (m_dragging && inertia)
        {
            // The speed of the drag comes from the movement since the last recorded position.
            // Blending by dt · 10 takes in a fifth of it in a frame of 0.02 s, so a single jerky
            // frame does not set the glide alone.
            const Vector2 now = (c->GetAnchoredPosition() - m_prevPosition) / dt;
            m_velocity = Vector2::Lerp(m_velocity, now, dt * 10);
        }
    }
    const Vector2 position = c->GetAnchoredPosition();
    if (!m_hasPrev || m_viewBounds != m_prevViewBounds || m_contentBounds != m_prevContentBounds ||
        position != m_prevPosition)
    {
        UpdateScrollbars(offset);
        // The first pass only records the state and sets the scrollbars; listeners hear about
        // changes from then on.
        const bool first = !m_hasPrev;
        m_prevViewBounds = m_viewBounds;
        m_prevContentBounds = m_contentBounds;
        m_prevPosition = position;
        m_hasPrev = true;
        // Called after the new state is stored, so a move made by a listener differs from it and
        // is noticed in the next frame.
        if (!first) onValueChanged.Invoke(GetNormalizedPosition());
    }
    m_scrolling = false;
}

void ScrollRect::UpdateScrollbars(Vector2 offset)
{
    if (Scrollbar* h = horizontalScrollbar.Get())
    {
        // The handle shrinks while the content is pulled past an edge: a view of 200 over content
        // of 500 gives 0.4, and with 50 of overshoot 0.3.
        h->SetSize(m_contentBounds.width > 0
                       ? Mathf::Clamp01((m_viewBounds.width - std::fabs(offset.x)) / m_contentBounds.width)
                       : 1.0f);
        // With a notification the value would come back through our own listener into
        // SetNormalizedPositionAxis, which can clear the velocity and stop the glide.
        h->SetValueWithoutNotify(GetHorizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar.Get())
    {
        v->SetSize(m_contentBounds.height > 0
                       ? Mathf::Clamp01((m_viewBounds.height - std::fabs(offset.y)) / m_contentBounds.height)
                       : 1.0f);
        v->SetValueWithoutNotify(GetVerticalNormalizedPosition());
    }
}

void ScrollRect::AttachScrollbars()
{
    // Scrollbars may be assigned or swapped at any time; the listener follows the current one.
    if (m_attachedH.Get() != horizontalScrollbar.Get())
    {
        // The old listener goes first, because m_listenerH holds just one handle and is
        // overwritten below.
        if (Scrollbar* old = m_attachedH.Get()) old->onValueChanged.RemoveListener(m_listenerH);
        m_attachedH = horizontalScrollbar;
        if (Scrollbar* h = m_attachedH.Get())
            m_listenerH = h->onValueChanged.AddListener([this](float v) { SetNormalizedPositionAxis(v, 0); });
    }
    if (m_attachedV.Get() != verticalScrollbar.Get())
    {
        if (Scrollbar* old = m_attachedV.Get()) old->onValueChanged.RemoveListener(m_listenerV);
        m_attachedV = verticalScrollbar;
        if (Scrollbar* v = m_attachedV.Get())
            m_listenerV =
                v->onValueChanged.AddListener([this](float val) { SetNormalizedPositionAxis(val, 1); });
    }
}

void ScrollRect::DetachScrollbars()
{
    // The listeners capture this object, so they are taken off the bars they were added to, even
    // if the public fields now name others.
    if (Scrollbar* h = m_attachedH.Get()) h->onValueChanged.RemoveListener(m_listenerH);
    if (Scrollbar* v = m_attachedV.Get()) v->onValueChanged.RemoveListener(m_listenerV);
    // Cleared so that the next AttachScrollbars sees a difference and adds the listeners again.
    m_attachedH = nullptr;
    m_attachedV = nullptr;
}

} // namespace engine::ui
