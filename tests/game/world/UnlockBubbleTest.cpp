// The preview bubble over a pad shows what the pad builds; a pad that builds only scenery (which no preview
// shows) raises no bubble, where it raised an empty white one.
#include <gtest/gtest.h>

#include "boosts/BoostsRig.h"
#include "engine/core/GameObject.h"
#include "game/world/Building.h"
#include "game/world/GameManager.h"
#include "game/world/PriceFloor.h"

using namespace Quindle;

namespace
{
// The bubbles over the floor now, and the buildings staged in them.
std::vector<BuildingRenderBubble*> Bubbles()
{
    return GameManager::Instance()
        ->buildingRoot->GetGameObject()
        .GetComponentsInChildren<BuildingRenderBubble>();
}
std::size_t Staged(BuildingRenderBubble& bubble)
{
    return bubble.GetGameObject().GetComponentsInChildren<Building>().size();
}
} // namespace

TEST(Game_UnlockBubble, APadShowsWhatItBuildsAndAPadOfSceneryOnlyRaisesNoBubble)
{
    const auto rig = boosts_test::StartAt(1);
    ASSERT_NE(rig, nullptr);
    GameManager& gm = *GameManager::Instance();
    engine::Transform& place = gm.boss()->GetTransform();
    // The first floor's first pad: the first line with its workers, storage and settlement.
    gm.ShowBuildingUnlockBubble(*gm.GetPriceFloorPoolTransform(1000), place);
    ASSERT_EQ(Bubbles().size(), 1u);
    EXPECT_GT(Staged(*Bubbles().front()), 0u);
    gm.HideBuildingUnlockBubble();
    rig->Frames(20);
    // The pad of the rug and the vending machine.
    gm.ShowBuildingUnlockBubble(*gm.GetPriceFloorPoolTransform(1001), place);
    rig->Frames(2);
    EXPECT_TRUE(Bubbles().empty()) << "no bubble with nothing in it";
    gm.HideBuildingUnlockBubble();
}
