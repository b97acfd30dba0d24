// The world layout reader refuses what it cannot hold with the place at fault, and never throws; the level
// progress read from the belts standing; the lines the line tables name stand on the shipped floors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "game/economy/CBeltCManagerProxy.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/world/kernel/LevelConfig.h"
#include "game/world/level/GameManager.h"
#include "game/world/lines/LineUnits.h"

using Quindle::LevelConfig;

TEST(Game_LevelConfig, NumbersOutOfRangeAndWrongTypesAreRefusedWithTheirPlace)
{
    struct Bad
    {
        const char* text;
        const char* error;
    };
    for (const Bad& b : {
             Bad{R"({"InitCoin": 1e400})", "not JSON: line 1, column 14"},
             Bad{R"({"PlayerInitPosition": [1e300, 0, 0]})",
                 "PlayerInitPosition[0]: the number is out of range"},
             Bad{R"({"InitCoin": 1.5})", "InitCoin: a whole number is needed"},
             Bad{R"({"InitDiamond": 99999999999})", "InitDiamond: the number does not fit 32 bits"},
             Bad{R"([1, 2])", "layout: an object is needed"},
             Bad{R"({"GuideTreasureBox": [14, 0, 23]})", "GuideTreasureBox: an object is needed"},
             Bad{R"({"GuideTreasureBox": {"Index": 0, "AssetId": 21240}})",
                 "GuideTreasureBox.LocalPos: is missing"},
         })
    {
        std::string error;
        EXPECT_EQ(LevelConfig::FromJson(b.text, error), nullptr) << b.text;
        EXPECT_EQ(error.rfind(b.error, 0), 0u) << error;
    }
}

// The level's progress counts the floors whose belts stand; belts beyond them (a floor's extra belts) keep it
// full instead of reading 0.
TEST(Game_LevelProgress, BeltsBeyondTheFloorsOwnKeepTheProgressFull)
{
    struct Case
    {
        std::vector<int> perFloor;
        int standing, progress;
    };
    for (const Case& c : {Case{{1, 2, 1}, 0, 0}, Case{{1, 2, 1}, 1, 1}, Case{{1, 2, 1}, 2, 2},
                          Case{{1, 2, 1}, 4, 3}, Case{{1, 2, 1}, 6, 3}, Case{{}, 3, 0}})
        EXPECT_EQ(Quindle::GameManager::LevelProgress(c.perFloor, c.standing), c.progress) << c.standing;
}

// The tables of lines that level up together, share their manager's improvements or have a manager name lines
// by building id, floor by floor: each must be a belt its floor places, or the pair or the manager waits on a
// line that never comes.
TEST(Game_LevelConfig, EveryLineTheLineTablesNameIsABeltOfItsFloor)
{
    namespace Lines = Quindle::LineUnits;
    std::map<int, std::set<int>> belts;
    for (int level = Lines::FirstWorldLevel; level <= Lines::LastWorldLevel; ++level)
    {
        const std::filesystem::path path = std::filesystem::path(QUINDLE_ASSET_ROOT) /
                                           "GameMain/Resources/World/Layouts" /
                                           ("LevelConfig#" + std::to_string(51000 + level) + ".json");
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        const auto layout = LevelConfig::FromJson(text.str(), error);
        ASSERT_NE(layout, nullptr) << path << ": " << error;
        for (const auto& building : layout->allBuildingConfig)
            if (building.AssetId == Lines::Belt) belts[level].insert(building.Index);
    }
    const auto expectBelt = [&](int level, int line, const char* table)
    { EXPECT_TRUE(belts[level].count(line)) << table << ": line " << line << " of floor " << level; };
    for (const auto& link : Quindle::CBeltLevelProxy::CBeltBuildingIdLink)
    {
        expectBelt(link.worldLevel, link.line, "levelling together");
        expectBelt(link.worldLevel, link.partner, "levelling together");
    }
    for (const auto& link : Quindle::CBeltCManagerProxy::CBeltBuildingIdLink)
    {
        expectBelt(link.worldLevel, link.line, "sharing a manager");
        expectBelt(link.worldLevel, link.partner, "sharing a manager");
    }
    for (int level = Lines::FirstWorldLevel; level <= Lines::LastWorldLevel; ++level)
        for (int line : Quindle::CBeltCManagerProxy::CBeltBuildingIdArray[level - 1])
            if (line != 0) expectBelt(level, line, "with a manager");
}
