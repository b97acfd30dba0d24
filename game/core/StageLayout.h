// What the economy's proxies read of a world level's layout asset, with the asset names already resolved.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quindle
{

// The world's loader fills this from the level layout asset and the asset table; the proxies need only
// these facts to rebuild finished levels, find cash buildings and price treasuries.
struct StageLayout
{
    // A paid unlock point of the level.
    struct PriceFloor
    {
        int Index = 0;
        int AssetId = 0;
        std::string AssetName; // from the asset table; empty when the asset id has no entry
        std::int64_t Price = 0;
        std::vector<int> UnlockItems;      // building ids it unlocks
        std::vector<int> UnlockDependence; // price floors it makes pending
        int ThreeMatchLevel = 0;
    };
    // A building placed in the level.
    struct Building
    {
        int Index = 0;
        int AssetId = 0;
        std::string AssetName;
    };

    std::vector<PriceFloor> allPriceConfig;
    std::vector<Building> allBuildingConfig;
    std::vector<int> LiftUnlockCondition; // price floors that must be unlocked before the lift
    std::vector<int> InitBuildings;       // a -1 anywhere means none
    std::vector<int> InitUnlockFloors;
    int InitCoinPlaceId = 0;
    std::int64_t InitCoin = 0;
    std::int64_t SuccessItemCount = 0; // cash price of the lift that leaves the level

    const Building* FindBuilding(int index) const
    {
        for (const Building& b : allBuildingConfig)
            if (b.Index == index) return &b;
        return nullptr;
    }
    const PriceFloor* FindPriceFloor(int index) const
    {
        for (const PriceFloor& p : allPriceConfig)
            if (p.Index == index) return &p;
        return nullptr;
    }
};

// How the proxies reach the layouts. Either function may be empty (no layouts yet): the steps that need
// a layout then leave that level alone.
struct StageLayoutSource
{
    // The layout the player gets for a world level: its level row's layout id, as the A/B registry
    // chooses it.
    std::function<std::optional<StageLayout>(int stage)> LoadStageLayout;
    // The built-in layout asset of a level-configuration id as it stands, with no A/B choice.
    std::function<std::optional<StageLayout>(int levelConfigId)> LoadLayoutAsset;

    std::optional<StageLayout> ForStage(int stage) const
    {
        return LoadStageLayout ? LoadStageLayout(stage) : std::nullopt;
    }
    std::optional<StageLayout> ForConfigId(int levelConfigId) const
    {
        return LoadLayoutAsset ? LoadLayoutAsset(levelConfigId) : std::nullopt;
    }
};

} // namespace Quindle
