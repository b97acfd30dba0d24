// Coloured triangles drawn on the CPU into a picture, blended in order over transparency as a frame
// blends them, so that the picture can later be copied where the triangles would have been drawn.
#pragma once

#include <span>

#include "engine/math/Vector.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTypes.h"

namespace engine::render
{

class MeshRaster
{
public:
    // The triangles (three indices each) into a width x height picture whose top-left corner is at
    // `origin` in the vertices' space. A pixel is covered when its centre lies inside a triangle (on an
    // edge: only a top or left one, so triangles that share an edge never both cover it); colours are
    // interpolated across each triangle and blended over what earlier triangles left (alpha over).
    static void Draw(std::span<const Vertex> vertices, std::span<const int> indices, Vector2 origin,
                     Image& picture);
};

} // namespace engine::render
