// Packs sprite pictures into one atlas picture, with their edges repeated into the gaps against bleeding.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Image.h"

namespace uiart
{

struct PackedSprite
{
    std::string name;
    engine::render::Image image;
    engine::Rect rect; // in the atlas, pixels from its top left
};

class AtlasPacker
{
public:
    // Sprites, tallest first, placed lowest first in an atlas `width` pixels wide (wider when one needs it);
    // `padding` pixels between sprites, filled with their repeated edges.
    static engine::render::Image Pack(std::vector<PackedSprite>& sprites, int width, int padding);
};

} // namespace uiart
