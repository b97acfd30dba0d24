// A picture that draws only where its enclosing mask's shapes do not: laid over the screen under a
// MultiRect mask it darkens everything but the shapes, and a tap in a shape passes through it too.
#pragma once

#include "engine/ui/Image.h"

namespace Quindle
{

class MultiRect;

class RevertMask : public engine::ui::Image
{
public:
    // The nearest enabled MultiRect above (or on) this object that carries a mask; none draws a plain image.
    MultiRect* EnclosingMask() const;
    void PopulateMesh(engine::ui::VertexHelper& mesh) const override;
    bool Raycast(engine::Vector2 screen) const override;
};

} // namespace Quindle
