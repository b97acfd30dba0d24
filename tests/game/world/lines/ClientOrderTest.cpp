// Client orders: what a visitor asks for, and on the second floor a visitor that lands once the first line
// opens, takes the goods the player carries in, and pays its reward once: plain, or three times for a
// watched advert or a video ticket; an advert that fails or is closed pays nothing and keeps the offer.
#include <gtest/gtest.h>

#include <map>

#include "../boosts/BoostsRig.h"
#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "framework/setting/SettingManager.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/datatables/DRItem.h"
#include "game/datatables/DRLevel.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/MathTool.h"
#include "game/economy/UserProxy.h"
#include "game/services/ABTestManager.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/boosts/forms/PriceMultiplierDialog.h"
#include "game/world/kernel/ResourceItem.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/lines/ClientOrder.h"
#include "game/world/lines/forms/UIClientOrder.h"
#include "game/world/player/CarryItemHelper.h"
#include <set>

using namespace Quindle;
using sdk::ads::ShowAction;
using sdk::ads::ShowScript;

namespace
{

TEST(Game_ClientOrderContent, OneToThreeKindsWithoutRepeatsEachWantedFiveToFifteenTimes)
{
    const DRItem a, b, c, d;
    // The smallest and the largest draws bound what an order can hold.
    const auto lowest = [](int lo, int) { return lo; };
    const auto highest = [](int, int hi) { return hi - 1; };
    struct Case
    {
        std::vector<const DRItem*> kinds;
        std::size_t fewest, most;
    };
    for (const Case& k :
         {Case{{}, 0, 0}, Case{{&a}, 1, 1}, Case{{&a, &b}, 1, 2}, Case{{&a, &b, &c, &d}, 1, 3}})
    {
        SCOPED_TRACE(k.kinds.size());
        const auto few = ClientOrder::MakeOrder(k.kinds, lowest);
        const auto many = ClientOrder::MakeOrder(k.kinds, highest);
        EXPECT_EQ(few.goods.size(), k.fewest);
        EXPECT_EQ(many.goods.size(), k.most);
        for (int t : few.totals)
            EXPECT_EQ(t, 5);
        for (int t : many.totals)
            EXPECT_EQ(t, 15);
        std::set<const DRItem*> distinct(many.goods.begin(), many.goods.end());
        EXPECT_EQ(distinct.size(), many.goods.size()) << "no kind twice";
    }
}

double Cash()
{
    const ItemProxy* items = ProxyManager::Get<ItemProxy>();
    return items ? items->ItemDecimalCount(ItemProxy::CashId).ToDouble() : 0;
}

UIClientOrder* Dialog()
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<UIClientOrder*>(UIComponentExtend::GetUIForm(*ui, UIFormType::ClientOrderUI))
              : nullptr;
}

ClientOrder* Order()
{
    return GameManager::Instance()->Registry().Single<ClientOrder>();
}

// World level 2 on a first visit: the first line (and with it the order's mat) opens, and its visitor lands.
class Game_ClientOrder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig = boosts_test::StartAt(2, true);
        ASSERT_NE(rig, nullptr);
    }
    void OpenFirstLine()
    {
        ASSERT_TRUE(boosts_test::OpenFirstLine(*rig));
        boosts_test::PlaceLocal({3.5f, 0, 24});
        ASSERT_TRUE(rig->RunUntil([] { return Order() != nullptr; }, 600))
            << "the order opens with the first line";
    }
    void Land()
    {
        ASSERT_NO_FATAL_FAILURE(OpenFirstLine());
        ASSERT_TRUE(boosts_test::RunUntilCoarse(
            *rig, [] { return Order()->orderStarted; }, 5, 0.05))
            << "the first visitor comes at once and lands in three seconds";
    }
    // Two of each wanted kind (a small order), carried by the player.
    void CarryTheOrder()
    {
        ClientOrder& order = *Order();
        for (int& t : order.orderTotal)
            t = 2;
        Boss* boss = GameManager::Instance()->boss();
        for (const DRItem* row : order.orderGoods)
            for (int i = 0; i < 2; ++i)
            {
                auto* item = UnitCreator::Instance().CreateUnit<ResourceItem>(
                    row->ItemAssetId(), GameManager::Instance()->buildingRoot.Get(),
                    boss->GetTransform().GetPosition(), {});
                ASSERT_NE(item, nullptr);
                item->Init(row, nullptr);
                ASSERT_TRUE(boss->AddItem(*item));
            }
    }
    void WalkIn() { boosts_test::PlaceAt(Order()->GetTransform().GetPosition()); }
    void WalkOut() { boosts_test::PlaceLocal({3.5f, 0, 24}); }
    // Carries the order in, waits for every item to land, and steps back out with the dialog still open.
    void Complete()
    {
        ASSERT_NO_FATAL_FAILURE(CarryTheOrder());
        WalkIn();
        ASSERT_TRUE(boosts_test::RunUntilCoarse(
            *rig, [] { return Order()->IsOrderFinished() && Order()->jumpingGoods == 0; }, 8, 0.02));
        rig->Frames(10);
    }

    std::unique_ptr<test::StartupRig> rig;
};

} // namespace

