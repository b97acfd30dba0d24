// Turns circles, ellipses, rounded rectangles, rings and thick lines into triangles for DrawGeometry.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RenderTypes.h"

namespace engine::render
{

class ShapeBuilder
{
public:
    // Every Append adds to the two arrays, with indices offset past the vertices already there.
    static void AppendEllipse(std::vector<Vertex>& v, std::vector<int>& i, Vector2 center, Vector2 radii,
                              Color32 c);
    // A ring of the given thickness inside the ellipse's edge.
    static void AppendEllipseOutline(std::vector<Vertex>& v, std::vector<int>& i, Vector2 center,
                                     Vector2 radii, float thickness, Color32 c);
    static void AppendRoundedRect(std::vector<Vertex>& v, std::vector<int>& i, const Rect& r, float radius,
                                  Color32 c);
    static void AppendRoundedRectOutline(std::vector<Vertex>& v, std::vector<int>& i, const Rect& r,
                                         float radius, float thickness, Color32 c);
    // A band of the given thickness centred on the segment a-b (no caps).
    static void AppendLine(std::vector<Vertex>& v, std::vector<int>& i, Vector2 a, Vector2 b, float thickness,
                           Color32 c);

    // Segments for a full turn at this radius: enough that the edge looks round, few for small dots.
    static int SegmentsFor(float radius);

private:
    static void AppendRoundedOutlinePoints(std::vector<Vector2>& out, const Rect& r, float radius,
                                           int cornerSegments);
    static void AppendFan(std::vector<Vertex>& v, std::vector<int>& i, Vector2 center,
                          const std::vector<Vector2>& ring, Color32 c);
    static void AppendStrip(std::vector<Vertex>& v, std::vector<int>& i, const std::vector<Vector2>& outer,
                            const std::vector<Vector2>& inner, Color32 c);
};

} // namespace engine::render
