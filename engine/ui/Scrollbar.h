// A bar whose handle shows and sets a position (0..1) and the visible share of a scroll view.
#pragma once

#include "engine/ui/Selectable.h"

namespace engine::ui
{

class RectTransform;

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler
{
public:
    enum class Direction
    {
        LeftToRight,
        RightToLeft,
        BottomToTop,
        TopToBottom,
    };

    // Slides inside its parent, which is the track.
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    UIEvent<float> onValueChanged;

    float GetValue() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The handle's share of the track, 0..1.
    float GetSize() const { return m_size; }
    void SetSize(float size);
    // 0 moves freely; otherwise the value snaps to that many evenly spaced steps.
    int GetNumberOfSteps() const { return m_steps; }
    void SetNumberOfSteps(int steps);
    void UpdateVisuals();

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }

protected:
    void OnEnable() override;

private:
    int Axis() const
    {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    }
    bool Reversed() const
    {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }
    void Set(float v, bool notify);
    void UpdateDrag(const PointerEventData& data);

    float m_value = 0;
    float m_size = 0.2f;
    int m_steps = 0;
    Vector2 m_offset;
    bool m_dragHandle = false;
};

} // namespace engine::ui
