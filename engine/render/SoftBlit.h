// Textures copied onto the CPU frame as SDL's software renderer copies them (a texture rectangle onto a frame
// rectangle, stretched with its bilinear filter, tinted, blended with its arithmetic), pixel for pixel, but
// so that any part of the frame (a band of rows) can be drawn apart from the rest and still give what the
// whole copy gives there. The renderer itself must draw a stretched copy whole, on the thread that calls it.
//
// How the renderer gets its pixels decides which arithmetic applies, and the copy is planned the same way:
// a copy that fits in the frame is first cut to the clip in texture space (its source rectangle narrowed in
// proportion and rounded) and then stretched; one that reaches past the frame is stretched whole and then
// cut; one drawn at its own size is copied texel for pixel; a mirrored one is stretched whole into a picture
// of its own, mirrored and then cut. Plain alpha blending without a tint takes the renderer's quick formula
// (one for texels in the texture's byte order, another for the mirrored copy's picture), anything else (a
// tint, the other blend modes) its general one.
#pragma once

#include <cstdint>

#include "engine/render/RenderTypes.h"
#include "engine/render/SoftTriangles.h"

namespace engine::render
{

class SoftBlit
{
public:
    // One copy as it reaches the renderer: texels of `source` (R G B A bytes, as the game's textures keep
    // them) from `from` onto `to` in frame pixels (the viewport's corner added), changing only pixels within
    // `clip` (the viewport narrowed by the clip rectangle, within the frame).
    struct Copy
    {
        SoftTriangles::Source source;
        RectInt from;
        RectInt to;
        RectInt clip;
        int frameWidth = 0, frameHeight = 0;
        Color32 tint{255, 255, 255, 255};
        BlendMode blend = BlendMode::Alpha;
        // The texture's filter: only bilinear copies are planned here.
        bool linear = true;
        // Mirrored left to right, top to bottom (the renderer's flips).
        bool flipX = false, flipY = false;
    };
    // A copy worked out: the texels stretched into a picture of width x height whose corner lies at
    // (left, top) in the frame, of which `visible` is drawn.
    struct Plan
    {
        SoftTriangles::Source source;
        RectInt from;
        int width = 0, height = 0;
        int left = 0, top = 0;
        RectInt visible;
        Color32 tint{255, 255, 255, 255};
        BlendMode blend = BlendMode::Alpha;
        bool flipX = false, flipY = false;
        // Whether the renderer blends from a picture of its own (a mirrored copy's), whose quick formula is
        // not the texture's.
        bool ownPicture = false;
        bool empty = true;
    };

    // False when the renderer would take a way of drawing this copy that is not planned here (a nearest
    // filter, texels not in R G B A order, a texture rectangle past the texture, a rectangle too large for
    // the fixed point): it is left to the renderer. A plan that draws nothing (all of it clipped) is still a
    // plan.
    static bool Prepare(const Copy& copy, Plan& plan);
    // Draws the plan's pixels that lie within target.clip into the frame of 0xAARRGGBB words.
    static void Draw(const Plan& plan, const SoftTriangles::Target& target);
};

} // namespace engine::render
