// Group canvases and their order.
#include "game/ui/UGuiGroupHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/BannerClearance.h"

namespace Quindle
{

void UGuiGroupHelper::Awake()
{
    m_CachedCanvas = &GetGameObject().GetOrAddComponent<engine::ui::Canvas>();
    // The forms lay out inside the group from the first frame on.
    Stretch();
}

void UGuiGroupHelper::Start()
{
    if (engine::ui::Canvas* canvas = m_CachedCanvas.Get())
    {
        canvas->overrideSorting = true;
        canvas->sortingOrder = DepthFactor * m_Depth;
    }
    Stretch();
}

void UGuiGroupHelper::SetDepth(int depth)
{
    m_Depth = depth;
    if (engine::ui::Canvas* canvas = m_CachedCanvas.Get())
    {
        canvas->overrideSorting = true;
        canvas->sortingOrder = DepthFactor * depth;
    }
}

void UGuiGroupHelper::Stretch()
{
    // A group that keeps clear of the banner is laid out by that rule.
    if (GetComponent<KeepClearOfBanner>()) return;
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&GetTransform()))
    {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({0, 0});
    }
}

} // namespace Quindle
