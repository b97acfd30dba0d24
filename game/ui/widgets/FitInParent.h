// Scales a rect laid out at a fixed design size down until it fits its parent, keeping its proportions: a
// scene drawn for a tall portrait screen still shows whole on a shorter one (a landscape window, a screen
// with a banner). It never grows past its design size.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Quindle
{

class FitInParent : public engine::Component
{
public:
    engine::Vector2 designSize{1080, 1920};

    // The scale that fits `design` inside `area`, at most 1 (and never below a tenth).
    static float ScaleToFit(engine::Vector2 area, engine::Vector2 design);

protected:
    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};

} // namespace Quindle
