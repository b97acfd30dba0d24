// Chooses width or height matching from the safe area's shape and makes room for the top safe-area margin.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Quindle
{

class CanvasScalerAdjust : public engine::Component
{
public:
    engine::Ref<engine::ui::CanvasScaler> canvasScaler; // the scaler on the same object when left empty
    engine::Ref<engine::ui::RectTransform> root;        // optional: holds the canvas's content
    int defaultWidth = 1080;
    int defaultHeight = 2160;
    bool enableScreenMarginTop = false;

protected:
    void Awake() override;
    void Start() override;
};

// Moves (or grows) one rectangle so that it clears the top safe-area margin.
class AdjustTopMargin : public engine::Component
{
public:
    // Grows the rectangle up into the unsafe strip (a background that should fill it) instead of moving
    // its top edge below it.
    bool includeMarginTop = false;

protected:
    void Start() override;
};

} // namespace Quindle
