// The shop of the first floor run through the real start-up: customers arriving spaced and up to the shelf
// limit, hired porters refilling the shelves from the lines' storages, customers buying and paying their
// bills (times the store level's factor and the player's price choice), and porters with nothing to serve.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../startup/StartupRig.h"
#include "engine/core/Transform.h"
#include "framework/datatable/DataTable.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRItem.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/StoreProxy.h"
#include "game/world/agents/aiporter/AIPorter.h"
#include "game/world/agents/storecustomer/StoreCustomer.h"
#include "game/world/agents/storeporter/StorePorter.h"
#include "game/world/kernel/ResourceItem.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/UnitRegistry.h"
#include "game/world/level/GameManager.h"
#include "game/world/lines/Treasury.h"
#include "game/world/stores/NormalStore.h"
#include "game/world/stores/StoreGoods.h"
#include "game/world/stores/StoreRows.h"
#include "game/world/stores/StoreShelf.h"
#include "game/world/stores/StoreUnits.h"

using namespace Quindle;

namespace
{

constexpr int Tomato = 1001;
constexpr int FineTomato = 2001;

// The first floor with both of its sections open: the tomato and juice lines, the settlement, the shop and
// its two shelves.
test::StartupSettings ShopOpen()
{
    test::StartupSettings s;
    std::string save = R"({"Buildings":[)";
    bool first = true;
    for (int id :
         {4, 1, 15, 16, 9, 6, 101, 102, 103, 106, 107, 90, 14, 11, 201, 202, 203, 206, 207, 91, 92, 93})
    {
        if (!first) save += ',';
        first = false;
        save += R"({"id":)";
        save += std::to_string(id);
        save += R"(,"level":1})";
    }
    save += R"(],"UnlockBuildings":[{"id":1001,"paid":0},{"id":1003,"paid":0},{"id":1004,"paid":0}],)";
    save += R"("UnlockedItemIds":[1000,1002]})";
    s.strings.push_back({"BuildingProxy_1", save});
    s.strings.push_back({"ActivateVersion", "5.2.0"});
    // A player without interstitials: the adverts' stand-in loads in real time, so on a slow machine an
    // interstitial would come up during the run and hold the game until it is closed.
    s.ints.push_back({"AD_ISVIP_FLAG", 1});
    return s;
}

class Game_StoreScenario : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CustomerOrder::Random().seed(7);
        rig = std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, ShopOpen());
        ASSERT_TRUE(rig->RunUntil(
            []
            {
                GameManager* gm = GameManager::Instance();
                return gm && gm->gameState() == GameState::Playing && BaseStore::Of(GameManager::Instance());
            },
            2400));
        store = dynamic_cast<NormalStore*>(BaseStore::Of(GameManager::Instance()));
        ASSERT_NE(store, nullptr);
        ASSERT_EQ(StoreGoods::Shelves(GameManager::Instance()).size(), 2u);
    }
    void Hire(int slot)
    {
        ProxyManager::Get<StoreProxy>()->SetPorterLevel(slot, 1);
        store->OnPorterLevelUp(slot, 1);
    }
    static ResourceItem* Goods(int id)
    {
        const DRItem* row = ProxyManager::Table<DRItem>()->GetDataRow(id);
        auto* item = UnitCreator::Instance().CreateUnit<ResourceItem>(row->ItemAssetId(), nullptr, {}, {});
        if (item) item->Init(row, nullptr);
        return item;
    }
    StoreCustomer* NewCustomer()
    {
        auto* c = UnitCreator::Instance().CreateUnit<StoreCustomer>(
            StoreUnits::StoreCustomer, GameManager::Instance()->buildingRoot.Get(),
            store->GetTransform().GetPosition(), {});
        return c;
    }

    std::unique_ptr<test::StartupRig> rig;
    NormalStore* store = nullptr;
};

} // namespace

TEST_F(Game_StoreScenario, CustomersComeSpacedUpToTheShelfLimitAndPayForWhatThePortersShelved)
{
    Hire(0);
    Hire(1);
    ASSERT_NE(store->GetPorters()[0].Get(), nullptr);
    int lastId = store->CustomerId;
    double lastArrival = -10;
    double now = 0;
    std::size_t most = 0;
    int stocked = 0;
    const bool paid = rig->RunUntil(
        [&]
        {
            now += test::StartupRig::FrameSeconds;
            most = std::max(most, store->Customers.size());
            if (store->CustomerId != lastId)
            {
                EXPECT_GE(now - lastArrival, NormalStore::CustomerSpacing - 0.05)
                    << "customers come at least 2 s apart";
                lastArrival = now;
                lastId = store->CustomerId;
            }
            for (StoreShelf* shelf : StoreGoods::Shelves(GameManager::Instance()))
                stocked = std::max(stocked, shelf->Count());
            return store->BillsPaid() >= 2;
        },
        60 * 150);
    ASSERT_TRUE(paid) << "bills paid: " << store->BillsPaid() << ", most goods on a shelf: " << stocked;
    EXPECT_LE(most, 2u + NormalStore::MoreCustomersThanShelves) << "two more customers than shelves at most";
    EXPECT_GT(stocked, 0) << "the porters put goods on the shelves";
    EXPECT_GT(store->CashTaken(), engine::Decimal(0));
    // Every bill went onto the store's pile (the player never stood on it).
    ASSERT_NE(store->treasury.Get(), nullptr);
    EXPECT_EQ(store->treasury->Amount(), store->CashTaken());
}

