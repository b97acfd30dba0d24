// The fourth floor's two lines level up together: a level bought for either is the other's too, and a pair
// held apart by a floor played before it was paired closes up from behind without running away.
#include <gtest/gtest.h>

#include "../boosts/BoostsRig.h"
#include "game/core/ProxyManager.h"
#include "game/economy/BuildingModel.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/world/level/GameManager.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/LineKinds.h"

using namespace Quindle;

TEST(Game_LinkedLines, TheFourthFloorsLinesLevelTogetherAndOneBehindFollowsWithoutRunningAway)
{
    auto rig = boosts_test::StartAt(4, true);
    ASSERT_NE(rig, nullptr);
    GameManager& gm = *GameManager::Instance();
    // The pads of the floor's first and second line.
    gm.CreateUnlockBuilding(UnlockBuildingData::Create(1300));
    gm.CreateUnlockBuilding(UnlockBuildingData::Create(1302));
    ConveyorBelt* first = nullptr;
    ConveyorBelt* second = nullptr;
    ASSERT_TRUE(rig->RunUntil(
        [&]
        {
            for (ConveyorBelt* belt : LineKinds::Belts(gm))
                (belt->buildingId == 101 ? first : second) = belt;
            return first && second;
        },
        600));
    ASSERT_EQ(second->buildingId, 201);
    CBeltLevelProxy& levels = *ProxyManager::Get<CBeltLevelProxy>();
    // Bought as the line's screen buys it: the saved level, then the line's level-up.
    const auto buy = [&](ConveyorBelt& belt)
    {
        levels.SetDataLevelUp(belt.buildingId);
        belt.LevelUp(true);
    };
    const auto expectLevels = [&](int a, int b, const char* what)
    {
        EXPECT_EQ(levels.GetCurrentUpgradeLevel(101), a) << what;
        EXPECT_EQ(levels.GetCurrentUpgradeLevel(201), b) << what;
    };

    buy(*first);
    expectLevels(2, 2, "the first line's level is the second's too");
    buy(*second);
    expectLevels(3, 3, "and the other way");

    for (int i = 0; i < 4; ++i)
        levels.SetDataLevelUp(101);
    buy(*second);
    expectLevels(7, 4, "the line ahead is left alone");
    buy(*first);
    expectLevels(8, 5, "the line behind follows one level");
}
