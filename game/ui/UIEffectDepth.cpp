// Sorting of effect renderers around the form canvas.
#include "game/ui/UIEffectDepth.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/ui/UIDepth.h"

namespace Quindle
{

namespace
{
// Reorders the renderers of an effect, either packed around a canvas order (UIEffectDepth) or
// shifted by a fixed amount (EffectDepth). Both gather their renderers through the helper here and
// remember the order each one had when first sorted, so repeated sorts start from the same
// numbers. A renderer that is inactive while the list is gathered stays out of it.
std::vector<engine::Ref<engine::Renderer2D>> ActiveRenderersBelow(engine::GameObject& go)
{
    std::vector<engine::Ref<engine::Renderer2D>> out;
    for (engine::Renderer2D* r : go.GetComponentsInChildren<engine::Renderer2D>())
        if (r->IsActiveAndEnabled()) out.emplace_back(r);
    return out;
}
} // namespace

void UIEffectDepth::Refresh()
{
    renderers = ActiveRenderersBelow(GetGameObject());
    if (const engine::ui::Canvas* parent = UIDepth::NearestParentCanvas(*this))
        baseDepth = parent->sortingOrder;
    AutoSorting();
}

void UIEffectDepth::AutoSorting()
{
    // Destroyed renderers go first, as the loops below dereference every entry unchecked.
    std::erase_if(renderers, [](const engine::Ref<engine::Renderer2D>& r) { return !r; });
    for (auto& r : renderers)
    {
        // An existing entry is left alone by emplace, so an order written by an earlier run never
        // replaces the authored one.
        const auto authored = m_authoredOrders.emplace(r->GetInstanceID(), r->sortingOrder).first->second;
        r->sortingOrder = authored - m_ManualDepth;
    }
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const auto& a, const auto& b) { return a->sortingOrder < b->sortingOrder; });
    std::map<int, std::vector<engine::Renderer2D*>> groups;
    for (auto& r : renderers)
        groups[r->sortingOrder].push_back(r.Get());
    int below = static_cast<int>(
        std::count_if(groups.begin(), groups.end(), [](const auto& g) { return g.first < 0; }));
    int above = 1;
    for (auto& [order, members] : groups)
    {
        // With base 100 and orders -5, -2, 0 and 3, below starts at 2 and the targets are 98, 99,
        // 101 and 102; 100 itself is left to the canvas.
        const int target = order < 0 ? baseDepth - below-- : baseDepth + above++;
        for (engine::Renderer2D* r : members)
            r->sortingOrder = target;
    }
}

void UIEffectDepth::ManualDepth(int manualDepth)
{
    m_ManualDepth = manualDepth;
    AutoSorting();
}

void EffectDepth::Start()
{
    renderers = ActiveRenderersBelow(GetGameObject());
    AutoSorting();
}

void EffectDepth::AutoSorting()
{
    for (auto& r : renderers)
        if (r)
        {
            const int authored = m_authoredOrders.emplace(r->GetInstanceID(), r->sortingOrder).first->second;
            // Added here, where UIEffectDepth subtracts: authored 3 and depth 10 give 13.
            r->sortingOrder = authored + m_ManualDepth;
        }
}

void EffectDepth::ManualDepth(int manualDepth)
{
    m_ManualDepth = manualDepth;
    AutoSorting();
}

} // namespace Quindle
