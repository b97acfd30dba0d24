// A straight band between two points (a guide line, a rope), as wide in world units at each end as asked,
// always turned flat to the screen.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/ColorGradient.h"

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
    // A line through these points when it has two or more (start and end are then not drawn); one or none
    // draws nothing. The widths are multiplied by widthMultiplier.
    std::vector<Vector3> positions;
    bool usePositions = false;
    float widthMultiplier = 1;
    // Colour along the line, start to end; with it set, startColor and endColor are not used.
    bool useGradient = false;
    ColorGradient colorGradient;

    void SetPositionCount(int count)
    {
        usePositions = true;
        positions.resize(static_cast<std::size_t>(std::max(count, 0)));
    }
    int GetPositionCount() const { return static_cast<int>(positions.size()); }
    void SetPosition(int index, Vector3 p)
    {
        if (index >= 0 && index < GetPositionCount()) positions[static_cast<std::size_t>(index)] = p;
    }
    Vector3 GetPosition(int index) const
    {
        return index >= 0 && index < GetPositionCount() ? positions[static_cast<std::size_t>(index)]
                                                        : Vector3{};
    }

    void SetPositions(Vector3 a, Vector3 b)
    {
        start = a;
        end = b;
    }
    Vector3 SortPoint() const override;
    void DrawView(render::RenderBackend& backend, const CameraView& view) const override;

private:
    void DrawPolyline(render::RenderBackend& backend, const CameraView& view) const;
};

} // namespace engine
