// A listener of the world's touch input (the idle world's joystick).
#pragma once

#include "engine/math/Vector.h"

namespace Quindle
{

class ITouchListener
{
public:
    virtual ~ITouchListener() = default;
    virtual void OnMouseDown(engine::Vector2 mousePos) = 0;
    virtual void OnMouseUp() = 0;
    virtual void OnMouseClick() = 0;
    virtual void OnMouseMove(engine::Vector2 mousePos) = 0;
};

} // namespace Quindle
