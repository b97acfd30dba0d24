// Paying a world ad spot.
#include "game/services/ads/AdFloorPayment.h"

#include "game/core/ProxyManager.h"
#include "game/services/ABTestManager.h"
#include "game/services/PlayerAccount.h"
#include "game/services/ads/CPAdManager.h"

namespace Quindle
{

namespace
{
bool HoldsTicket()
{
    return PlayerAccount::Get().VideoTicket() > 0;
}
} // namespace

bool AdFloorPayment::IsCostDiamond(const Spot& spot)
{
    return ABTestManager::IsPayDiamondReplace() && spot.CostDiamond;
}

AdFloorPayment::Look AdFloorPayment::LookOf(const Spot& spot)
{
    const engine::Color purple(0.8666667f, 0.45882353f, 1);
    const engine::Color green(0, 0.8392157f, 0.16078432f);
    if (HoldsTicket()) return Look{Marker::Ticket, green, false};
    if (IsCostDiamond(spot)) return Look{Marker::Diamond, purple, true};
    return Look{Marker::Ad, green, false};
}

void AdFloorPayment::Pay(const Spot& spot, std::function<void()> onPaid, std::function<void()> throwDiamonds)
{
    PlayerAccount& account = PlayerAccount::Get();
    if (!account.HasPlayer()) return;
    if (HoldsTicket())
    {
        // What the ticket pays for is saved with it.
        account.SpendTickets(1, spot.videoTicketTransferType, onPaid);
        return;
    }
    if (IsCostDiamond(spot))
    {
        // Too few diamonds: the store opens and the spot stays unpaid. Paid, the diamonds thrown at the spot
        // show it, and what it pays for is saved with it.
        account.SpendDiamonds(spot.price, DiamondTransferType::Robot, StoreSourceType::None,
                              [&throwDiamonds, &onPaid]
                              {
                                  if (throwDiamonds) throwDiamonds();
                                  if (onPaid) onPaid();
                              });
        return;
    }
    // Paid only by the advert's reward: no advert, an early close or a failure leave it unpaid.
    CPAdManager::Instance()->ShowRewardedAD(
        spot.placement, [](const std::string&) {}, [](const std::string&) {}, [](const std::string&) {},
        [onPaid](const std::string&, const sdk::ads::Reward&)
        {
            if (onPaid) onPaid();
        },
        [](const std::string&, int) {});
}

} // namespace Quindle
