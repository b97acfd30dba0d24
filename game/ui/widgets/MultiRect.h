// A dark cover with rectangular holes: tutorials darken the screen but what the player is to look at.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace Quindle
{

// Holes are in normalised coordinates of the graphic's box (0..1, origin at the lower left). Taps on the
// cover are caught; taps in a hole go through to what lies below.
class MultiRect : public engine::ui::Graphic
{
public:
    void Clear() { m_rects.clear(); }
    void AddRect(float x, float y, float width, float height) { m_rects.push_back({x, y, width, height}); }
    const std::vector<engine::Rect>& Rects() const { return m_rects; }
    // Whether a point of the box (normalised) lies in a hole.
    bool InHole(engine::Vector2 normalised) const;

    void PopulateMesh(engine::ui::VertexHelper& mesh) const override;
    bool Raycast(engine::Vector2 screen) const override;

private:
    std::vector<engine::Rect> m_rects;
};

} // namespace Quindle
