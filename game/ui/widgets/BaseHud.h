// The base of pooled screen elements that follow a world object: a label or a marker over a unit.
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/resources/PoolPrefabBase.h"

namespace engine
{
class Transform;
namespace ui
{
class RectTransform;
}
} // namespace engine

namespace Quindle
{

class BaseHud : public ActivatablePoolPrefabBase
{
public:
    engine::Ref<engine::Transform> m_target;
    engine::Vector3 m_offset;
    engine::Ref<engine::ui::RectTransform> m_RectTrans;
    engine::Ref<engine::ui::RectTransform> m_ParentTrans;

    // Follows `unit` (at `offset` from it) inside `parent`, at scale 1.
    void SetTarget(engine::Transform& unit, engine::ui::RectTransform& parent, engine::Vector3 offset = {});
    // Puts itself over the target's point on the screen; the element decides when (usually each frame).
    void RefreshPos();

    void OnInit(PrefabPoolManager& ppm) override;
};

} // namespace Quindle
