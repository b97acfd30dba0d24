// What the services (adverts, purchases, analytics) read, spend and credit of the player. They sit below the
// economy and the puzzle, so start-up joins the player's proxies here when it makes them
// (GameFeatures::InitProxies); until then, and when a proxy is missing, every answer is the empty player's:
// level 1, nothing held, nothing spent, nothing credited. What a purchase or a reward gives is a grant row
// of the economy's, credited through Grant.
#pragma once

#include <functional>
#include <string_view>

#include "engine/text/Decimal.h"
#include "game/services/analytics/TransferTypes.h"

namespace Quindle
{

class PlayerAccount
{
public:
    virtual ~PlayerAccount() = default;

    // Whether the player's proxies are there to answer (the first adverts can load before them).
    virtual bool HasPlayer() const { return false; }
    virtual int Level() const { return 1; }
    // The level the player has reached in play (what the analytics report as played).
    virtual int PlayLevel() const { return 1; }
    virtual int Diamond() const { return 0; }
    virtual int VideoTicket() const { return 0; }
    // The cash balance, whole and exact.
    virtual int CashCount() const { return 0; }
    virtual bool HasCash(const engine::Decimal& amount) const { return (void)amount, false; }

    // False (nothing spent, nothing bought) when the player has too few. Each spend is recorded as its type
    // says, runs `buy` (what it pays for) and is saved with it, so that a game killed after a spend finds
    // what it bought too.
    virtual bool SpendDiamonds(int n, DiamondTransferType record, StoreSourceType source,
                               const std::function<void()>& buy = {})
    {
        return (void)n, (void)record, (void)source, (void)buy, false;
    }
    virtual bool SpendTickets(int n, VideoTicketTransferType type, const std::function<void()>& buy = {})
    {
        return (void)n, (void)type, (void)buy, false;
    }
    virtual bool SpendCash(int count, CoinTransferType type, const engine::Decimal& amount,
                           const std::function<void()>& buy = {})
    {
        return (void)count, (void)type, (void)amount, (void)buy, false;
    }
    // Credits what the grant row of that id gives, `count` times over, and records it once; false (nothing
    // credited) for an unknown row.
    virtual bool Grant(std::string_view rowId, int count) { return (void)rowId, (void)count, false; }
    // Whether the store may sell no more mega overseers.
    virtual bool IAPMegaOverseersFull() const { return false; }

    // Seconds of play in all and on the current world stage.
    virtual int PlaySeconds() const { return 0; }
    virtual int StageSeconds() const { return 0; }
    // The match-3 level the player is on.
    virtual int MatchLevel() const { return 1; }

    // The joined account, or the empty player's.
    static PlayerAccount& Get();
    // Null goes back to the empty player's.
    static void Join(PlayerAccount* account);
};

} // namespace Quindle
