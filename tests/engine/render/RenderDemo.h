// A small offscreen scene of sprites, shapes, geometry and text used by the picture tests.
#pragma once

#include "engine/render/RenderBackend.h"

namespace enginetest
{

inline constexpr int kDemoWidth = 320;
inline constexpr int kDemoHeight = 240;
inline constexpr const char* kDemoFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kDemoBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Where the demo puts things, so tests can look at the right pixels.
struct DemoLayout
{
    engine::Rect redRect{10, 10, 60, 40};
    engine::Rect sprite{80, 10, 48, 48};
    engine::Vector2 rotatedCenter{190, 35};
    float rotatedSize = 40;
    engine::Vector2 triangle[3]{{20, 80}, {100, 80}, {60, 150}};
    engine::Vector2 circleCenter{150, 110};
    float circleRadius = 25;
    engine::Vector2 ringCenter{215, 110};
    float ringRadius = 25;
    engine::Rect roundedRect{250, 80, 60, 40};
    engine::Vector2 textPosition{130, 160};
    engine::Rect targetRect{280, 195, 32, 32};
};

inline const engine::Color kDemoBackground = engine::Color::FromBytes(30, 30, 40);

// Draws one frame of the demo; returns false if a resource it needs could not be made.
bool DrawDemoFrame(engine::render::RenderBackend& r, const DemoLayout& at = {});

} // namespace enginetest
