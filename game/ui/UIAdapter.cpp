// The screen-shape match of the canvas scaler.
#include "game/ui/UIAdapter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace Quindle
{

// Awake caches the scaler and canvas that the other methods read; until then Adapter changes
// nothing, ScaleWithHeight gives 1 and Match gives 0.
void UIAdapter::Awake()
{
    m_scaler = GetComponent<engine::ui::CanvasScaler>();
    m_canvas = GetComponent<engine::ui::Canvas>();
}

void UIAdapter::Adapter()
{
    engine::ui::CanvasScaler* scaler = m_scaler.Get();
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    if (!scaler || w <= 0 || scaler->referenceResolution.x <= 0) return;
    const engine::Vector2 r = scaler->referenceResolution;
    // With a 1080 x 1920 reference and a factor of 0.1, a 1080 x 2400 screen gives -0.54, clamped
    // to 0, and a 1536 x 2048 screen gives about 0.34.
    scaler->matchWidthOrHeight = std::clamp(r.y / r.x - h / w - m_MatchFactor, 0.0f, 1.0f);
    scaler->Apply();
}

float UIAdapter::ScaleWithHeight() const
{
    const engine::ui::CanvasScaler* scaler = m_scaler.Get();
    const engine::ui::Canvas* canvas = m_canvas.Get();
    const float h = static_cast<float>(engine::Screen::Height());
    if (!scaler || !canvas || h <= 0 || canvas->ScaleFactor() <= 0) return 1;
    // A 2400 pixel screen at scale factor 1.25 is 1920 units high, so a 1920 reference gives 1.
    return scaler->referenceResolution.y / (h / canvas->ScaleFactor());
}

float UIAdapter::Match() const
{
    const engine::ui::CanvasScaler* scaler = m_scaler.Get();
    return scaler ? scaler->matchWidthOrHeight : 0.0f;
}

} // namespace Quindle
