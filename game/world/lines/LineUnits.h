// Asset ids and sizes of the production lines' units, shared by their templates, the level layouts' checks
// and the tests.
#pragma once

namespace Quindle::LineUnits
{

inline constexpr int Belt = 21101;
inline constexpr int Converter = 21120;
inline constexpr int Storage = 21130;
inline constexpr int Settlement = 21140;
inline constexpr int CarPart = 21150;
// World length of a belt along its forward axis.
inline constexpr float BeltLength = 8;
inline constexpr int FirstWorldLevel = 1;
inline constexpr int LastWorldLevel = 8;

// The car model a car part builds at a line stage: the picture id the upgrade rules name.
inline constexpr int CarModelAsset(int worldLevel, int stage)
{
    return stage + 10 * worldLevel + 209990;
}

} // namespace Quindle::LineUnits
