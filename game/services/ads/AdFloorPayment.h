// How a world ad spot (a price floor paid without cash) is paid, and how it shows which way it will be paid:
// a video ticket when the player holds one, else diamonds for players who have bought something (where the
// spot allows it), else a rewarded advert. The world's floor calls it once its ring has filled.
#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "game/services/analytics/TransferTypes.h"

namespace Quindle
{

class AdFloorPayment
{
public:
    enum class Marker
    {
        Diamond,
        Ad,
        Ticket,
    };
    struct Look
    {
        Marker marker = Marker::Ad;
        engine::Color ring;
        bool showsPrice = false;
    };

    // What the spot is set up with in its template.
    struct Spot
    {
        std::string placement;
        VideoTicketTransferType videoTicketTransferType = VideoTicketTransferType::Undefine;
        bool CostDiamond = true;
        int price = 0; // diamonds
    };

    // Diamonds replace the advert once the player has bought anything, where the spot allows it.
    static bool IsCostDiamond(const Spot& spot);
    static Look LookOf(const Spot& spot);
    // Pays the spot; `onPaid` runs once it is paid (at once, or when the advert grants its reward), never
    // when the payment fails. `throwDiamonds` is the world's look of diamonds thrown at the spot.
    static void Pay(const Spot& spot, std::function<void()> onPaid, std::function<void()> throwDiamonds = {});
};

} // namespace Quindle
