// Draws the blockers' sprites: every kind and stage of blocker, the covers and ground layers, the
// curtains, the multi-cell cabinets and their parts, and the effects the blockers show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artgen
{

// `blocker PATH PAINTER SIZE [ARGS...]`: one sprite of SIZE x SIZE pixels.
struct BlockerRecipe
{
    std::string path;
    std::string painter;
    int size = 128;
    std::vector<std::string> args;
};

// The painter names a recipe may use.
const std::vector<std::string>& BlockerPainters();
// Reads the words after "blocker"; on failure returns false with the reason.
bool ParseBlockerRecipe(const std::string& words, BlockerRecipe& out, std::string& error);
// Straight-alpha RGBA, 8 bits a channel, row by row from the top.
std::vector<std::uint8_t> PaintBlocker(const BlockerRecipe& recipe);

} // namespace artgen
