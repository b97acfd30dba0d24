// A world ad spot's payment: a ticket first, then diamonds for buyers where the spot allows it, else an
// advert that pays only with its reward.
#include "../ServicesFixture.h"

#include "game/economy/UserProxy.h"
#include "game/services/ads/AdFloorPayment.h"

using namespace Quindle;
using namespace services_test;
using sdk::ads::AdFormat;
using sdk::ads::ShowAction;
using sdk::ads::ShowScript;

namespace
{
class Game_AdFloorPayment : public ServicesTest
{
};
} // namespace

TEST_F(Game_AdFloorPayment, ATicketThenDiamondsForBuyersElseARewardedAdvert)
{
    StartAds();
    AdFloorPayment::Spot spot;
    spot.placement = "success_ad_floor_R";
    spot.price = 30;
    int paid = 0;
    const auto onPaid = [&] { ++paid; };

    // A player who never bought anything sees the advert; one with a ticket pays with it even where the
    // spot would take diamonds.
    EXPECT_EQ(AdFloorPayment::LookOf(spot).marker, AdFloorPayment::Marker::Ad);
    User().AddVideoTicket(1, VideoTicketTransferType::Undefine);
    ABTestManager::SetIsPurchaseAnyItem(true);
    EXPECT_EQ(AdFloorPayment::LookOf(spot).marker, AdFloorPayment::Marker::Ticket);
    AdFloorPayment::Pay(spot, onPaid);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(User().VideoTicket(), 0);

    // A buyer pays in diamonds; too few leave the spot unpaid.
    const AdFloorPayment::Look diamonds = AdFloorPayment::LookOf(spot);
    EXPECT_EQ(diamonds.marker, AdFloorPayment::Marker::Diamond);
    EXPECT_TRUE(diamonds.showsPrice);
    User().AddDiamond(-User().Diamond() + 29);
    AdFloorPayment::Pay(spot, onPaid);
    EXPECT_EQ(paid, 1);
    User().AddDiamond(1);
    int thrown = 0;
    AdFloorPayment::Pay(spot, onPaid, [&] { ++thrown; });
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(User().Diamond(), 0);

    // A spot that takes no diamonds shows an advert, which pays only with its reward.
    spot.CostDiamond = false;
    EXPECT_EQ(AdFloorPayment::LookOf(spot).marker, AdFloorPayment::Marker::Ad);
    Ads().QueueShows(AdFormat::Rewarded, {ShowScript{ShowAction::CloseEarly}});
    AdFloorPayment::Pay(spot, onPaid);
    Frames(8);
    EXPECT_EQ(paid, 2);
    Frames(40);
    Ads().QueueShows(AdFormat::Rewarded, {ShowScript{ShowAction::Watch}});
    AdFloorPayment::Pay(spot, onPaid);
    Frames(8);
    EXPECT_EQ(paid, 3);
}
