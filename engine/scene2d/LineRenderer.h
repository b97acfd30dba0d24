// A straight band between two points (a guide line, a rope), as wide in world units at each end as asked,
// always turned flat to the screen.
#pragma once

#include "engine/scene2d/SpriteRenderer.h"

namespace engine
{

class LineRenderer : public Renderer2D
{
public:
    Vector3 start;
    Vector3 end{1, 0, 0};
    // The points are world positions, or local to the object when false.
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    // Stretched from start to end when set.
    SpritePtr sprite;

    void SetPositions(Vector3 a, Vector3 b)
    {
        start = a;
        end = b;
    }
    Vector3 SortPoint() const override;
    void DrawView(render::RenderBackend& backend, const CameraView& view) const override;
};

} // namespace engine
