// Keeps a dialog's panel whole on the screen. Its ribbon and close button stand out past the panel's top, and
// a screen shorter than the panel's design (a landscape window, a screen whose foot the banner takes) would
// cut them off: there the panel is drawn smaller, just enough for all of it to show inside the form.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Quindle
{

class PanelFit : public engine::Component
{
public:
    // What is left free between the panel's outermost part and the form's edge, in canvas units.
    static constexpr float Margin = 8;

    // The largest scale, at most 1, at which the panel and the boxes of its children stay inside its parent.
    float Scale() const;
    // The scale `panel` is drawn at: the fitted one when it carries a fit, else 1. The dialogs' openings
    // scale the panel in to it.
    static float Fit(engine::Transform& panel);

protected:
    // The panel's scale is the dialog's to animate; while it rests at the scale last fitted, a screen of
    // another shape fits it again.
    void LateUpdate() override;

private:
    float m_fitted = 1;
};

} // namespace Quindle
