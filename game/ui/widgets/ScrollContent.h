// The content of a scroll view that reports the start and the end of a drag, and hands the drag itself on
// to the scroll view above it.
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
    std::function<void()> beginDragAction;
    // Whether the drag ended moving fast to the left and to the right.
    std::function<void(bool fastLeft, bool fastRight)> endDragAction;
    // Pixels a second above which a drag's end counts as a fling.
    float fastSpeed = 1500;

    void OnInitializePotentialDrag(engine::ui::PointerEventData& data) override;
    void OnBeginDrag(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnEndDrag(engine::ui::PointerEventData& data) override;

private:
    engine::ui::ScrollRect* Scroller() const;
};

} // namespace Quindle
