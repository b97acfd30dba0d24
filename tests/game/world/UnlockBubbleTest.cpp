// The preview bubble over a pad shows what the pad builds; a pad that builds only scenery (which no preview
// shows) raises no bubble, where it raised an empty white one. A staged worker draws over the bubble, not
// hidden under it with its head standing out, and fits the bubble's height.
#include <gtest/gtest.h>

#include "boosts/BoostsRig.h"
#include "engine/core/GameObject.h"
#include "engine/scene2d/BillboardRenderer.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/world/kernel/Building.h"
#include "game/world/level/GameManager.h"
#include "game/world/lines/Worker.h"
#include "game/world/media/WorldLayers.h"
#include "game/world/pads/PriceFloor.h"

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

TEST(Game_UnlockBubble, AStagedWorkerDrawsOverTheBubbleWithinItsHeightAndGoesBackAsItWas)
{
    const auto rig = boosts_test::StartAt(2);
    ASSERT_NE(rig, nullptr);
    GameManager& gm = *GameManager::Instance();
    engine::Transform& place = gm.boss()->GetTransform();
    // The second floor's pad 1103 builds a line's worker (and scenery, which is not staged).
    const PriceFloorPoolTransform* pad = gm.GetPriceFloorPoolTransform(1103);
    ASSERT_NE(pad, nullptr);
    gm.ShowBuildingUnlockBubble(*pad, place);
    ASSERT_EQ(Bubbles().size(), 1u);
    BuildingRenderBubble& bubble = *Bubbles().front();
    const std::vector<Worker*> staged = bubble.GetGameObject().GetComponentsInChildren<Worker>();
    ASSERT_EQ(staged.size(), 1u);
    Worker& worker = *staged.front();
    const engine::SortingGroup* own = worker.GetGameObject().GetComponent<engine::SortingGroup>();
    ASSERT_NE(own, nullptr);

    // Every picture of the worker sorts in the stage's group, over the bubble's own picture.
    int pictures = 0;
    for (const engine::Renderer2D* r : worker.GetGameObject().GetComponentsInChildren<engine::Renderer2D>())
    {
        const engine::SortingGroup* group = r->Group();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->sortingLayer, WorldLayers::Bubble);
        EXPECT_GT(group->sortingOrder, 0) << "over the bubble's picture";
        ++pictures;
    }
    EXPECT_GT(pictures, 5);
    // Shrunk to the bubble's height: a worker is narrow, and the footprint alone made him 2.6 times his size.
    const float scale = bubble.stage->GetLocalScale().y;
    EXPECT_LT(scale, bubble.stageWidth);
    // The head's middle, in the stage's units above its floor, and the stage's scale: within the bubble.
    const engine::Transform* head = worker.GetTransform().Find("Skin1/Visual/Body/Head");
    ASSERT_NE(head, nullptr);
    EXPECT_LT(bubble.stage->InverseTransformPoint(head->GetPosition()).y * scale, bubble.stageHeight);

    // Back in the pool, the worker sorts in the world as before.
    gm.HideBuildingUnlockBubble();
    EXPECT_TRUE(own->IsEnabled());
}
