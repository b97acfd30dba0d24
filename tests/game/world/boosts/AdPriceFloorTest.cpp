// The advert floor in the world: its marker by the way it will be paid, the ring that fills while the player
// stands on it, and its payment by ticket, diamonds or a rewarded advert that pays only once it completes.
#include <gtest/gtest.h>

#include "BoostsRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/FillRenderer.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/UserProxy.h"
#include "game/services/ABTestManager.h"
#include "game/services/ServiceHub.h"
#include "game/services/ads/CPAdManager.h"
#include "game/world/boosts/AdPriceFloor.h"
#include "game/world/kernel/LevelConfig.h"
#include "game/world/level/GameManager.h"
#include "game/world/player/Boss.h"
#include "sdk/ads/LocalAds.h"

using namespace Quindle;
using sdk::ads::AdFormat;
using sdk::ads::ShowAction;
using sdk::ads::ShowScript;

namespace
{

// The arrival's scenery floor of world level 2, which the layout makes the advert floor (20 diamonds).
constexpr int AdFloor = 1101;
constexpr int AdFloorDiamonds = 20;

class Game_AdPriceFloor : public ::testing::Test
{
protected:
    static GameManager* World() { return GameManager::Instance(); }
    static UserProxy& User() { return *ProxyManager::Get<UserProxy>(); }
    static AdPriceFloor* Floor() { return dynamic_cast<AdPriceFloor*>(World()->GetPriceFloorByID(AdFloor)); }
    static bool Pending()
    {
        const BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>();
        for (const UnlockBuildingData& d : proxy->UnlockBuildings)
            if (d.id == AdFloor) return true;
        return false;
    }
    static sdk::ads::LocalAds& Ads() { return boosts_test::Ads(); }
    static float Angle()
    {
        engine::FillRenderer* ring = Floor()->RenderFillpercentage.Get();
        return ring ? ring->GetMaterial().GetFloat(engine::FillRenderer::AngleProperty) : -1;
    }
    static const char* Marker()
    {
        const AdPriceFloor* f = Floor();
        const bool d = f->diamondPlace->ActiveSelf(), a = f->AdPlace->ActiveSelf(),
                   t = f->TicketPlace->ActiveSelf();
        if (d + a + t != 1) return "not exactly one";
        return d ? "diamond" : a ? "ad" : "ticket";
    }
    static void Place(engine::Vector3 local) { boosts_test::PlaceLocal(local); }
    static void StepOn() { Place(World()->GetPriceFloorPoolTransform(AdFloor)->LocalPos); }
    static void StepOff()
    {
        Place(World()->GetPriceFloorPoolTransform(AdFloor)->LocalPos + engine::Vector3{0, 0, 4});
    }

    void Start()
    {
        rig = boosts_test::StartAt(2);
        ASSERT_NE(rig, nullptr);
        ASSERT_NE(Floor(), nullptr) << "the layout places the advert floor";
        StepOff();
        rig->Frames(40);
    }
    // Seconds of play at the rig's frame rate.
    void Seconds(double s) { rig->Frames(static_cast<int>(s * 60)); }

    std::unique_ptr<test::StartupRig> rig;
};

} // namespace

TEST_F(Game_AdPriceFloor, TheLayoutsAdvertFloorCostsNoCashAndPaysOnlyWithACompletedAdvert)
{
    Start();
    EXPECT_EQ(Floor()->GetPrice(), 0);
    EXPECT_EQ(Floor()->price, AdFloorDiamonds);
    EXPECT_STREQ(Marker(), "ad") << "a player who never bought anything sees the advert";

    // Leaving before the ring is full pays nothing and empties it.
    StepOn();
    Seconds(0.9);
    EXPECT_GT(Angle(), 0);
    StepOff();
    Seconds(0.3);
    EXPECT_EQ(Angle(), 0);
    EXPECT_EQ(Ads().Displays(AdFormat::Rewarded), 0);

    // An advert closed early or failing leaves the floor unpaid, and staying on it does not try again: an
    // advert that would now be watched is not shown until the player steps off and on.
    for (const ShowAction failure : {ShowAction::CloseEarly, ShowAction::Fail})
    {
        SCOPED_TRACE(failure == ShowAction::Fail ? "failed" : "closed early");
        Ads().SetDefaultShow(ShowScript{failure});
        StepOn();
        Seconds(8);
        EXPECT_TRUE(Pending());
        EXPECT_NE(Floor(), nullptr);
        Ads().SetDefaultShow(ShowScript{ShowAction::Watch});
        Seconds(8);
        EXPECT_TRUE(Pending()) << "no second advert while the player stays";
        StepOff();
        Seconds(1);
        ASSERT_TRUE(boosts_test::AdvertReady(*rig));
    }
    EXPECT_GE(Ads().Displays(AdFormat::Rewarded), 1);

    // A watched advert pays it: the floor goes and what it guards is unlocked.
    const int diamonds = User().Diamond();
    StepOn();
    ASSERT_TRUE(rig->RunUntil([] { return !Pending(); }, 900));
    EXPECT_EQ(User().Diamond(), diamonds);
    Seconds(1);
    EXPECT_EQ(World()->GetPriceFloorByID(AdFloor), nullptr);
    for (int id : World()->currentLevelConfig()->FindPriceFloor(AdFloor)->UnlockItems)
        EXPECT_NE(World()->GetBuildingByID(id), nullptr) << "unlocked building " << id;
}

TEST_F(Game_AdPriceFloor, ATicketPaysFirstThenDiamondsForBuyersAndTheMarkerFollows)
{
    Start();
    // After any purchase the floor asks for diamonds, refreshed at once by the purchase event.
    ABTestManager::SetIsPurchaseAnyItem(true);
    EventManager::Instance().NotifyEvent(Constant::Event::OnPurchaseSuccess, {EventArg(std::string("pack"))});
    rig->Frames(2);
    EXPECT_STREQ(Marker(), "diamond");
    // A ticket wins over diamonds.
    User().AddVideoTicket(1, VideoTicketTransferType::Undefine);
    rig->Frames(2);
    EXPECT_STREQ(Marker(), "ticket");
    User().AddDiamond(AdFloorDiamonds);
    const int diamonds = User().Diamond();
    StepOn();
    ASSERT_TRUE(rig->RunUntil([] { return !Pending(); }, 300))
        << "the ring fills in 1.5 s and the ticket pays";
    EXPECT_EQ(User().VideoTicket(), 0);
    EXPECT_EQ(User().Diamond(), diamonds) << "the ticket paid, not the diamonds";
    EXPECT_EQ(Ads().Displays(AdFormat::Rewarded), 0);
}

TEST_F(Game_AdPriceFloor, TooFewDiamondsLeaveItUnpaidAndEnoughPayItsPrice)
{
    Start();
    ABTestManager::SetIsPurchaseAnyItem(true);
    EventManager::Instance().NotifyEvent(Constant::Event::OnPurchaseSuccess, {EventArg(std::string("pack"))});
    User().AddDiamond(AdFloorDiamonds - 1 - User().Diamond());
    StepOn();
    Seconds(3);
    EXPECT_TRUE(Pending());
    EXPECT_EQ(User().Diamond(), AdFloorDiamonds - 1);
    StepOff();
    Seconds(1);
    User().AddDiamond(1);
    StepOn();
    ASSERT_TRUE(rig->RunUntil([] { return !Pending(); }, 300));
    EXPECT_EQ(User().Diamond(), 0);
    EXPECT_EQ(Ads().Displays(AdFormat::Rewarded), 0);
}
