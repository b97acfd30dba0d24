// The restaurant of the second floor run through the real start-up: diners arriving up to the seats and queue
// places, sitting down, a hired waiter bringing the dishes from the line's storage, diners eating and paying
// 1.1 s after their last dish, and the guided diner's event recorded once; and the restaurant's own box of
// cash and double-revenue pad beside its desk.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../startup/StartupRig.h"
#include "engine/core/Transform.h"
#include "framework/datatable/DataTable.h"
#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRItem.h"
#include "game/economy/StoreProxy.h"
#include "game/world/agents/restaurantcustomer/RestaurantCustomer.h"
#include "game/world/agents/restaurantporter/RestaurantPorter.h"
#include "game/world/boosts/BoxOfCash.h"
#include "game/world/boosts/DoubleRevenueSlot.h"
#include "game/world/kernel/ResourceItem.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/level/GameManager.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/SettlementClerk.h"
#include "game/world/lines/Treasury.h"
#include "game/world/stores/Restaurant.h"
#include "game/world/stores/StoreGoods.h"
#include "game/world/stores/StoreGuide.h"
#include "game/world/stores/StoreRows.h"
#include "game/world/stores/StoreSeat.h"
#include "game/world/stores/StoreUnits.h"

using namespace Quindle;

namespace
{

constexpr int Steel = 1011;

// The second floor with both of its sections open: the steel and car lines, the settlement and the restaurant
// with two tables and four seats.
test::StartupSettings RestaurantOpen()
{
    test::StartupSettings s;
    std::string save = R"({"Buildings":[)";
    bool first = true;
    for (int id : {4,   1,   15,  9,   6,   101, 102, 103, 106, 107, 90, 14, 11,
                   201, 202, 203, 206, 207, 208, 91,  92,  93,  94,  95, 96, 97})
    {
        if (!first) save += ',';
        first = false;
        save += R"({"id":)";
        save += std::to_string(id);
        save += R"(,"level":2})";
    }
    save += R"(],"UnlockBuildings":[{"id":1101,"paid":0},{"id":1103,"paid":0},{"id":1104,"paid":0}],)";
    save += R"("UnlockedItemIds":[1100,1102]})";
    s.strings.push_back({"BuildingProxy_2", save});
    s.strings.push_back({"UserProxy", R"({"Level":2,"MaxLevel":2})"});
    s.strings.push_back({"ActivateVersion", "5.2.0"});
    return s;
}

class Game_RestaurantScenario : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CustomerOrder::Random().seed(11);
        rig = std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, RestaurantOpen());
        ASSERT_TRUE(rig->RunUntil(
            []
            {
                GameManager* gm = GameManager::Instance();
                return gm && gm->gameState() == GameState::Playing && BaseStore::Of(GameManager::Instance());
            },
            2400));
        restaurant = dynamic_cast<Restaurant*>(BaseStore::Of(GameManager::Instance()));
        ASSERT_NE(restaurant, nullptr);
        ASSERT_EQ(StoreGoods::Seats(GameManager::Instance()).size(), 4u);
        ASSERT_EQ(restaurant->LinePositions.size(), 3u);
    }
    static ResourceItem* Dish(int id)
    {
        const DRItem* row = ProxyManager::Table<DRItem>()->GetDataRow(id);
        auto* item = UnitCreator::Instance().CreateUnit<ResourceItem>(row->ItemAssetId(), nullptr, {}, {});
        if (item) item->Init(row, nullptr);
        return item;
    }
    RestaurantCustomer* Seated()
    {
        RestaurantCustomer* found = nullptr;
        rig->RunUntil(
            [&]
            {
                for (StoreSeat* seat : StoreGoods::Seats(GameManager::Instance()))
                    if (auto* d = dynamic_cast<RestaurantCustomer*>(seat->CustomerOnSeat.Get());
                        d &&
                        d->CustomerCurrentState() == RestaurantCustomerState::RestaurantCustomerWaitOrder &&
                        !d->MyOrder.Empty())
                        found = d;
                return found != nullptr;
            },
            60 * 30);
        return found;
    }

    std::unique_ptr<test::StartupRig> rig;
    Restaurant* restaurant = nullptr;
};

} // namespace