TEST_F(Game_ClientOrder, AVisitorLandsOrdersTheFloorsGoodsTakesThemAndPaysOnceAfterAWatchedAdvert)
{
    ASSERT_NO_FATAL_FAILURE(Land());
    ClientOrder& order = *Order();
    ASSERT_FALSE(order.orderGoods.empty());
    EXPECT_LE(order.orderGoods.size(), 3u);
    for (int t : order.orderTotal)
        EXPECT_TRUE(t >= 5 && t <= 15) << t;
    framework::SettingManager& settings = ProxyManager::Settings();
    EXPECT_TRUE(ClientOrder::IsCilentOrderInit());
    EXPECT_EQ(settings.GetInt("order_client_unlocked_" +
                                  std::to_string(GameManager::Instance()->currentLevel()->Id()),
                              0),
              1);
    EXPECT_EQ(settings.GetInt("order_client_guide", 0), 1);
    const int reward = order.GetTotalReward();
    ASSERT_GT(reward, 0);
    EXPECT_TRUE(order.rewardBubble->ActiveSelf());
    EXPECT_EQ(order.cashText->text, MathTool::TranslateNum(reward));
    EXPECT_EQ(GameManager::Instance()->Report()["clientOrder"]["phase"], "ordering");

    // Walking in opens the dialog and hands over what the order wants; the bubble and the cells count it.
    ASSERT_NO_FATAL_FAILURE(CarryTheOrder());
    WalkIn();
    ASSERT_TRUE(rig->RunUntil([] { return Dialog() != nullptr; }, 60));
    EXPECT_FALSE(Dialog()->claimObj->ActiveSelf()) << "goods still missing";
    ASSERT_TRUE(boosts_test::RunUntilCoarse(
        *rig, [] { return Order()->IsOrderFinished() && Order()->jumpingGoods == 0; }, 8, 0.02));
    rig->Frames(10);
    EXPECT_EQ(GameManager::Instance()->boss()->carryItemHelper->resourceCount(), 0);
    EXPECT_TRUE(order.complteBubble->ActiveSelf());
    EXPECT_TRUE(Dialog()->claimObj->ActiveSelf());
    EXPECT_FALSE(Dialog()->processingButton->ActiveSelf());

    // A failed advert and a closed one pay nothing and keep the offer; a watched one pays three times, once.
    const double before = Cash();
    struct Case
    {
        const char* name;
        ShowAction advert;
    };
    for (const Case& c : {Case{"failed", ShowAction::Fail}, Case{"closed early", ShowAction::CloseEarly}})
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(boosts_test::AdvertReady(*rig));
        boosts_test::Ads().SetDefaultShow(ShowScript{c.advert});
        Dialog()->OnClickAdBtn();
        rig->Frames(8 * 60);
        EXPECT_EQ(Cash(), before);
        ASSERT_NE(Dialog(), nullptr) << "the offer stays";
        EXPECT_TRUE(order.orderStarted) << "the visitor waits";
    }
    ASSERT_TRUE(boosts_test::AdvertReady(*rig));
    boosts_test::Ads().SetDefaultShow(ShowScript{ShowAction::Watch});
    Dialog()->OnClickAdBtn();
    Dialog()->OnClickAdBtn(); // a second tap while the advert runs starts nothing more
    ASSERT_TRUE(rig->RunUntil([] { return Dialog() == nullptr; }, 12 * 60));
    rig->Frames(120);
    EXPECT_EQ(Cash(), before + 3.0 * reward);
    EXPECT_FALSE(order.orderStarted) << "the paid visitor flies off";
    WalkOut();
    rig->Frames(60);
    EXPECT_EQ(Cash(), before + 3.0 * reward) << "paid once";

    // The next one lands 115 s after the last one left (and 3 s of landing).
    ASSERT_TRUE(boosts_test::RunUntilCoarse(
        *rig, [] { return std::string(Order()->Phase()) == "waiting"; }, 8, 0.05));
    EXPECT_FALSE(boosts_test::RunUntilCoarse(
        *rig, [] { return Order()->orderStarted; }, 116, 0.25));
    EXPECT_TRUE(boosts_test::RunUntilCoarse(
        *rig, [] { return Order()->orderStarted; }, 4, 0.05));
}

