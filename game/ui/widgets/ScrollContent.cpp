// Drag reports of a scroll view's content.
#include "game/ui/widgets/ScrollContent.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/CUtilityMono.h"

namespace Quindle
{

engine::ui::ScrollRect* ScrollContent::Scroller() const
{
    // Looked up anew for each event, so the content may be moved under another scroll view without
    // any cached pointer going stale.
    return Quindle::CUtility::Mono::GetParentFirstComponent<engine::ui::ScrollRect>(&GetGameObject());
}

void ScrollContent::OnInitializePotentialDrag(engine::ui::PointerEventData& data)
{
    if (engine::ui::ScrollRect* s = Scroller()) s->OnInitializePotentialDrag(data);
}

void ScrollContent::OnBeginDrag(engine::ui::PointerEventData& data)
{
    if (engine::ui::ScrollRect* s = Scroller()) s->OnBeginDrag(data);
    // Both directions start empty, or a short drag would report the swipe of the one before it.
    verticalDirection = SwipeDirection::None;
    horizontalDirection = SwipeDirection::None;
    if (beginDragAction) beginDragAction();
}

void ScrollContent::OnDrag(engine::ui::PointerEventData& data)
{
    if (engine::ui::ScrollRect* s = Scroller()) s->OnDrag(data);
    char line[64];
    std::snprintf(line, sizeof line, "delta = (%.1f, %.1f)", data.delta.x, data.delta.y);
    engine::Log::Debug(line);
    // Screen y grows upward: a finger moving up records Down, as the content it drags moves down the list.
    if (data.delta.y >= dragThreshold)
        verticalDirection = SwipeDirection::Down;
    else if (data.delta.y <= -dragThreshold)
        verticalDirection = SwipeDirection::Up;
    // The axes are judged apart, so one event can set both. A movement under the threshold changes
    // nothing: deltas of 8 and then 2 still end as Right.
    if (data.delta.x >= dragThreshold)
        horizontalDirection = SwipeDirection::Right;
    else if (data.delta.x <= -dragThreshold)
        horizontalDirection = SwipeDirection::Left;
}

void ScrollContent::OnEndDrag(engine::ui::PointerEventData& data)
{
    if (engine::ui::ScrollRect* s = Scroller()) s->OnEndDrag(data);
    // The scroll view has already handled the end of the drag when the owner hears of it, so the
    // owner's action can move the content last.
    if (endDragAction) endDragAction(verticalDirection, horizontalDirection);
}

} // namespace Quindle
