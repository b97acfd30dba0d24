// The board's plain shapes (cells, frame, ice, the selection ring, effects, panels, the outline's pieces)
// painted from their formulas: by the art build into the asset root, which the game then reads, and by the
// game itself where a shape's file is not there.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace Pombrel::Game::Scenes::CandyShapes
{

inline float Clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

// The float hypotenuse as the C library gives it (the sum of squares in double, its root rounded once to
// float), inline rather than a call per pixel.
inline float Hypot(float x, float y)
{
    const double xd = x, yd = y;
    return static_cast<float>(std::sqrt(xd * xd + yd * yd));
}

inline engine::render::Color32 Rgba(float r, float g, float b, float a)
{
    // Rounds half up, as lround does for these non-negative values, without its call.
    const auto c = [](float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
    return {c(r), c(g), c(b), c(a)};
}

// A shape's picture by its name (CandySpriteLibrary's names); false for a name that is not a shape.
bool Paint(const std::string& name, engine::render::Image& out);
// Every shape's name.
const std::vector<std::string>& Names();

} // namespace Pombrel::Game::Scenes::CandyShapes
