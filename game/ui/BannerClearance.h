// The strip at the foot of the screen that an advert banner covers while it shows. Forms and the level screen
// keep their controls above it; the services say how tall it is.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Quindle
{

class BannerClearance
{
public:
    // The banner's height in screen pixels, 0 while none shows; the services hand it in.
    static void SetSource(std::function<float()> pixels);
    static float Pixels();
    // The same in the units of a canvas drawn at `scaleFactor` pixels a unit.
    static float CanvasUnits(float scaleFactor);
};

// Keeps a rect stretched over its parent but for the banner's strip at the foot.
class KeepClearOfBanner : public engine::Component
{
protected:
    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};

// Keeps a rect stretched over its parent and down over the banner's strip below it: a dim that shades the
// whole screen behind a form that keeps clear of the banner (in a landscape window the banner is narrower
// than the screen, and the strip beside it is shaded too).
class CoverBannerStrip : public engine::Component
{
public:
    // How far (in canvas units) a box meant to cover the screen reaches past its edges: the canvas's scale is
    // not exact, and a box that ends a hair short of the screen's last pixel column leaves that column
    // unpainted, as the rasteriser truncates edges.
    static constexpr float ScreenBleed = 2;

protected:
    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};

} // namespace Quindle
