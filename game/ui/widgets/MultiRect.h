// The shapes tutorials single out: rectangles and circles in unit coordinates of the screen. The graphic
// draws exactly those shapes (as a mask they are the openings a RevertMask leaves clear) and lets a tap
// inside any of them through to what lies below, while it takes every tap elsewhere.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"

namespace engine
{
class Camera;
}

namespace Quindle
{

// Unit coordinates: (0, 0) is the bottom-left corner, (1, 1) the top-right. In the mesh the unit square is
// the graphic's own box; in the hit test it is the whole screen (the graphic is meant to cover it).
class MultiRect : public engine::ui::Graphic
{
public:
    static constexpr int CircleSegments = 36;

    void AddRect(const engine::Rect& rect) { m_RectList.push_back(rect); }
    void AddRect(float x, float y, float width, float height) { AddRect(engine::Rect{x, y, width, height}); }
    // The radius is a share of the height and scales both axes, so a circle stays round.
    void AddCircle(engine::Vector2 center, float radius)
    {
        m_CircleList.push_back({center.x, center.y, radius});
    }
    void Clear()
    {
        m_RectList.clear();
        m_CircleList.clear();
    }
    // Meshes are built on every draw; kept so callers read as the tutorials expect.
    void Refresh() { SetVerticesDirty(); }
    const std::vector<engine::Rect>& Rects() const { return m_RectList; }
    const std::vector<engine::Vector3>& Circles() const { return m_CircleList; }

    // Whether a screen point (pixels from the bottom left) lies inside a shape: half-open rectangles, circles
    // strictly inside their radius.
    bool InShape(engine::Vector2 screen) const;
    void PopulateMesh(engine::ui::VertexHelper& mesh) const override;
    // False (the tap passes) inside a shape.
    bool Raycast(engine::Vector2 screen) const override;

    // A world rectangle as unit coordinates of an orthographic camera's view.
    static engine::Rect WorldSpaceRectToMaskRelateveSpace(const engine::Rect& worldSpaceRect,
                                                          const engine::Camera& camera);

private:
    std::vector<engine::Rect> m_RectList;
    std::vector<engine::Vector3> m_CircleList;
};

} // namespace Quindle
