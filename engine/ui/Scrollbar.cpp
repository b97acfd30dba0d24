// Scrollbar value, handle box, dragging the handle and paging by taps on the track.
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui
{

namespace
{
// Keeps a raw value and a handle size, both in 0..1, and turns them into the handle's anchors
// inside its parent, the track. Taps and drags are converted back to a value in the track's space
// and go through Set, which clamps, redraws and notifies. OnPointerDown has to come before OnDrag,
// since it records whether and where the handle was taken.
float& Along(Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}
float Along(const Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}
} // namespace

void Scrollbar::OnEnable()
{
    Selectable::OnEnable();
    UpdateVisuals();
}

// m_value stays unrounded and is snapped here on reading: with 5 steps, 0.6 becomes round(2.4) / 4
// = 0.5.
float Scrollbar::GetValue() const
{
    if (m_steps > 1)
        return std::round(m_value * static_cast<float>(m_steps - 1)) / static_cast<float>(m_steps - 1);
    return m_value;
}

void Scrollbar::Set(float v, bool notify)
{
    if (!std::isfinite(v)) return;
    const float before = GetValue();
    m_value = Mathf::Clamp01(v);
    // Snapped values are compared, so a move within one step stores the raw value but neither
    // redraws nor notifies.
    if (GetValue() == before) return;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(GetValue());
}

void Scrollbar::SetSize(float size)
{
    if (!std::isfinite(size)) return;
    m_size = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps)
{
    m_steps = std::clamp(steps, 0, 11);
    Set(m_value, true);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals()
{
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const int axis = Axis();
    // The handle covers m_size of the track, so its near edge has only the rest to travel: value
    // 0.25 and size 0.2 give 0.2, hence anchors 0.2..0.4, or 0.6..0.8 when reversed.
    const float movement = GetValue() * (1 - m_size);
    Vector2 amin = handle->GetAnchorMin(), amax = handle->GetAnchorMax();
    if (Reversed())
    {
        Along(amin, axis) = 1 - movement - m_size;
        Along(amax, axis) = 1 - movement;
    }
    else
    {
        Along(amin, axis) = movement;
        Along(amax, axis) = movement + m_size;
    }
    if (amin != handle->GetAnchorMin() || amax != handle->GetAnchorMax()) handle->SetAnchors(amin, amax);
}

void Scrollbar::OnPointerDown(PointerEventData& data)
{
    Selectable::OnPointerDown(data);
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    RectTransform* handle = handleRect.Get();
    m_dragHandle = handle && handle->ContainsScreenPoint(data.position);
    if (m_dragHandle)
    {
        m_offset = handle->ScreenToLocal(data.position) - handle->GetRect().center();
        return;
    }
    // A tap on the track moves one page (a handle's length) towards the finger.
    auto* track = handle ? dynamic_cast<RectTransform*>(handle->GetParent()) : nullptr;
    if (!track) return;
    const int axis = Axis();
    const Vector2 local = track->ScreenToLocal(data.position);
    const Vector2 handleCentre =
        track->InverseTransformPoint(handle->TransformPoint(handle->GetRect().center()));
    // A handle of size 0 would page by nothing, so a tenth is used instead.
    float step = m_size > 0 ? m_size : 0.1f;
    // Reversed bars flip the comparison: a tap to the right of a RightToLeft handle lowers the
    // value.
    const bool towardsEnd = (Along(local, axis) > Along(handleCentre, axis)) != Reversed();
    Set(GetValue() + (towardsEnd ? step : -step), true);
}

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& data)
{
    if (!IsActiveAndEnabled() || !IsInteractable() || !m_dragHandle) return;
    UpdateDrag(data);
}

void Scrollbar::UpdateDrag(const PointerEventData& data)
{
    RectTransform* handle = handleRect.Get();
    auto* track = handle ? dynamic_cast<RectTransform*>(handle->GetParent()) : nullptr;
    if (!track) return;
    const int axis = Axis();
    const Rect r = track->GetRect();
    const float remaining = Along(r.size(), axis) * (1 - m_size);
    // A handle as long as the track has nowhere to go, and the division below would be by zero.
    if (remaining <= 0) return;
    const Vector2 local = track->ScreenToLocal(data.position) - r.position() - m_offset;
    // The handle's centre travels from half a handle in to half a handle before the end.
    const float handleLength = Along(r.size(), axis) * m_size;
    // On a track of 200 with size 0.2 the handle is 40 long and 160 remain, so a centre at 100
    // gives (100 - 20) / 160 = 0.5.
    const float t = Mathf::Clamp01((Along(local, axis) - handleLength * 0.5f) / remaining);
    Set(Reversed() ? 1 - t : t, true);
}

} // namespace engine::ui
