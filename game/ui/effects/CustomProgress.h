// A progress bar whose fill is widened in proportion to current / maximum, with an optional "current/max"
// label.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quindle
{

class CustomProgress : public engine::Component
{
public:
    engine::Ref<engine::ui::RectTransform> progressRectTransform;
    engine::Ref<engine::ui::Text> progressText;
    bool flipText = false;
    float maxLength = 0;
    int maxValue = 0;

    void SetMax(int max) { maxValue = max; }
    // Below 0 the bar is empty, above the maximum full; 0 of a maximum of 0 shows an empty bar.
    void SetCurrent(int current);
    void SetCurrent(float current);
    // A fraction outside 0..1 changes nothing.
    void SetProgress(float progress);
    static float Fraction(float current, int maxValue);
};

} // namespace Quindle
