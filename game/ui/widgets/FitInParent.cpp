/*
 * Measures the parent's rect on waking and in each late update, and writes one uniform scale when
 * it differs.
 */
#include "game/ui/widgets/FitInParent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/RectTransform.h"

namespace Quindle
{

float FitInParent::ScaleToFit(engine::Vector2 area, engine::Vector2 design)
{
    if (design.x <= 0 || design.y <= 0) return 1;
    // The tighter axis decides: an area 1920 by 1080 for a 1080 by 1920 design gives min(1.78,
    // 0.5625) = 0.5625.
    return std::clamp(std::min(area.x / design.x, area.y / design.y), 0.1f, 1.0f);
}

void FitInParent::Apply()
{
    const engine::Transform* parent = GetTransform().GetParent();
    const auto* area = parent ? engine::ui::AsRectTransform(*parent) : nullptr;
    if (!area) return;
    const float scale = ScaleToFit(area->GetSize(), designSize);
    if (GetTransform().GetLocalScale() != engine::Vector3{scale, scale, 1})
        GetTransform().SetLocalScale({scale, scale, 1});
}

} // namespace Quindle
