// The content of a scroll view that tells its owner, at the end of a drag, in which vertical and which
// horizontal direction the finger last moved quickly enough, and hands the drag itself on to the scroll view
// above it.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui
{
class ScrollRect;
}

namespace Quindle
{

class ScrollContent : public engine::Component,
                      public engine::ui::IInitializePotentialDragHandler,
                      public engine::ui::IBeginDragHandler,
                      public engine::ui::IDragHandler,
                      public engine::ui::IEndDragHandler
{
public:
    enum class SwipeDirection
    {
        None = 0,
        Up = 1,
        Down = 2,
        Left = 3,
        Right = 4,
    };

    // The smallest movement of one drag event, in screen pixels, that sets a direction.
    static constexpr float dragThreshold = 5.0f;

    std::function<void()> beginDragAction;
    std::function<void(SwipeDirection vertical, SwipeDirection horizontal)> endDragAction;

    SwipeDirection verticalDirection = SwipeDirection::None;
    SwipeDirection horizontalDirection = SwipeDirection::None;

    void OnInitializePotentialDrag(engine::ui::PointerEventData& data) override;
    void OnBeginDrag(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnEndDrag(engine::ui::PointerEventData& data) override;

private:
    engine::ui::ScrollRect* Scroller() const;
};

} // namespace Quindle
