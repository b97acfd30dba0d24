// The kinds of farm and hunt field the layouts place, with what grows or lives in them and the goods they
// give, and the fields' place in the world controller's lists and in the run report.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"

namespace Quindle
{

class World;

namespace FieldUnits
{

struct Farm
{
    int assetId;
    const char* name;
    int itemId;         // the goods a cut plant gives
    const char* crop;   // its pictures: "<crop>_sprout", "_young", "_ripe", and the sign "field_sign_<crop>"
    float height;       // a ripe plant's height in world units
    engine::Color bits; // the colour of the bits that fly when it is cut
};

struct Hunt
{
    int assetId;
    const char* name;
    int itemId;         // the goods a caught animal gives (two of them)
    const char* animal; // its picture
    const char* ground; // the pen's ground
    float size;
    float speed;
    int count;
};

inline constexpr int FarmColumns = 4;
inline constexpr int FarmRows = 5;
inline constexpr float PlantSpacing = 1.05f;
inline constexpr float GrowSeconds = 10;
inline constexpr float ReviveSeconds = 60;
inline constexpr float PenWidth = 6;
inline constexpr float PenDepth = 5;
inline constexpr float GateWidth = 1.6f;
inline constexpr int PenRows = 2;
inline constexpr int PenColumns = 4;

inline const Farm Farms[] = {
    {21410, "FarmField_Wheat", 1021, "wheat", 1.0f, engine::Color::FromBytes(236, 196, 92)},
    {21411, "FarmField_Cocoa", 1061, "cocoa", 1.25f, engine::Color::FromBytes(160, 98, 52)},
};
inline const Hunt Hunts[] = {
    {21415, "HuntField_Crab", 1041, "crab", "pen_sand", 0.85f, 1.0f, 6},
};

// The fields' kinds and their part of the run report ("world"."fields").
void Register();
nlohmann::json Report(const World& gm);

} // namespace FieldUnits

} // namespace Quindle
