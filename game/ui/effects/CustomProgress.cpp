// Fill width and label of the progress bar.
#include "game/ui/effects/CustomProgress.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace Quindle
{

float CustomProgress::Fraction(float current, int max)
{
    if (current < 0) return 0;
    if (current > static_cast<float>(max)) return 1;
    // Here current is at most max; a maximum of 0 leaves only 0 of 0, which reads as nothing done yet.
    if (max <= 0) return 0;
    return std::min(1.0f, current / static_cast<float>(max));
}

void CustomProgress::SetProgress(float progress)
{
    if (!(progress >= 0 && progress <= 1)) return;
    engine::ui::RectTransform* fill = progressRectTransform.Get();
    if (!fill) return;
    fill->SetSizeWithCurrentAnchors(0, maxLength * progress);
}

void CustomProgress::SetCurrent(int current)
{
    if (engine::ui::Text* label = progressText.Get())
    {
        const std::string a = std::to_string(current), b = std::to_string(maxValue);
        label->text = flipText ? b + "/" + a : a + "/" + b;
    }
    SetProgress(Fraction(static_cast<float>(current), maxValue));
}

void CustomProgress::SetCurrent(float current)
{
    if (engine::ui::Text* label = progressText.Get())
    {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(current));
        const std::string a = buffer, b = std::to_string(maxValue);
        label->text = flipText ? b + "/" + a : a + "/" + b;
    }
    SetProgress(Fraction(current, maxValue));
}

} // namespace Quindle
