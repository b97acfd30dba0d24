// Safe-area adjustments of canvases and rectangles.
#include "game/ui/CanvasScalerAdjust.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/ui/ScreenMarginHelper.h"

namespace Quindle
{

// Fits a canvas, or a single rectangle, to the safe area once, in Start. The top margin is asked
// for with the scaler's reference height and then used directly as an offset in canvas units.
void CanvasScalerAdjust::Awake()
{
    if (!canvasScaler) canvasScaler = GetComponent<engine::ui::CanvasScaler>();
}

void CanvasScalerAdjust::Start()
{
    engine::ui::CanvasScaler* scaler = canvasScaler.Get();
    if (!scaler) return;
    // Read before the reference height grows below, so the margin is not computed from a height
    // that already includes it.
    const float margin = ScreenMarginHelper::GetScreenMarginTop(scaler->referenceResolution.y);
    const engine::Vector4 safe = engine::Screen::SafeArea();
    const float safeRatio = safe.w > 0 ? safe.z / safe.w : 0;
    const float designRatio =
        defaultHeight > 0 ? static_cast<float>(defaultWidth) / static_cast<float>(defaultHeight) : 0;
    // With the default 1080 x 2160 the design ratio is 0.5: a safe area of 1080 x 1920 (0.5625)
    // matches height, one of 1080 x 2400 (0.45) matches width. Equal ratios match width.
    scaler->matchWidthOrHeight = safeRatio > designRatio ? 1.0f : 0.0f;
    if (enableScreenMarginTop)
        scaler->referenceResolution = {static_cast<float>(defaultWidth),
                                       static_cast<float>(defaultHeight) + margin};
    if (engine::ui::RectTransform* content = root.Get()) content->SetOffsetMax({0, -margin});
    scaler->Apply();
}

void AdjustTopMargin::Start()
{
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(&GetTransform());
    const engine::ui::CanvasScaler* scaler = GetComponentInParent<engine::ui::CanvasScaler>();
    if (!rect || !scaler) return;
    const float margin = ScreenMarginHelper::GetScreenMarginTop(scaler->referenceResolution.y);
    if (!includeMarginTop)
    {
        rect->SetOffsetMax({0, -margin});
        return;
    }
    engine::Vector2 position = rect->GetAnchoredPosition();
    // Raising the pivot by its share of the growth keeps the bottom edge in place: with pivot 0.5
    // and margin 60 the centre rises 30, the height grows 60, and the top edge alone moves, by 60.
    position.y += margin * rect->GetPivot().y;
    rect->SetAnchoredPosition(position);
    engine::Vector2 size = rect->GetSizeDelta();
    size.y += margin;
    rect->SetSizeDelta(size);
}

} // namespace Quindle
