// Following a world object on the screen.
#include "game/ui/widgets/BaseHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/core/TransformUtility.h"

namespace Quindle
{

// Keeps a pooled element over a point in the world: OnInit stores the element's own rect,
// SetTarget stores the target and the parent, and RefreshPos projects the target's point into that
// parent.
void BaseHud::OnInit(PrefabPoolManager& ppm)
{
    ActivatablePoolPrefabBase::OnInit(ppm);
    m_RectTrans = &engine::ui::RectOf(GetGameObject());
}

void BaseHud::SetTarget(engine::Transform& unit, engine::ui::RectTransform& parent, engine::Vector3 offset)
{
    m_target = &unit;
    m_ParentTrans = &parent;
    m_offset = offset;
    // Only the parent and scale change here; the element reaches its target at the next
    // RefreshPos.
    GetTransform().SetParent(&parent.GetTransform(), false);
    GetTransform().SetLocalScale({1, 1, 1});
}

void BaseHud::RefreshPos()
{
    engine::Transform* target = m_target.Get();
    engine::ui::RectTransform* parent = m_ParentTrans.Get();
    engine::ui::RectTransform* self = m_RectTrans.Get();
    // With a reference gone, the element stays where it last was.
    if (!target || !parent || !self) return;
    const engine::Vector2 screen = TransformUtility::WorldToScreenPoint(target->GetPosition() + m_offset);
    engine::Vector2 local;
    // A failed conversion also keeps the last position.
    if (TransformUtility::ScreenPointToLocalPointInRectangle(*parent, screen, local))
        self->SetAnchoredPosition(local);
}

} // namespace Quindle
