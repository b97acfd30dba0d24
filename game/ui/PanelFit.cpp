#include "game/ui/PanelFit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/RectTransform.h"

namespace Quindle
{

namespace
{
// How far the panel and its children reach from the panel's pivot, at the scale of 1: left and down as
// negative numbers. The children are measured at their laid-out size, whatever their own scale is doing (a
// close button pops in from nothing).
engine::Rect Reach(const engine::ui::RectTransform& panel)
{
    engine::Rect r = panel.GetRect();
    float left = r.xMin(), right = r.xMax(), bottom = r.yMin(), top = r.yMax();
    for (int i = 0; i < panel.GetChildCount(); ++i)
    {
        const engine::Transform* child = panel.GetChild(i);
        const auto* rect = engine::ui::AsRectTransform(*child);
        if (!rect || !child->GetGameObject().ActiveSelf()) continue;
        const engine::Rect box = rect->GetRect();
        const engine::Vector3 at = child->GetLocalPosition();
        left = std::min(left, at.x + box.xMin());
        right = std::max(right, at.x + box.xMax());
        bottom = std::min(bottom, at.y + box.yMin());
        top = std::max(top, at.y + box.yMax());
    }
    return {left, bottom, right - left, top - bottom};
}
} // namespace

float PanelFit::Scale() const
{
    const auto* panel = engine::ui::AsRectTransform(GetTransform());
    const engine::Transform* parent = GetTransform().GetParent();
    const auto* area = parent ? engine::ui::AsRectTransform(*parent) : nullptr;
    if (!panel || !area) return 1;
    const engine::Rect reach = Reach(*panel);
    const engine::Rect room = area->GetRect();
    const engine::Vector3 at = GetTransform().GetLocalPosition();
    float scale = 1;
    // Each side apart: the room on that side over how far the panel reaches there.
    const auto side = [&scale](float roomLeft, float reaches)
    {
        if (reaches > 0) scale = std::min(scale, std::max(roomLeft, 0.0f) / reaches);
    };
    side(room.xMax() - Margin - at.x, reach.xMax());
    side(at.x - room.xMin() - Margin, -reach.xMin());
    side(room.yMax() - Margin - at.y, reach.yMax());
    side(at.y - room.yMin() - Margin, -reach.yMin());
    return std::clamp(scale, 0.1f, 1.0f);
}

float PanelFit::Fit(engine::Transform& panel)
{
    auto* fit = panel.GetGameObject().GetComponent<PanelFit>();
    if (!fit) return 1;
    fit->m_fitted = fit->Scale();
    return fit->m_fitted;
}

void PanelFit::LateUpdate()
{
    engine::Transform& t = GetTransform();
    if (std::abs(t.GetLocalScale().x - m_fitted) > 1e-4f) return;
    const float scale = Scale();
    if (std::abs(scale - m_fitted) <= 1e-4f) return;
    m_fitted = scale;
    t.SetLocalScale({scale, scale, scale});
}

} // namespace Quindle
