// The world's sorting layers, bottom to top: the ground, what lies on it, the walls behind, the standing
// world sorted by depth, labels over it and bubbles over everything.
#pragma once

namespace Quindle::WorldLayers
{
inline constexpr int Ground = -30;
inline constexpr int Decal = -20;
inline constexpr int Wall = -10;
// Machines standing on the ground (belts, mats): over walls and decals, under everything that stands.
inline constexpr int Machine = -5;
inline constexpr int World = 0;
inline constexpr int Label = 10;
inline constexpr int Bubble = 20;
} // namespace Quindle::WorldLayers
