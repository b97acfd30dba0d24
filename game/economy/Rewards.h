// The one path of the player's money: every credit goes through Give and every spend through TrySpend, which
// move the currency, record the analytics transfer its source names and save, in that order, before anything
// is shown. A reward's flight (icons flying to a counter, pickups to the character) is a continuation the
// caller hands in: it starts only once the reward is credited and on disk, so a game killed during it has
// lost nothing and finds nothing left to pay twice, and it never credits.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/text/Decimal.h"
#include "game/services/analytics/TransferTypes.h"
#include "game/ui/effects/CurrencyFlyEffect.h"

namespace engine
{
class Transform;
}

namespace Quindle
{

struct GrantRow;

enum class Currency
{
    Cash,
    Diamonds,
    VideoTickets,
};

// What a credit or a spend is recorded as: the transfer type of each currency it moves. A currency the
// source names no type for is recorded as its row says (the store's products), or not at all.
struct TransferSource
{
    std::optional<CoinTransferType> cash;
    std::optional<DiamondTransferType> diamonds;
    std::optional<VideoTicketTransferType> tickets;
    // Where the diamond store opens from when a diamond spend is refused.
    StoreSourceType store = StoreSourceType::None;
    // One of a stream of small amounts (a sale, a parcel paid at the truck): written by the debounced saves
    // together with what it pays for, instead of a write of its own each time.
    bool stream = false;

    TransferSource() = default;
    TransferSource(CoinTransferType type) : cash(type) {}
    TransferSource(DiamondTransferType type, StoreSourceType opensStore = StoreSourceType::None)
        : diamonds(type), store(opensStore)
    {
    }
    TransferSource(VideoTicketTransferType type) : tickets(type) {}
    static TransferSource Stream(CoinTransferType type)
    {
        TransferSource s(type);
        s.stream = true;
        return s;
    }
};

class Rewards
{
public:
    using Flight = std::function<void()>;

    // The rows of the plain currencies: a count of them is that much cash, diamonds or tickets.
    static constexpr std::string_view CashRow = "reward.cash";
    static constexpr std::string_view DiamondRow = "reward.diamonds";
    static constexpr std::string_view TicketRow = "reward.video_tickets";

    // Credits what the grant row gives, `count` times over, records it as `source` names it, saves, and then
    // runs `flight`. A count may carry a fraction only for a row of cash alone. False, with nothing credited,
    // recorded or flown, for a row that is not there, a count that is not above 0, or a row naming a kind
    // that no feature registered.
    static bool Give(std::string_view row, const engine::Decimal& count = 1,
                     const TransferSource& source = {}, Flight flight = {});
    static bool Give(const GrantRow& row, const engine::Decimal& count = 1, const TransferSource& source = {},
                     Flight flight = {});

    // Whether the player holds `price` of the currency.
    static bool CanPay(Currency currency, const engine::Decimal& price);
    // Takes `price` of the currency, records it (minus the price), runs `buy` (what the price pays for) and
    // saves, so that the price and what it bought reach the disk together. Refused, with nothing taken or
    // bought, when the player holds less or the price is below 0; a refused diamond spend opens the diamond
    // store (from `source.store`) and a refused ticket spend says so, as their proxies do.
    static bool TrySpend(Currency currency, const engine::Decimal& price, const TransferSource& source,
                         const std::function<void()>& buy = {});

    // The cash the records of this run leave out: a cash transfer is recorded in whole units, so the fraction
    // of each recorded credit (less that of each spend) is not in the analytics. What the run report gives
    // with the currencies, so that a replay's cash can be checked against its records to the cent.
    static engine::Decimal UnrecordedCashFraction();

    // A flight of the kind's icons from `from` to its counter, which holds `amount` back and counts it up as
    // they land; `finish` runs after the last one (at once when there is nothing to fly between).
    static Flight Icons(engine::Transform* from, FlyType type, const engine::Decimal& amount,
                        std::function<void()> finish = {});
};

} // namespace Quindle
