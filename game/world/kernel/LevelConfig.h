// A world level's layout: where every building and price floor stands, what exists at the start, the
// starting cash, the lift's price and condition, the player's start point and the walls; read from the
// level's layout file.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/core/StageLayout.h"
#include "game/resources/PoolTransform.h"

namespace Quindle
{

struct BuildingPoolTransform : PoolTransform
{
    std::vector<int> RelativeBuildings;
};

struct PriceFloorPoolTransform : PoolTransform
{
    // Cash in whole amounts; the upper floors cost more than 32 bits can hold.
    std::int64_t Price = 0;
    std::vector<int> UnlockItems;      // building ids made on payment
    std::vector<int> UnlockDependence; // price floors that become pending after payment
    int ThreeMatchLevel = 0;           // 0: no puzzle gate
    // A pad of the new-user guide: the step it completes (-1: none), and when: once paid on the first world
    // level (GuideOnPaid), or as soon as its unlock bubble shows, on any level (GuideOnBubble). The guide's
    // arrow for that step stands on it.
    static constexpr int GuideOnPaid = 1;
    static constexpr int GuideOnBubble = 2;
    int GuideIndex = -1;
    int GuideKind = GuideOnPaid;
};

// A straight wall of the level's shell, on the ground from one point to another.
struct WallSegment
{
    engine::Vector2 from, to; // x, z local to the building root
    float height = 3;
    bool windows = false;
};

struct LevelConfig
{
    std::int64_t InitCoin = 0;
    int InitDiamond = 0;
    std::int64_t SuccessItemCount = 0; // the lift's price
    int ThreeMatchLevel = 0;
    engine::Vector3 PlayerInitPosition;
    std::vector<int> InitBuildings;
    std::vector<int> InitUnlockFloors;
    std::vector<int> LiftUnlockCondition;
    std::vector<PoolTransform> allPoolConfig;
    // Where the tutorial's treasure box drops in, on the floor that has one (its asset is the box's unit).
    std::optional<PoolTransform> GuideTreasureBox;
    std::vector<BuildingPoolTransform> allBuildingConfig;
    std::vector<PriceFloorPoolTransform> allPriceConfig;
    int InitCoinPlaceId = 0;
    // The shell of the floor: its ground size (x, z) and walls.
    engine::Vector2 GroundSize{20, 28};
    std::vector<WallSegment> Walls;
    // Tints of the level's shell by part ("ground", "wall", "trim"), white when not given.
    std::map<std::string, engine::Color> Theme;
    engine::Color ThemeColor(const std::string& part) const
    {
        const auto it = Theme.find(part);
        return it == Theme.end() ? engine::Color::white() : it->second;
    }

    const BuildingPoolTransform* FindBuilding(int index) const;
    const PriceFloorPoolTransform* FindPriceFloor(int index) const;

    // Reads a layout file's text. Null, with the place of the fault ("allPriceConfig[2].Price: a whole
    // number is needed"), when the text is not a sound layout: unknown references between its parts are
    // faults too.
    static std::shared_ptr<const LevelConfig> FromJson(const std::string& text, std::string& error);
    // The layout of a level-configuration asset id, read once and kept; null (logged) when it cannot be read.
    static std::shared_ptr<const LevelConfig> Load(int levelConfigId);
    // The number of world levels (rows of the level table).
    static int LevelCount();
    // What the economy's proxies read of it; asset names come from the asset table.
    StageLayout ToStageLayout() const;
};

} // namespace Quindle
