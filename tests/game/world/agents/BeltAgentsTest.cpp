// A line's own porter and overseer on the second floor, through the real start-up: the porter fetches its
// line's goods from the storage and the truck unloads it, it goes home when there is nothing to fetch, and
// the overseer keeps to its cooldown; two searching AI porters never claim the same storage.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../startup/StartupRig.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/ProxyManager.h"
#include "game/world/agents/aiporter/AIPorter.h"
#include "game/world/agents/aiporter/CBeltAIPorter.h"
#include "game/world/agents/aiporter/CBeltOverseer.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/level/GameManager.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/lines/SettlementClerk.h"
#include "game/world/lines/Treasury.h"
#include "game/world/player/CarryItemHelper.h"
#include "game/world/stores/StoreUnits.h"

using namespace Quindle;

namespace
{

// Starts the game from a save in which belt 101 already has its porter and overseer, then checks
// what the two do. SecondFloorWithAgents writes that save as JSON, and the fixture runs the
// start-up until the belt has made both agents, so a test body begins with live pointers to them.
// The first test follows a load until the treasury grows; the second takes the goods away to send
// the porter home, then sets two new porters searching.
test::StartupSettings SecondFloorWithAgents()
{
    test::StartupSettings s;
    std::string save = R"({"Buildings":[)";
    bool first = true;
    for (int id : {4, 1, 15, 9, 6, 101, 102, 103, 106, 107, 90, 14, 11, 201, 202, 203, 206, 207, 208})
    {
        // JSON allows no comma after the last element, so one goes before each entry but the
        // first: ids 4 and 1 get a single comma between them.
        if (!first) save += ',';
        first = false;
        save += R"({"id":)";
        save += std::to_string(id);
        save += R"(,"level":2})";
    }
    save += R"(],"UnlockBuildings":[{"id":1101,"paid":0}],"UnlockedItemIds":[1100,1102]})";
    s.strings.push_back({"BuildingProxy_2", save});
    s.strings.push_back({"UserProxy", R"({"Level":2,"MaxLevel":2})"});
    s.strings.push_back(
        {"CBeltLevelProxy_2",
         R"({"CBeltCDataList":[{"CBeltBuildingId":101,"CBeltBuildingLev":1,"CBeltBuildingMaxLev":20,"CBeltOverseerLev":1,"CBeltAIPorterLev":1}]})"});
    s.strings.push_back({"ActivateVersion", "5.2.0"});
    return s;
}

class Game_BeltAgents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig = std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, SecondFloorWithAgents());
        // The belt is looked up afresh on each check, as it may not exist yet during start-up. A
        // failed ASSERT here ends SetUp and gtest then skips the test body, so the tests use these
        // pointers without checking them.
        ASSERT_TRUE(rig->RunUntil(
            [&]
            {
                GameManager* gm = GameManager::Instance();
                belt = gm ? dynamic_cast<ConveyorBelt*>(gm->GetBuildingByID(101)) : nullptr;
                return gm && gm->gameState() == GameState::Playing && belt && belt->CBeltAIPorter() &&
                       belt->CBeltOverseer();
            },
            2400))
            << "the line makes its hired porter and overseer";
        // The wait has shown both agents to be non-null, so a null after these casts means an
        // agent of another class.
        porter = dynamic_cast<CBeltAIPorter*>(belt->CBeltAIPorter());
        overseer = dynamic_cast<CBeltOverseer*>(belt->CBeltOverseer());
        ASSERT_NE(porter, nullptr);
        ASSERT_NE(overseer, nullptr);
    }

    std::unique_ptr<test::StartupRig> rig;
    ConveyorBelt* belt = nullptr;
    CBeltAIPorter* porter = nullptr;
    CBeltOverseer* overseer = nullptr;
};

} // namespace

