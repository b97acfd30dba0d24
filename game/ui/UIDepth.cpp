// Sorting order of nested canvases and renderers relative to their canvas.
#include "game/ui/UIDepth.h"

#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/core/CUtilityMono.h"

namespace Quindle
{

// Gives a nested canvas or a set of renderers an order counted from the nearest canvas above; the
// sum is taken on start, on a changed offset and on each direct Refresh.
engine::ui::Canvas* UIDepth::NearestParentCanvas(const engine::Component& component)
{
    return CUtility::Mono::GetParentFirstComponent<engine::ui::Canvas>(&component.GetGameObject());
}

void UIDepth::SetSortingOrderId(int value)
{
    if (value == sortingOrder) return;
    sortingOrder = value;
    Refresh();
}

void UIDepth::Refresh()
{
    int order = sortingOrder;
    // With a parent at 100 and an offset of 5 the result is 105; a later change to the parent's
    // order shows only after another Refresh.
    if (const engine::ui::Canvas* parent = NearestParentCanvas(*this))
        order = parent->sortingOrder + sortingOrder;
    if (isUI)
    {
        auto& canvas = GetGameObject().GetOrAddComponent<engine::ui::Canvas>();
        canvas.overrideSorting = true;
        canvas.sortingOrder = order;
    }
    else
    {
        for (engine::Renderer2D* r : GetGameObject().GetComponentsInChildren<engine::Renderer2D>())
            if (r->IsActiveAndEnabled()) r->sortingOrder = order;
    }
    m_refreshed = true;
}

} // namespace Quindle
