// The world layout reader refuses what it cannot hold with the place at fault, and never throws; the level
// progress read from the belts standing.
#include <gtest/gtest.h>

#include "game/world/GameManager.h"
#include "game/world/LevelConfig.h"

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
