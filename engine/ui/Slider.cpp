// Slider value arithmetic, the fill and handle boxes, and values from the pointer.
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui
{

namespace
{
// Holds a value between two bounds and maps it to and from a 0..1 fraction that places the fill
// and the handle by their anchors. Pointer input becomes a fraction of the track's length, then a
// value, and passes through Set, where it is clamped, stored, drawn and reported. OnPointerDown
// sets the grab offset that later drags subtract, so it has to run before OnDrag.
float& Along(Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}
float Along(const Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}
} // namespace

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // Brings a value that was never checked against the bounds into range without telling
    // listeners.
    Set(m_value, false);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d)
{
    m_direction = d;
    UpdateVisuals();
}

void Slider::SetMinValue(float v)
{
    m_minValue = v;
    Set(m_value, true);
    // Needed even when the value stays, because its fraction moves: 5 in 0..10 sits at 0.5, but
    // with the minimum at 4 it sits at 1/6.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v)
{
    m_maxValue = v;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole)
{
    m_wholeNumbers = whole;
    Set(m_value, true);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const
{
    // NaN and infinities become the minimum, so they never reach the anchors through the value.
    if (!std::isfinite(v)) v = m_minValue;
    // The bounds may be given in falling order, but std::clamp requires the lower one first.
    const float lo = std::min(m_minValue, m_maxValue), hi = std::max(m_minValue, m_maxValue);
    v = std::clamp(v, lo, hi);
    if (m_wholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify)
{
    v = ClampValue(v);
    if (v == m_value) return;
    m_value = v;
    // Drawn before notifying, so listeners find the fill and handle already in place.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(m_value);
}

float Slider::GetNormalizedValue() const
{
    // An empty range has no meaningful fraction; it counts as the start.
    if (Mathf::Approximately(m_minValue, m_maxValue)) return 0;
    return Mathf::InverseLerp(m_minValue, m_maxValue, m_value);
}

void Slider::SetNormalizedValue(float v)
{
    // With bounds 10 and 20, 0.25 gives 12.5, which whole numbers round to 13.
    SetValue(Mathf::Lerp(m_minValue, m_maxValue, v));
}

void Slider::UpdateVisuals()
{
    const int axis = Axis();
    const float n = GetNormalizedValue();
    if (RectTransform* fill = fillRect.Get())
    {
        Vector2 amin = fill->GetAnchorMin(), amax = fill->GetAnchorMax();
        auto* image = fill->GetGameObject().GetComponent<Image>();
        if (image && image->type == Image::Type::Filled)
        {
            // A filled image shows the value itself, over its whole box.
            image->fillAmount = n;
            Along(amin, axis) = 0;
            Along(amax, axis) = 1;
        }
        else if (Reversed())
        {
            // The fill hangs on the far edge here: a fraction of 0.3 covers 0.7..1.
            Along(amin, axis) = 1 - n;
            Along(amax, axis) = 1;
        }
        else
        {
            Along(amin, axis) = 0;
            Along(amax, axis) = n;
        }
        if (amin != fill->GetAnchorMin() || amax != fill->GetAnchorMax()) fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = handleRect.Get())
    {
        Vector2 amin = handle->GetAnchorMin(), amax = handle->GetAnchorMax();
        // Both anchors share one point, so the handle keeps its own length along the axis and only
        // its place follows the value.
        Along(amin, axis) = Along(amax, axis) = Reversed() ? 1 - n : n;
        if (amin != handle->GetAnchorMin() || amax != handle->GetAnchorMax()) handle->SetAnchors(amin, amax);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& data)
{
    data.useDragThreshold = false;
}

void Slider::OnPointerDown(PointerEventData& data)
{
    Selectable::OnPointerDown(data);
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // Clears the last grab, or a tap beside the handle would land off by the old offset.
    m_offset = {};
    // Taking the handle keeps it under the finger; a tap beside it jumps there.
    if (RectTransform* handle = handleRect.Get(); handle && handle->ContainsScreenPoint(data.position))
    {
        const Vector2 local = handle->ScreenToLocal(data.position);
        m_offset = local - handle->GetRect().center();
        // Taking the handle leaves the value alone until the finger moves.
        return;
    }
    UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data)
{
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(data);
}

void Slider::UpdateDrag(const PointerEventData& data)
{
    // The track is the handle's parent box, or else the fill's.
    RectTransform* track = nullptr;
    if (RectTransform* h = handleRect.Get()) track = dynamic_cast<RectTransform*>(h->GetParent());
    if (!track)
        if (RectTransform* f = fillRect.Get()) track = dynamic_cast<RectTransform*>(f->GetParent());
    // With neither a handle nor a fill to give a track, the slider's own box serves.
    if (!track) track = dynamic_cast<RectTransform*>(&GetTransform());
    if (!track) return;
    const int axis = Axis();
    const Rect r = track->GetRect();
    const float length = Along(r.size(), axis);
    if (length <= 0) return;
    Vector2 local = track->ScreenToLocal(data.position) - r.position() - m_offset;
    // The whole length counts, unlike a scrollbar's: 50 along a track of 200 gives 0.25, or 0.75
    // when reversed. Beyond the ends it stays at 0 or 1.
    const float t = Mathf::Clamp01(Along(local, axis) / length);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

} // namespace engine::ui
