// The way into the first floor's shop through the real start-up: the fence over the locked store area counts
// the floor's lines on its sign, and the floor that buys the store starts the store's opening moment, after
// which the fence's sign shrinks away and the fence goes from the saved world.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../startup/StartupRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/core/ProxyManager.h"
#include "game/economy/BuildingProxy.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/level/GameManager.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/stores/BaseStore.h"
#include "game/world/stores/NormalStore.h"
#include "game/world/stores/StoreBlock.h"
#include "game/world/stores/StoreGuide.h"
#include "game/world/stores/StorePriceFloor.h"
#include "game/world/widgets/ItemCountUI.h"

using namespace Quindle;

namespace
{

// Starts the game on a save where the store's fence still stands and its price floor is unpaid,
// then drives the world by paying floors directly rather than walking a player onto them. SetUp
// runs frames until play begins; before that the lookups by id have no level to search. The first
// test follows the count on the fence's sign, the second follows one payment from the price floor
// through the guide to the fence's removal.
constexpr int StoreFenceId = 10;
constexpr int ScenerySpotFloor = 1001;
constexpr int StoreFloor = 1002;
constexpr int BeltAsset = 21101;

// The first floor with its first section open (the tomato line and the settlement); the store's section is
// still closed.
test::StartupSettings FirstLineOpen()
{
    test::StartupSettings s;
    std::string save = R"({"Buildings":[)";
    bool first = true;
    // Id 10 is the fence, so the save must list it for Fence() to find one; it goes together with
    // floor 1002 being still unpaid below.
    for (int id : {4, 1, 10, 15, 70, 16, 9, 6, 101, 102, 103, 106, 107, 90})
    {
        if (!first) save += ',';
        first = false;
        save += R"({"id":)" + std::to_string(id) + R"(,"level":1})";
    }
    save += R"(],"UnlockBuildings":[{"id":1001,"paid":0},{"id":1002,"paid":0},{"id":1003,"paid":0}],)";
    save += R"("UnlockedItemIds":[1000]})";
    s.strings.push_back({"BuildingProxy_1", save});
    s.strings.push_back({"ActivateVersion", "5.2.0"});
    s.ints.push_back({"AD_ISVIP_FLAG", 1});
    return s;
}

class Game_StoreFloor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig = std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, FirstLineOpen());
        ASSERT_TRUE(rig->RunUntil(
            []
            {
                // The instance may not exist in the first frames, hence the null check. This local
                // hides the member of the same name, which is set once the wait has succeeded.
                GameManager* gm = GameManager::Instance();
                return gm && gm->gameState() == GameState::Playing;
            },
            2400));
        gm = GameManager::Instance();
    }
    StoreBlock* Fence() const
    {
        for (StoreBlock* b : gm->buildingRoot->GetGameObject().GetComponentsInChildren<StoreBlock>())
            if (b->buildingId == StoreFenceId) return b;
        return nullptr;
    }
    PriceFloor* Floor(int id) const
    {
        for (const auto& ref : gm->PricesFloorList())
            if (PriceFloor* f = ref.Get(); f && f->unlockItemId == id) return f;
        return nullptr;
    }
    static void PayInFull(PriceFloor& floor)
    {
        // Filling in the amount takes no cash from the player; the check that follows then finds
        // paid equal to price.
        floor.paid = floor.price;
        floor.CheckPriceUnlock();
    }
    static bool Saved(int buildingId)
    {
        const auto& all = *ProxyManager::Get<BuildingProxy>()->Buildings;
        return std::any_of(all.begin(), all.end(),
                           [buildingId](const BuildingData& d) { return d.id == buildingId; });
    }

    std::unique_ptr<test::StartupRig> rig;
    GameManager* gm = nullptr;
};

} // namespace

