// Draws one candy sprite from its recipe: shaded, outlined and highlighted shapes, supersampled.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artgen
{

struct Rgb
{
    float r = 0, g = 0, b = 0;
};

// One sprite to draw.
struct CandyRecipe
{
    std::string path;  // asset path without extension, "CandyGame/RedNew"
    std::string kind;  // plain, hstriped, vstriped, wrapped, bomb, fly; effects: ring, glow, star,
                       // bolt, cross, wave, rocket, rocketup, wand, coin, monster, note, shoe, floor, gold,
                       // portalin, portalout
    std::string shape; // circle, square, diamond, hexagon, star, heart
    Rgb base, light, dark; // body colour, its lit and its shaded tone
    int size = 128;
};

// Reads "#rrggbb".
bool ParseRgb(const std::string& text, Rgb& out);

// Known kinds and shapes, for checking recipes.
const std::vector<std::string>& Kinds();
const std::vector<std::string>& Shapes();

// Straight-alpha RGBA, 8 bits a channel, row by row from the top.
std::vector<std::uint8_t> PaintCandy(const CandyRecipe& recipe);

} // namespace artgen