TEST_F(Game_BeltAgents, TheBeltPorterCarriesItsLinesGoodsToTheTruckAndTheOverseerKeepsItsCooldown)
{
    GameManager* gm = GameManager::Instance();
    const auto clerks = gm->Registry().Units<SettlementClerk>();
    ASSERT_FALSE(clerks.empty());
    Treasury* pile = clerks.front()->treasury.Get();
    ASSERT_NE(pile, nullptr);
    const engine::Decimal before = pile->Amount();
    // An empty load alone proves no trip, so the highest load seen is kept: counts of 0, 3, 5, 0
    // leave 5 here, and only the last 0 passes as unloaded, provided the pile has grown too.
    int most = 0;
    const bool delivered = rig->RunUntil(
        [&]
        {
            most = std::max(most, porter->GetResourceItemsCount());
            return most > 0 && porter->GetResourceItemsCount() == 0 && pile->Amount() > before;
        },
        60 * 120);
    EXPECT_TRUE(delivered) << "most carried " << most << ", state "
                           << AIPorterStateName(porter->AIPorterCurrentState());
    EXPECT_GE(overseer->overseerHitCdTime, CBeltOverseer::MinCooldown);
    EXPECT_NE(overseer->cBeltOverseerState, CBeltOverseerState::CBeltOverseerWait)
        << "a hired overseer works or rests";
}

TEST_F(Game_BeltAgents, ABeltPorterWithNothingToFetchGoesHomeAndTwoSearchersNeverClaimOneStorage)
{
    // Nothing to fetch: the belt's storage emptied and its line stopped.
    belt->PauseWorking(true);
    GameManager* gm = GameManager::Instance();
    for (GoodsStorage* storage : gm->Registry().Units<GoodsStorage>())
        while (storage->GetResourceItemsCount() > 0 && !storage->resourceItems.empty())
        {
            // Recycled before pop_back drops the entry that leads to it. Each turn shortens the
            // list, so the loop ends even if the count stays above zero.
            if (ResourceItem* item = storage->resourceItems.back().Get()) item->DoRecycle();
            storage->resourceItems.pop_back();
        }
    // Four units away is well outside the 1.2 that counts as home, so the wait below can't succeed
    // before the porter has moved.
    porter->GetTransform().SetPosition(porter->initPos + engine::Vector3{4, 0, 0});
    if (auto* agent = porter->navMeshAgentPorter.Get())
        agent->Warp(porter->initPos + engine::Vector3{4, 0, 0});
    porter->ChangeFsmState(AIPorterState::AiSearchState);
    EXPECT_TRUE(rig->RunUntil(
        [&]
        { return engine::Vector3::Distance(porter->GetTransform().GetPosition(), porter->initPos) <= 1.2f; },
        60 * 20))
        << "it walks back to its spot by the line";

    // Two hired porters searching at once: each claims its own storage, never the same one.
    auto* a = UnitCreator::Instance().CreateUnit<AIPorter>(StoreUnits::AIPorter, gm->buildingRoot.Get(),
                                                           porter->initPos, {});
    auto* b = UnitCreator::Instance().CreateUnit<AIPorter>(StoreUnits::AIPorter, gm->buildingRoot.Get(),
                                                           porter->initPos, {});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    belt->PauseWorking(false);
    const auto storages = gm->Registry().Units<GoodsStorage>();
    ASSERT_GE(storages.size(), 1u);
    rig->RunUntil([&] { return storages.front()->GetResourceItemsCount() > 0; }, 60 * 30);
    // Both answers are stored first, so b is asked even when a has claimed; calls placed inside
    // the || below would skip b.
    const bool aClaims = a->IsHadPointMove();
    const bool bClaims = b->IsHadPointMove();
    EXPECT_TRUE(aClaims || bClaims);
    // With a single storage one porter may get nothing: a true and b false passes the check above
    // and leaves no pair to compare.
    if (aClaims && bClaims)
    {
        EXPECT_NE(a->goodsStorageFind.Get(), b->goodsStorageFind.Get());
    }
}
