// The stored state of one world stage: its buildings with their resources, pending price floors, unlocked
// items and product choices.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Decimal.h"

namespace Quindle
{

// One building of a stage. A treasury keeps its cash in one slot of the three lists.
struct BuildingData
{
    int id = 0;
    int level = 1;
    std::vector<int> resourceType;  // 1 is cash
    std::vector<int> resourceCount; // whole amounts, parallel to resourceType
    std::vector<engine::Decimal> resourceDecimalCount;

    static BuildingData Create(int id, std::vector<int> counts = {}, std::vector<int> types = {},
                               std::vector<engine::Decimal> decimalCounts = {})
    {
        BuildingData data;
        data.id = id;
        data.level = 1;
        data.resourceCount = std::move(counts);
        data.resourceType = std::move(types);
        data.resourceDecimalCount = std::move(decimalCounts);
        return data;
    }
    std::string ToString() const;

    template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
    {
        visit("id", s.id);
        visit("level", s.level);
        visit("resourceType", s.resourceType);
        visit("resourceCount", s.resourceCount);
        visit("resourceDecimalCount", s.resourceDecimalCount);
    }
};

// A price floor still to be paid.
struct UnlockBuildingData
{
    int id = 0;
    std::int64_t paid = 0;
    bool candyGameLevelUnlocked = false;

    static UnlockBuildingData Create(int id) { return UnlockBuildingData{id, 0, false}; }

    template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
    {
        visit("id", s.id);
        visit("paid", s.paid);
        visit("candyGameLevelUnlocked", s.candyGameLevelUnlocked);
    }
};

// Stored under "BuildingProxy_" and the stage. Every value is stored twice, under the public names and
// under the field names; a reader takes the first of the two it finds.
struct BuildingModel
{
    std::optional<std::vector<BuildingData>> Buildings; // absent before the stage was entered
    std::optional<std::vector<UnlockBuildingData>> UnlockBuildings;
    std::optional<std::vector<int>> UnlockedItemIds;
    // "<stage>_<default product id>" -> the true product id.
    std::optional<std::map<std::string, std::string>> WorkerRealCreateProductMap;
    // "<stage>_<product id>" -> the chosen price bonus in whole percent.
    std::optional<std::map<std::string, std::string>> ProductUserSelectPriceMap;

    template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
    {
        visit("Buildings", s.Buildings);
        visit("UnlockBuildings", s.UnlockBuildings);
        visit("UnlockedItemIds", s.UnlockedItemIds);
        visit("WorkerRealCreateProductMap", s.WorkerRealCreateProductMap);
        visit("ProductUserSelectPriceMap", s.ProductUserSelectPriceMap);
        visit("m_buildings", s.Buildings);
        visit("m_unlockBuildings", s.UnlockBuildings);
        visit("m_unlockedItemIds", s.UnlockedItemIds);
        visit("m_workerRealCreateProductMap", s.WorkerRealCreateProductMap);
        visit("m_productUserSelectPriceMap", s.ProductUserSelectPriceMap);
    }
};

} // namespace Quindle