TEST_F(Game_ClientOrder, AnUnfinishedOrderPaysNothingItsClockStopsInTheHomeLandAndItLeavesAtTheEnd)
{
    ASSERT_NO_FATAL_FAILURE(Land());
    ClientOrder& order = *Order();
    const double before = Cash();
    WalkIn();
    ASSERT_TRUE(rig->RunUntil([] { return Dialog() != nullptr; }, 60));
    rig->Frames(40);
    ASSERT_TRUE(boosts_test::AdvertReady(*rig));
    boosts_test::Ads().SetDefaultShow(ShowScript{ShowAction::Watch});
    Dialog()->OnClickAdBtn();
    rig->Frames(8 * 60);
    ASSERT_NE(Dialog(), nullptr) << "the advert button keeps the dialog open and shows no advert";
    EXPECT_EQ(Cash(), before);
    ProxyManager::Get<UserProxy>()->AddVideoTicket(1, VideoTicketTransferType::Store);
    rig->Frames(2);
    EXPECT_TRUE(Dialog()->ticketBtn->GetGameObject().ActiveSelf()) << "with a ticket the ticket button shows";
    Dialog()->OnClickTicketBtn();
    rig->Frames(60);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(ProxyManager::Get<UserProxy>()->VideoTicket(), 1) << "no ticket spent";
    EXPECT_EQ(Cash(), before);
    EXPECT_TRUE(order.orderStarted);

    // Reopened, it takes the order's clock; the clock waits while the player is in the home land.
    WalkOut();
    rig->Frames(30);
    const int left = order.orderTime;
    order.IsPlayerInHomeland = true;
    boosts_test::RunUntilCoarse(
        *rig, [] { return false; }, 5, 0.1);
    EXPECT_EQ(order.orderTime, left);
    order.IsPlayerInHomeland = false;
    WalkIn();
    ASSERT_TRUE(rig->RunUntil([] { return Dialog() != nullptr; }, 60));
    EXPECT_EQ(Dialog()->data.orderTime, order.orderTime);

    // Time out: the dialog closes, nothing is paid, the visitor leaves.
    ASSERT_TRUE(boosts_test::RunUntilCoarse(
        *rig, [] { return !Order()->orderStarted; }, 185, 0.25));
    rig->Frames(60);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Cash(), before);
}

TEST_F(Game_ClientOrder, AClaimOrATicketPaysTheFinishedOrderOnceAndClosingItStillPaysThePlainReward)
{
    ASSERT_NO_FATAL_FAILURE(Land());
    struct Case
    {
        const char* name;
        int times;
    };
    // One visitor after another: the claim button, then a video ticket, then the close button.
    for (const Case& c : {Case{"claim", 1}, Case{"ticket", 3}, Case{"close", 1}})
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(boosts_test::RunUntilCoarse(
            *rig, [] { return Order()->orderStarted; }, 130, 0.25));
        ASSERT_NO_FATAL_FAILURE(Complete());
        ASSERT_NE(Dialog(), nullptr);
        const int reward = Order()->GetTotalReward();
        const double before = Cash();
        if (std::string(c.name) == "ticket")
        {
            ProxyManager::Get<UserProxy>()->AddVideoTicket(1, VideoTicketTransferType::Store);
            rig->Frames(2);
            Dialog()->OnClickTicketBtn();
            EXPECT_EQ(ProxyManager::Get<UserProxy>()->VideoTicket(), 0);
        }
        else if (std::string(c.name) == "claim")
            Dialog()->OnClickProcess();
        else
            Dialog()->OnClickCloseButton();
        rig->Frames(120);
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_EQ(Cash(), before + c.times * static_cast<double>(reward));
        EXPECT_FALSE(Order()->orderStarted);
        WalkOut();
        rig->Frames(30);
    }
}

TEST_F(Game_ClientOrder, WithTheExperimentOffNoVisitorComes)
{
    ABTestManager::SetDebugABTEST("DIV_CLIENT_ORDER_v310", 0);
    ASSERT_NO_FATAL_FAILURE(OpenFirstLine());
    EXPECT_FALSE(boosts_test::RunUntilCoarse(
        *rig, [] { return Order()->orderStarted; }, 100, 0.25));
    EXPECT_FALSE(Order()->clientNPC->ActiveSelf());
    ABTestManager::SetDebugABTEST("DIV_CLIENT_ORDER_v310", -1);
}
