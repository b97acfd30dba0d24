// Drawing of UI sprites in premultiplied float RGBA: shapes by signed distance, gradient fills, strokes, soft
// shadows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Image.h"

namespace uiart
{

using engine::Color;
using engine::Rect;
using engine::Vector2;

// Signed distance in pixels from a point of the sprite (y down) to a shape's edge, negative inside.
using DistanceField = std::function<float(Vector2)>;

struct GradientStop
{
    float t;
    Color color;
};

// What a shape is filled with: one colour, or a gradient over the shape's box.
struct Paint
{
    enum class Kind
    {
        None,
        Solid,
        Linear, // along `angle` degrees (0 left to right, 90 top to bottom) across the box
        Radial, // from `center` (0..1 of the box) out to `radius` (share of the box's half diagonal)
    };
    Kind kind = Kind::None;
    Color color;
    std::vector<GradientStop> stops;
    float angle = 90;
    Vector2 center{0.5f, 0.5f};
    float radius = 1;

    Color At(Vector2 p, const Rect& box) const;
};

enum class BlendMode
{
    Normal, // over what is there
    Inside, // only where something is drawn already, keeping its alpha (gloss, shading, facets)
    Erase,  // cuts the shape out (holes)
};

struct Layer
{
    DistanceField shape;
    Rect box; // the box that gradients and normalized points refer to
    Paint fill;
    Paint stroke;          // an inner outline along the edge
    float strokeWidth = 0; // pixels
    Vector2 offset;        // pixels
    float grow = 0;        // pixels the shape is widened by (rounds corners)
    float blur = 0;        // pixels of soft edge (shadows, glows)
    float opacity = 1;
    BlendMode mode = BlendMode::Normal;
};

class Canvas
{
public:
    Canvas(int width, int height);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void Draw(const Layer& layer);
    // Straight-alpha bytes, for the atlas.
    engine::render::Image ToImage() const;

private:
    struct Pixel
    {
        float r = 0, g = 0, b = 0, a = 0; // premultiplied
    };
    void Blend(Pixel& dst, Color c, float coverage, BlendMode mode) const;

    int m_width, m_height;
    std::vector<Pixel> m_pixels;
};

// Shapes, in sprite pixels (y down).
namespace shapes
{
DistanceField RoundRect(const Rect& box, float radius);
DistanceField Circle(Vector2 center, float radius);
DistanceField Ellipse(Vector2 center, Vector2 radii);
DistanceField Polygon(std::vector<Vector2> points);
// Strokes along polylines, `width` thick, with round ends and joints.
DistanceField Paths(std::vector<std::vector<Vector2>> paths, float width);
// A heart filling the box (lobes at the top, point at the bottom).
DistanceField Heart(const Rect& box);
// Points of a star of `count` tips, the first pointing up; inner radius as a share of the outer.
std::vector<Vector2> StarPoints(Vector2 center, float radius, int count, float inner, float rotationDeg);
// Points of a gear outline: `teeth` teeth between the root and tip radii, flanks tapered by `taper`.
std::vector<Vector2> GearPoints(Vector2 center, float tipRadius, float rootRadius, int teeth, float taper);
// Points along a circular arc from `fromDeg` to `toDeg` (degrees, 0 to the right, clockwise on screen).
std::vector<Vector2> ArcPoints(Vector2 center, float radius, float fromDeg, float toDeg, int segments);
// A glyph run of a TrueType font centred in the box; empty (and error set) when the font is missing.
DistanceField Text(const std::string& text, const std::string& fontPath, int pixelSize, const Rect& box,
                   std::string* error);
} // namespace shapes

} // namespace uiart
