// Drag reports of a scroll view's content.
#include "game/ui/widgets/ScrollContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/ScrollRect.h"

namespace Quindle
{

engine::ui::ScrollRect* ScrollContent::Scroller() const
{
    engine::Transform* parent = GetTransform().GetParent();
    return parent ? parent->GetGameObject().GetComponentInParent<engine::ui::ScrollRect>() : nullptr;
}

void ScrollContent::OnInitializePotentialDrag(engine::ui::PointerEventData& data)
{
    if (engine::ui::ScrollRect* s = Scroller()) s->OnInitializePotentialDrag(data);
}

void ScrollContent::OnBeginDrag(engine::ui::PointerEventData& data)
{
    if (engine::ui::ScrollRect* s = Scroller()) s->OnBeginDrag(data);
    if (beginDragAction) beginDragAction();
}

void ScrollContent::OnDrag(engine::ui::PointerEventData& data)
{
    if (engine::ui::ScrollRect* s = Scroller()) s->OnDrag(data);
}

void ScrollContent::OnEndDrag(engine::ui::PointerEventData& data)
{
    if (engine::ui::ScrollRect* s = Scroller()) s->OnEndDrag(data);
    const float dt = engine::Time::UnscaledDeltaTime();
    const float speed = dt > 0 ? data.delta.x / dt : 0;
    if (endDragAction) endDragAction(speed<-fastSpeed, speed> fastSpeed);
}

} // namespace Quindle
