// How much of a canvas the top of the screen's safe area cuts off (a notch, a status bar).
#pragma once

namespace Quindle
{

class ScreenMarginHelper
{
public:
    // (screen height - safe height - safe y) / screen height x canvasHeight, in floats: the part of the
    // canvas height above the safe area.
    static float GetScreenMarginTop(float canvasHeight);
};

} // namespace Quindle
