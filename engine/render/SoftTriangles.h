// Triangles drawn on the CPU straight into a 32-bit frame, pixel for pixel as SDL's software renderer draws
// them (its coverage rule, its nearest texel, its colour modulation and its blending), but with texels and
// colours found by stepping along each row rather than by 64-bit divisions at every pixel, and each row's
// covered run found once rather than testing every pixel of the triangle's bounding box.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine::render
{

class SoftTriangles
{
public:
    // Whole texels of the texture (its x and y, as the renderer takes them from the texture coordinates) and
    // frame positions in half pixels (as the renderer snaps them), for each corner.
    struct Corner
    {
        int x = 0, y = 0;
        int u = 0, v = 0;
        Color32 color;
    };
    // Texels, four bytes each, in R G B A order or, with `argb`, as 0xAARRGGBB words.
    struct Source
    {
        const std::uint8_t* pixels = nullptr;
        int pitch = 0; // bytes
        int width = 0, height = 0;
        bool argb = false;
    };
    // A frame of 0xAARRGGBB words and the part of it that may be drawn into.
    struct Target
    {
        std::uint32_t* pixels = nullptr;
        int pitch = 0; // words
        int width = 0, height = 0;
        RectInt clip;
    };

    // A vertex snapped as the renderer snaps it: its position to a whole pixel (truncated, then moved by the
    // viewport's corner) and its texture coordinates to a texel of a width x height texture.
    static Corner Snap(const Vertex& v, int width, int height, int viewportX = 0, int viewportY = 0);

    // One triangle; `blend` is Alpha (over) or None (replace). Texels the triangle's coordinates leave
    // the texture for are taken from its nearest edge.
    static void Draw(const Source& source, const Corner& c0, const Corner& c1, const Corner& c2,
                     const Target& target, bool blend);
    // Two triangles that make an upright rectangle drawn one texel to a pixel (as the glyphs of a text mesh
    // are), its colours changing down it only: drawn texel for pixel, which triangles cannot do (they take
    // the far texels one in and spread the rest over the rectangle, so that a small glyph loses a row and
    // doubles another). False, drawing nothing, for anything else.
    // `six` points at the two triangles' six corners.
    static bool DrawPixelQuad(const Source& source, const Corner* six, const Target& target, bool blend);
    static bool IsPixelQuad(const Corner* six);
    // Triangles, three corners each: textured from `source` (pixel quads among them drawn texel for pixel, by
    // pairs from the first) or, without one, plain colours (see-through ones only when blended).
    static void DrawAll(const Source* source, const Corner* corners, std::size_t count, const Target& target,
                        bool blend);
    // One triangle of plain colours, all of them opaque (the corners' u and v are not used): blended or not,
    // each pixel it covers takes the colour found between its corners.
    static void FillOpaque(const Corner& c0, const Corner& c1, const Corner& c2, const Target& target);
    // One triangle of plain colours, some of them see-through, blended over the frame: each pixel it covers
    // takes the colour and alpha found between its corners (as FillOpaque finds them) and is laid over the
    // frame's with the renderer's quick alpha formula, as it lays a picture of the triangle over the frame.
    static void FillBlended(const Corner& c0, const Corner& c1, const Corner& c2, const Target& target);

    // How the renderer takes a triangle followed by the next one of the same plain-coloured mesh: it fills
    // some such pairs as one upright rectangle instead of as two triangles. AsTriangles: the first is drawn
    // as a triangle (and the second is then weighed with the one after it); AsRectangle: both go as one
    // rectangle, `rectangle` then holding it; EitherWay: all six corners on one level or upright line, so
    // that neither way draws a pixel, but which way it went decides the pair weighed next; Unknown: a shape
    // whose outcome we have not measured.
    enum class Pairing
    {
        AsTriangles,
        AsRectangle,
        EitherWay,
        Unknown
    };
    // A pair filled as one rectangle: its corners as the vertices place them, and its colour.
    struct PlainRectangle
    {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        Color32 color;
    };
    static Pairing PlainPair(std::span<const Vertex> vertices, const int* first, const int* second,
                             PlainRectangle* rectangle = nullptr);
    // A plain mesh as the renderer draws it, walking it pair by pair: runs of triangles (indices begin..end)
    // and the rectangles it fills between them, in order. False when a pair is in doubt.
    struct PlainPiece
    {
        std::size_t begin = 0, end = 0;
        bool isRectangle = false;
        PlainRectangle rectangle;
    };
    static bool PlanPlainMesh(std::span<const Vertex> vertices, std::span<const int> indices,
                              std::vector<PlainPiece>& pieces);
    // Whether the renderer draws every triangle of a plain-coloured mesh as a triangle: its plan is one run.
    // Indices must lie within `vertices`.
    static bool PlainMeshAllTriangles(std::span<const Vertex> vertices, std::span<const int> indices);
    // Whether every corner the triangles use lies at one point, so that the renderer draws nothing of them,
    // whichever way it takes them.
    static bool AllAtOnePoint(std::span<const Vertex> vertices, std::span<const int> indices);
};

} // namespace engine::render