TEST_F(Game_StoreFloor, TheStoreFenceCountsTheBeltsAndRecountsWhenSomethingIsUnlocked)
{
    StoreBlock* fence = Fence();
    ASSERT_NE(fence, nullptr) << "the store's section is closed by the store's own fence";
    ASSERT_NE(fence->TipText.Get(), nullptr);
    EXPECT_EQ(fence->TipText->text, "(1/5)");
    // Two more belts stand; the sign counts again only when an item is unlocked.
    for (float x : {30.0f, 34.0f})
        ASSERT_NE(UnitCreator::Instance().CreateUnit<ConveyorBelt>(BeltAsset, gm->buildingRoot.Get(),
                                                                   {x, 0, 40}, {}),
                  nullptr);
    rig->Frames(2);
    EXPECT_EQ(fence->TipText->text, "(1/5)");
    PriceFloor* scenery = Floor(ScenerySpotFloor);
    ASSERT_NE(scenery, nullptr);
    PayInFull(*scenery);
    // Waits for any change rather than for the right text, so a wrong count fails on the next line
    // with the text it showed. The one belt counted at the start and the two added make 3.
    ASSERT_TRUE(rig->RunUntil([&] { return fence->TipText->text != "(1/5)"; }, 120));
    EXPECT_EQ(fence->TipText->text, "(3/5)");
    EXPECT_TRUE(fence->GetGameObject().ActiveInHierarchy())
        << "another floor's unlock leaves the store fence standing";
}

TEST_F(Game_StoreFloor, PayingTheStoreFloorStartsTheOpeningMomentOnceAndPlayGoesOnAtTheShop)
{
    auto* floor = dynamic_cast<StorePriceFloor*>(Floor(StoreFloor));
    ASSERT_NE(floor, nullptr) << "the floor that opens the store's section is the store's price floor";
    // Its label comes up 2.5 s after the floor is laid, growing for half a second.
    floor->Init(floor->priceFloorPoolTransform, floor->unlockBuildingData);
    engine::Transform& label = floor->countUI->GetTransform();
    EXPECT_FLOAT_EQ(label.GetLocalScale().x, 0);
    // At 60 frames a second this is 2.33 s, just short of the delay; the 40 frames after it bring
    // the total to 3 s, when the growth has finished.
    rig->Frames(140);
    EXPECT_FLOAT_EQ(label.GetLocalScale().x, 0);
    rig->Frames(40);
    EXPECT_FLOAT_EQ(label.GetLocalScale().x, 1);

    // Fetched before the payment, because Fence() finds nothing once the fence has gone, while the
    // checks at the end still need the object.
    StoreBlock* fence = Fence();
    ASSERT_NE(fence, nullptr);
    EXPECT_FALSE(StoreGuide::Running());
    PayInFull(*floor);
    EXPECT_TRUE(StoreGuide::Running()) << "the paid floor starts the moment, before the store is even built";
    int guides = 0;
    GameState last = gm->gameState();
    double seconds = 0;
    bool tipShownWhileGuiding = false;
    const bool ended = rig->RunUntil(
        [&]
        {
            seconds += test::StartupRig::FrameSeconds;
            // Counts entries into the guide state, not frames spent in it: a guide lasting 100
            // frames adds 1.
            if (gm->gameState() == GameState::Guide && last != GameState::Guide) ++guides;
            last = gm->gameState();
            if (seconds < StoreBlock::PointSeconds - 0.1 && fence->GetGameObject().ActiveInHierarchy() &&
                fence->Tip->GetLocalScale().x == 1)
                tipShownWhileGuiding = true;
            // At least 1.5 s must pass before a stopped guide ends the run, which leaves time for
            // the states in between to be seen.
            return seconds > 1.5 && !StoreGuide::Running();
        },
        60 * 10);
    ASSERT_TRUE(ended);
    EXPECT_EQ(guides, 1);
    EXPECT_EQ(gm->gameState(), GameState::Playing)
        << "at a shop the moment shows the shelf and returns to play";
    ASSERT_NE(dynamic_cast<NormalStore*>(BaseStore::Of(GameManager::Instance())), nullptr);
    EXPECT_TRUE(tipShownWhileGuiding) << "the sign stays for the guide to point at";
    // The result is not used: if the sign never shrinks, the wait runs out after 120 frames and
    // the next check fails.
    rig->RunUntil([&] { return !fence->GetGameObject().ActiveInHierarchy(); }, 120);
    EXPECT_FALSE(fence->GetGameObject().ActiveInHierarchy()) << "the fence recycles once its sign has shrunk";
    EXPECT_FALSE(Saved(StoreFenceId));
    EXPECT_TRUE(Fence() == nullptr) << "no fence of the store's section is left standing";
}