TEST_F(Game_StoreScenario, ACompleteBillIsThePricesTimesTheStoreFactorAndThePlayersPriceChoice)
{
    ProxyManager::Get<StoreProxy>()->SetStoreLevel(2);
    const double mul = StoreRows::CurrentPriceMul();
    ASSERT_GT(mul, 1.0);
    ProxyManager::Get<BuildingProxy>()->SaveProductPriceMulti(StoreRows::WorldLevel(), Tomato, 50);
    StoreCustomer* customer = NewCustomer();
    ASSERT_NE(customer, nullptr);
    customer->MyOrder.SetRandomGoods({ProxyManager::Table<DRItem>()->GetDataRow(Tomato)});
    customer->MyOrder.DemandNum[0] = 3;
    const engine::Decimal unit = StoreGoods::PriceOfKind(GameManager::Instance(), Tomato % 1000);
    ASSERT_GT(unit, engine::Decimal(0));
    EXPECT_EQ(customer->GetOrderCount({Tomato, FineTomato}), 3);
    EXPECT_FALSE(customer->ServeOrder(*Goods(Tomato)));
    // The upgraded form counts for the kind, at the price of what the line makes now.
    EXPECT_FALSE(customer->ServeOrder(*Goods(FineTomato)));
    EXPECT_EQ(customer->GetOrderCount({Tomato}), 1);
    EXPECT_TRUE(customer->ServeOrder(*Goods(Tomato)));
    // The choice was made for the plain tomato: the fine one sells at the line's price, as at the truck.
    const engine::Decimal expected =
        unit * (engine::Decimal(1.5) * engine::Decimal(2) + engine::Decimal(1)) * engine::Decimal(mul);
    EXPECT_EQ(customer->Bill, expected) << customer->Bill.ToString() << " vs " << expected.ToString();
    const engine::Decimal before = store->CashTaken();
    customer->PayOrder();
    EXPECT_EQ(store->CashTaken() - before, expected);
    EXPECT_EQ(customer->Bill, engine::Decimal(0));
}

TEST_F(Game_StoreScenario, APorterWhoseGoodsNoStorageKeepsWaitsIdleAtItsPost)
{
    Hire(0);
    auto* porter = dynamic_cast<StorePorter*>(store->GetPorters()[0].Get());
    ASSERT_NE(porter, nullptr);
    // A porter slot for goods no line of this floor makes.
    porter->GoodsList = {1999};
    rig->Frames(240);
    EXPECT_EQ(porter->StorePorterCurrentState(), StorePorterState::StorePorterWait);
    EXPECT_TRUE(porter->IsIdle) << "it does not run on the spot";
    EXPECT_EQ(porter->targetGoodsStorage.Get(), nullptr);
}

TEST_F(Game_StoreScenario, ACustomerWhoseKindHasNoShelfPaysWhatItOwesAndLeaves)
{
    StoreCustomer* customer = NewCustomer();
    ASSERT_NE(customer, nullptr);
    customer->Init(9000);
    customer->MyOrder.SetRandomGoods({ProxyManager::Table<DRItem>()->GetDataRow(1011)});
    const int before = store->BillsPaid();
    ASSERT_TRUE(rig->RunUntil([&] { return store->BillsPaid() > before; }, 60 * 20));
    EXPECT_EQ(store->CashTaken(), engine::Decimal(0)) << "a bill of nothing is still paid";
}

TEST_F(Game_StoreScenario, TheReportCountsEveryoneWorkingAndShoppingByTheirState)
{
    Hire(0);
    GameManager* gm = GameManager::Instance();
    ASSERT_TRUE(rig->RunUntil([&] { return gm->Registry().Count<StoreCustomer>() >= 2; }, 60 * 10));
    const nlohmann::json report = UnitKinds::Reports().at("store")(*gm);
    int counted = 0;
    for (const auto& entry : report["agents"].items())
        counted += entry.value().get<int>();
    // The player's character carries goods too, but is nobody the store counts.
    EXPECT_EQ(counted, gm->Registry().Count<StoreCustomer>() + gm->Registry().Count<StorePorter>() +
                           gm->Registry().Count<AIPorter>());
    auto* porter = dynamic_cast<StorePorter*>(store->GetPorters()[0].Get());
    ASSERT_NE(porter, nullptr);
    EXPECT_GE(report["agents"].value(StorePorterStateName(porter->StorePorterCurrentState()), 0), 1);
    const StoreCustomer* customer = gm->Registry().Units<StoreCustomer>().front();
    EXPECT_GE(report["agents"].value(StoreCustomerStateName(customer->CustomerCurrentState()), 0), 1);
}
