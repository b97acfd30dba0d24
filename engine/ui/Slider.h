// A value between a minimum and a maximum, shown by a fill and a handle, set by tapping and dragging.
#pragma once

#include "engine/ui/Selectable.h"

namespace engine::ui
{

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler
{
public:
    enum class Direction
    {
        LeftToRight,
        RightToLeft,
        BottomToTop,
        TopToBottom,
    };

    // The fill grows from the start edge of its parent (or fills, when it is a filled image); the
    // handle slides along its parent.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    Direction GetDirection() const { return m_direction; }
    void SetDirection(Direction d);
    float GetMinValue() const { return m_minValue; }
    void SetMinValue(float v);
    float GetMaxValue() const { return m_maxValue; }
    void SetMaxValue(float v);
    bool GetWholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole);

    float GetValue() const { return m_value; }
    // Clamped to the range (and rounded for whole numbers); reports only real changes.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0 at the minimum, 1 at the maximum.
    float GetNormalizedValue() const;
    void SetNormalizedValue(float v);
    // Redraws the fill and handle from the value (after the fill or handle were swapped).
    void UpdateVisuals();

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    int Axis() const
    {
        return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1;
    }
    bool Reversed() const
    {
        return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    }
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateDrag(const PointerEventData& data);

    Direction m_direction = Direction::LeftToRight;
    float m_minValue = 0;
    float m_maxValue = 1;
    bool m_wholeNumbers = false;
    float m_value = 0;
    Vector2 m_offset; // where on the handle the finger took it, so the handle does not jump
};

} // namespace engine::ui