TEST_F(Game_RestaurantScenario, DinersFillTheSeatsAndQueueAndAHiredWaiterServesThemUntilTheyPay)
{
    ProxyManager::Get<StoreProxy>()->SetPorterLevel(0, 1);
    restaurant->OnPorterLevelUp(0, 1);
    ASSERT_NE(restaurant->GetPorters()[0].Get(), nullptr);
    std::size_t most = 0;
    const bool paid = rig->RunUntil(
        [&]
        {
            most = std::max(most, restaurant->Customers.size());
            // A seat and its diner point at each other; a queue entry holds the diner standing at its place.
            for (StoreSeat* seat : StoreGoods::Seats(GameManager::Instance()))
                if (auto* d = dynamic_cast<RestaurantCustomer*>(seat->CustomerOnSeat.Get()))
                {
                    EXPECT_EQ(d->MySeat.Get(), seat);
                }
            for (std::size_t i = 0; i < restaurant->CustomersInLine.size(); ++i)
                if (auto* d = dynamic_cast<RestaurantCustomer*>(restaurant->CustomersInLine[i].Get()))
                {
                    EXPECT_EQ(d->MyLinePosition.Get(), restaurant->LinePositions[i].Get());
                }
            return restaurant->BillsPaid() >= 2;
        },
        60 * 240);
    ASSERT_TRUE(paid) << "bills paid: " << restaurant->BillsPaid();
    EXPECT_LE(static_cast<int>(most), restaurant->Capacity()) << "seats + queue places + 2 at most";
    EXPECT_EQ(restaurant->Capacity(), 4 + 3 + 2);
    EXPECT_GT(restaurant->CashTaken(), engine::Decimal(0));
    ASSERT_NE(restaurant->treasury.Get(), nullptr);
    EXPECT_EQ(restaurant->treasury->Amount(), restaurant->CashTaken());
}

TEST_F(Game_RestaurantScenario, ADinerEatsAfterEachDishAndPaysTheSumTimesTheFactorAfterTheLast)
{
    RestaurantCustomer* diner = Seated();
    ASSERT_NE(diner, nullptr);
    diner->MyOrder.DemandNum[0] = 3;
    diner->MyOrder.DeliveredNum[0] = 0;
    const engine::Decimal unit = RestaurantCustomer::GetGoodsPrice(GameManager::Instance(), Steel);
    diner->ServeOrder(*Dish(Steel));
    rig->Frames(60);
    EXPECT_TRUE(diner->Eating()) << "one dish a second keeps the diner eating";
    diner->ServeOrder(*Dish(Steel));
    rig->Frames(90);
    EXPECT_FALSE(diner->Eating()) << "1.1 s after a dish the diner stops and waits for the rest";
    EXPECT_EQ(diner->CustomerCurrentState(), RestaurantCustomerState::RestaurantCustomerWaitOrder);
    diner->ServeOrder(*Dish(Steel));
    rig->Frames(60);
    EXPECT_EQ(diner->CustomerCurrentState(), RestaurantCustomerState::RestaurantCustomerWaitOrder)
        << "still eating the last";
    rig->Frames(10);
    EXPECT_EQ(diner->CustomerCurrentState(), RestaurantCustomerState::RestaurantCustomerPay);
    EXPECT_EQ(diner->Bill, unit * engine::Decimal(3) * engine::Decimal(StoreRows::CurrentPriceMul()));
    EXPECT_EQ(diner->MySeat.Get(), nullptr) << "the seat is free for the next diner";
}

TEST_F(Game_RestaurantScenario, TheGuidedDinersLeavingIsRecordedOnceAndAnEmptyRoomHasNoFirstDiner)
{
    restaurant->Customers.clear();
    EXPECT_EQ(restaurant->GetFirstCustomer(), nullptr);
    EXPECT_EQ(restaurant->firstCustomerId, -1);
    RestaurantCustomer* diner = Seated();
    ASSERT_NE(diner, nullptr);
    // The seated diner is the one the guide follows.
    std::erase_if(restaurant->Customers, [&](const auto& c) { return c.Get() == diner; });
    restaurant->Customers.insert(restaurant->Customers.begin(), engine::Ref<RestaurantCustomer>(diner));
    ASSERT_EQ(restaurant->GetFirstCustomer(), diner);
    const std::size_t before = restaurant->Customers.size();
    restaurant->OnCustomerLeave(*diner);
    restaurant->OnCustomerLeave(*diner);
    EXPECT_EQ(restaurant->Customers.size(), before - 1) << "a diner that already left the list is ignored";
}

