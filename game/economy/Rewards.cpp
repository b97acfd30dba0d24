// The money's one path: credits through the grant rows and spends, each recorded and saved before it is
// shown.
#include "game/economy/Rewards.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/Constant.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/ProxyManager.h"
#include "game/economy/EconomyMath.h"
#include "game/economy/Grants.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/RecruitmentProxy.h"
#include "game/economy/UserProxy.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"

namespace Quindle
{

namespace
{
using K = GrantKind;

// Credits grant rows and takes prices, with the analytics record and the save built into both
// paths. The Give that takes a name looks the row up and hands it to the other, which checks the
// whole row first, then credits item by item, records the diamonds, saves and starts the flight.
// TrySpend takes the price, runs the purchase and saves, in that order. The currencies themselves
// live in ItemProxy and UserProxy. Both paths share a running tally of the cash fractions that the
// whole-unit records leave out.
bool IsWhole(const engine::Decimal& d)
{
    return engine::Decimal::Truncate(d) == d;
}

// Everything changed so far reaches the disk in one write: the currency, and whatever the caller marked as
// paid before it (a day signed, a box opened, a pile emptied), together or not at all.
void SaveNow(const TransferSource& source)
{
    // A stream move writes nothing here and waits for a later save, so frequent small sales don't
    // each cost a disk write.
    if (source.stream) return;
    if (DataSavingHelper::HasInstance())
        DataSavingHelper::Instance()->FlushAll();
    else
        engine::Preferences::Save();
}

void Fly(const Rewards::Flight& flight)
{
    if (flight) flight();
}

engine::Decimal& CashFraction()
{
    // Created on first use and kept for the whole run, so every credit and spend adds to the same
    // tally.
    static engine::Decimal fraction;
    return fraction;
}

// The fraction that a recorded cash move of `amount` leaves out of its whole-unit record.
void CountFraction(const engine::Decimal& amount, CoinTransferType type, int sign)
{
    // An undefined type means the move has no record, so there is no gap between amount and record
    // to count.
    if (type == CoinTransferType::Undefine) return;
    // A recorded credit of 12.75 adds 0.75 and a later spend of 3.5 takes 0.5 off, leaving 0.25.
    const engine::Decimal part = amount - engine::Decimal::Truncate(amount);
    CashFraction() += sign > 0 ? part : -part;
}
} // namespace

bool Rewards::Give(std::string_view row, const engine::Decimal& count, const TransferSource& source,
                   Flight flight)
{
    const GrantRow* found = Grants::Find(row);
    if (!found)
    {
        engine::Log::Error("no grant row for \"" + std::string(row) + "\": nothing was given");
        return false;
    }
    return Give(*found, count, source, std::move(flight));
}

bool Rewards::Give(const GrantRow& row, const engine::Decimal& count, const TransferSource& source,
                   Flight flight)
{
    // Every check from here to the last refusal runs before the first credit, so a refused row
    // never leaves some of its items given.
    if (count <= engine::Decimal(0)) return false;
    bool cashOnly = true;
    for (const GrantItem& item : row.items)
    {
        // One item of another kind is enough to forbid a fractional count, because the other kinds
        // are given in whole numbers.
        if (item.kind != K::Cash) cashOnly = false;
        if (item.kind == K::Registered && !GrantKinds::Accepts(item.key, item.id))
        {
            engine::Log::Error("the grant row \"" + row.id + "\" gives \"" + item.key + "\" " +
                               std::to_string(item.id) +
                               ", which no kind registered knows: nothing was given");
            return false;
        }
    }
    if (!cashOnly && !IsWhole(count))
    {
        engine::Log::Error("the grant row \"" + row.id + "\" was asked for " + count.ToString() +
                           " times: only cash comes in fractions, nothing was given");
        return false;
    }
    // A fractional count gives 0 times, which does no harm: only cash rows get this far with one,
    // and cash multiplies by the count itself. An item of 5 at a count of 2.5 credits 12.5, with
    // 12 as the whole part.
    const int times = IsWhole(count) ? EconomyMath::WholePart(count) : 0;
    UserProxy* user = ProxyManager::Get<UserProxy>();
    int diamonds = 0;
    for (const GrantItem& item : row.items)
    {
        // Multiplied in 64 bits, since two ints can pass the range of an int before the result is
        // clamped.
        const int n =
            static_cast<int>(EconomyMath::AddClamped(0, static_cast<std::int64_t>(item.amount) * times));
        switch (item.kind)
        {
        case K::Cash:
            if (ItemProxy* items = ProxyManager::Get<ItemProxy>())
            {
                // The count is the amount's whole part, so that count and amount agree and the record is the
                // amount the player got.
                const engine::Decimal amount = count * engine::Decimal(item.amount);
                const CoinTransferType type = source.cash.value_or(CoinTransferType::Undefine);
                items->AddItem(ItemProxy::CashId, EconomyMath::WholePart(amount), type, amount);
                CountFraction(amount, type, 1);
            }
            break;
        case K::Diamonds:
            if (user) user->AddDiamond(n);
            diamonds += n;
            break;
        case K::VideoTickets:
            // The type named by the caller wins over the row's own.
            if (user) user->AddVideoTicket(n, source.tickets.value_or(row.ticketType));
            break;
        case K::MegaOverseer:
            if (RecruitmentProxy* recruitment = ProxyManager::Get<RecruitmentProxy>())
                recruitment->SetIAPMegaOverseerNum(recruitment->IAPMegaOverseerNum() + n);
            break;
        // This and the next three kinds switch something on, so the count plays no part: giving
        // the row twice leaves the same state as once.
        case K::NoAds:
            CPAdManager::SetIsNoAdVip(true);
            break;
        case K::FullVip:
            CPAdManager::SetIsFullVip(true);
            break;
        case K::OverseerRepurchase:
            engine::Preferences::SetInt(Constant::Setting::HasRepurchaseOverseer, 1);
            break;
        case K::OverseerAndNoAds:
            ProxyManager::Settings().SetBool(Constant::Config::AD_BOUGHT_OVERSEER_AND_NO_AD, true);
            break;
        case K::Registered:
            // Accepts was asked about this key and id before anything was credited.
            GrantKinds::Give(item.key, item.id, n);
            break;
        }
    }
    // Cash and tickets are recorded by their proxies as they change; the diamonds once, with their total.
    if (const std::optional<DiamondTransferType> record =
            source.diamonds ? source.diamonds : row.diamondRecord;
        record && diamonds > 0)
        AnalyticsEvents::RecordDiamondTransfer(*record, diamonds);
    // The save has to come before the flight, which may run long after this call or be cut short.
    SaveNow(source);
    Fly(flight);
    return true;
}

// A missing proxy counts as holding nothing. Compared as decimals, a price of 2.5 diamonds is
// refused at 2 and accepted at 3, which agrees with Take rounding it up to 3.
bool Rewards::CanPay(Currency currency, const engine::Decimal& price)
{
    if (price < engine::Decimal(0)) return false;
    switch (currency)
    {
    case Currency::Cash:
    {
        const ItemProxy* items = ProxyManager::Get<ItemProxy>();
        return items && items->ItemDecimalCount(ItemProxy::CashId) >= price;
    }
    case Currency::Diamonds:
    {
        const UserProxy* user = ProxyManager::Get<UserProxy>();
        return user && engine::Decimal(user->Diamond()) >= price;
    }
    case Currency::VideoTickets:
    {
        const UserProxy* user = ProxyManager::Get<UserProxy>();
        return user && engine::Decimal(user->VideoTicket()) >= price;
    }
    }
    return false;
}

namespace
{
// Takes a price above 0 and records it; false, with nothing taken, when the player holds less.
bool Take(Currency currency, const engine::Decimal& price, const TransferSource& source)
{
    switch (currency)
    {
    case Currency::Cash:
    {
        ItemProxy* items = ProxyManager::Get<ItemProxy>();
        // Asked before UseItem with the exact price, so the fraction counts too: 10.2 in cash
        // doesn't pay 10.5.
        if (!items || !Rewards::CanPay(currency, price)) return false;
        const CoinTransferType type = source.cash.value_or(CoinTransferType::Undefine);
        if (!items->UseItem(ItemProxy::CashId, EconomyMath::WholePart(price), type, price)) return false;
        // Counted only once UseItem has succeeded, or a refused spend would shift the tally.
        CountFraction(price, type, -1);
        return true;
    }
    case Currency::Diamonds:
    {
        UserProxy* user = ProxyManager::Get<UserProxy>();
        // A fractional price is rounded up, so 2.1 takes 3 diamonds.
        const int n = EconomyMath::WholePart(engine::Decimal::Ceiling(price));
        if (!user || !user->UseDiamond(n, source.store)) return false;
        // Recorded after the diamonds are gone and as a negative number; UseDiamond itself records
        // nothing.
        if (source.diamonds) AnalyticsEvents::RecordDiamondTransfer(*source.diamonds, -n);
        return true;
    }
    case Currency::VideoTickets:
    {
        UserProxy* user = ProxyManager::Get<UserProxy>();
        const int n = EconomyMath::WholePart(engine::Decimal::Ceiling(price));
        // No record is made here, because UseTicket records the ticket move itself.
        return user && user->UseTicket(n, source.tickets.value_or(VideoTicketTransferType::Undefine));
    }
    }
    return false;
}
} // namespace

bool Rewards::TrySpend(Currency currency, const engine::Decimal& price, const TransferSource& source,
                       const std::function<void()>& buy)
{
    if (price < engine::Decimal(0)) return false;
    // A free price takes and records nothing; what it buys is still bought and saved.
    if (price > engine::Decimal(0) && !Take(currency, price, source)) return false;
    // Runs between the payment and the save, so whatever it buys must be in the proxies by the
    // time it returns to share that write.
    if (buy) buy();
    SaveNow(source);
    return true;
}

engine::Decimal Rewards::UnrecordedCashFraction()
{
    return CashFraction();
}

Rewards::Flight Rewards::Icons(engine::Transform* from, FlyType type, const engine::Decimal& amount,
                               std::function<void()> finish)
{
    // The flight runs later than it is made, so it holds a Ref to the start instead of the bare
    // pointer.
    const engine::Ref<engine::Transform> start(from);
    return [start, type, amount, finish = std::move(finish)]
    {
        if (CurrencyFlyEffect* fly = CurrencyFlyEffect::Instance())
            fly->FlyReward(start.Get(), type, amount, {}, finish);
        else if (finish)
            finish();
    };
}

} // namespace Quindle
