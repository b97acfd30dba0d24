// Sets a canvas scaler's width/height match from the screen's shape, and tells the scale to the reference
// height.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace Quindle
{

class UIAdapter : public engine::Component
{
public:
    float m_MatchFactor = 0.1f;

    // match = clamp(Rh / Rw - h / w - m_MatchFactor, 0, 1): tall phones match the width, wider screens lean
    // toward the height.
    void Adapter();
    // The reference height over the canvas's height in canvas units.
    float ScaleWithHeight() const;
    float Match() const;

protected:
    void Awake() override;
    void Start() override { Adapter(); }

private:
    engine::Ref<engine::ui::CanvasScaler> m_scaler;
    engine::Ref<engine::ui::Canvas> m_canvas;
};

} // namespace Quindle
