// Clipping of a subtree to its box: rectangular masks (the mask kinds of the toolkit clip by the box).
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine::ui
{

class RectMask2D : public Component
{
public:
    // Extra pixels kept around the box (canvas units): left, bottom, right, top.
    Vector4 padding;
};

// A mask that clips its children to its graphic's box; `showMaskGraphic` draws the graphic itself.
class Mask : public Component
{
public:
    bool showMaskGraphic = true;
};

} // namespace engine::ui