TEST_F(Game_RestaurantScenario, TheOpeningMomentFollowsTheFirstDinerAndGivesUpWhenItNeverSits)
{
    GameManager* gm = GameManager::Instance();
    // The lift's arrival is over well before the moment starts.
    rig->Frames(60 * 10);
    ASSERT_FALSE(restaurant->Customers.empty());
    // Every seat taken by somebody else: the followed diner can only wander or queue.
    auto* other = UnitCreator::Instance().CreateUnit<RestaurantCustomer>(StoreUnits::Diner,
                                                                         gm->buildingRoot.Get(), {}, {});
    ASSERT_NE(other, nullptr);
    for (StoreSeat* seat : StoreGoods::Seats(GameManager::Instance()))
        seat->CustomerOnSeat = other;
    StoreGuide::Start(*gm);
    ASSERT_TRUE(rig->RunUntil([&] { return gm->gameState() == GameState::Guide; }, 60 * 3));
    const float limit = StoreGuide::StartDelay + StoreGuide::ShowSeconds + StoreGuide::MaxFollowSeconds +
                        StoreGuide::AfterSeatSeconds + 1;
    EXPECT_TRUE(
        rig->RunUntil([&] { return gm->gameState() == GameState::Playing; }, static_cast<int>(limit * 60)))
        << "the world goes back to play after a bounded wait";
    EXPECT_FALSE(StoreGuide::Running());
}

// The store's own boosts beside its desk: its box of cash comes out with the settlement's, ready to be taken,
// and goes back with it; its double-revenue pad shows with the main screen's offer and goes once the boost
// runs.
TEST(Game_StoreBoosts, TheBoxOfCashFollowsTheSettlementsAndThePadTheMainScreensOffer)
{
    test::StartupSettings settings = RestaurantOpen();
    settings.ints.push_back({"HasUnlockedDoubleRevenue", 1});
    // The floor's reward box was taken long ago: nothing but the offer starts the boost.
    settings.ints.push_back({Constant::Setting::HasBoxOfFloorLevel2, 1});
    settings.ints.push_back({"AD_ISVIP_FLAG", 1});
    test::StartupRig rig(QUINDLE_ASSET_ROOT, settings);
    ASSERT_TRUE(rig.RunUntil(
        []
        {
            GameManager* gm = GameManager::Instance();
            return gm && gm->gameState() == GameState::Playing && gm->mainform && BaseStore::Of(gm) &&
                   !LineKinds::Clerks(*gm).empty();
        },
        2400));
    rig.Frames(60);
    GameManager* gm = GameManager::Instance();
    BaseStore* store = BaseStore::Of(gm);
    SettlementClerk* clerk = LineKinds::Clerks(*gm).front();
    const auto boxes = [gm]
    {
        std::vector<BoxOfCash*> out;
        for (BoxOfCash* b : gm->Registry().Units<BoxOfCash>())
            if (!b->IsLeaving()) out.push_back(b);
        return out;
    };
    ASSERT_TRUE(boxes().empty());

    clerk->CreateABoxOfCash();
    rig.Frames(2);
    ASSERT_EQ(boxes().size(), 2u) << "the settlement's box and the store's";
    BoxOfCash* own = dynamic_cast<BoxOfCash*>(store->boxOfCash.Get());
    ASSERT_NE(own, nullptr);
    EXPECT_LT(
        engine::Vector3::Distance(own->GetTransform().GetPosition(), store->CashBoxPosition->GetPosition()),
        0.01f);
    EXPECT_EQ(own->_from, "auto_cd") << "made ready to be taken";
    EXPECT_GT(own->coin, 0);
    // The settlement's box goes unclaimed: the store's goes with it.
    for (int i = 0; i < 160 && !boxes().empty(); ++i)
        rig.Engine().Step(0.25);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(store->boxOfCash.Get(), nullptr);

    // The pad shows while the offer stands on the main screen and goes as soon as the boost is taken.
    ASSERT_NE(store->DoubleGoldFloor.Get(), nullptr);
    DoubleRevenueSlot* slot = DoubleRevenueSlot::OfWorld(gm);
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(gm->DoubleRevenue()->Offered(*gm)) << "it waits for its offer";
    EXPECT_FALSE(store->DoubleGoldFloor->ActiveSelf());
    // The offer comes (its button wakes on the screen first).
    slot->GetComponent<MainFormSlot>()->Show(true);
    rig.Frames(2);
    EXPECT_EQ(slot->State(), DoubleRevenueButtonState::Start) << "waking, the offer is not taken by itself";
    slot->Show();
    rig.Frames(2);
    EXPECT_TRUE(gm->DoubleRevenue()->Offered(*gm));
    EXPECT_TRUE(store->DoubleGoldFloor->ActiveSelf()) << "offered beside the desk too";
    ASSERT_NE(slot->Button(), nullptr);
    slot->Button()->OnClick();
    EXPECT_TRUE(gm->DoubleRevenue()->InUse(*gm)) << "the first use is free";
    EXPECT_FALSE(store->DoubleGoldFloor->ActiveSelf());
    store->DoubleGoldFloor->SetActive(true);
    rig.Frames(1);
    EXPECT_FALSE(store->DoubleGoldFloor->ActiveSelf()) << "and stays away while the boost runs";
}
