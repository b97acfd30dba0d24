// The grant rows and the one function that applies them.
#include "game/economy/Grants.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"
#include "game/economy/RecruitmentProxy.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"

namespace Quindle
{

namespace
{
using K = GrantKind;
using D = DiamondTransferType;

GrantRow Product(const char* id, std::vector<GrantItem> items, std::optional<D> record = D::StoreBuy,
                 VideoTicketTransferType tickets = VideoTicketTransferType::Store)
{
    return {id, std::move(items), record, tickets};
}
struct Kind
{
    GrantKinds::Credit credit;
    GrantKinds::Known known;
};

std::map<std::string, Kind, std::less<>>& Kinds()
{
    static std::map<std::string, Kind, std::less<>> kinds;
    return kinds;
}

std::deque<GrantRow>& MutableRows();
} // namespace

void GrantKinds::Register(std::string key, Credit credit, Known known)
{
    Kinds()[std::move(key)] = Kind{std::move(credit), std::move(known)};
}

void GrantKinds::Unregister(std::string_view key)
{
    if (auto it = Kinds().find(key); it != Kinds().end()) Kinds().erase(it);
}

bool GrantKinds::Has(std::string_view key)
{
    return Kinds().find(key) != Kinds().end();
}

bool GrantKinds::Accepts(std::string_view key, int id)
{
    const auto it = Kinds().find(key);
    if (it == Kinds().end() || !it->second.credit) return false;
    return !it->second.known || it->second.known(id);
}

bool GrantKinds::Give(std::string_view key, int id, int count)
{
    if (count < 1) return false;
    if (!Accepts(key, id))
    {
        engine::Log::Error("no grant kind \"" + std::string(key) + "\" knows the item " + std::to_string(id) +
                           ": nothing was given");
        return false;
    }
    // A copy: a credit may register kinds in its turn.
    const Credit credit = Kinds().find(key)->second.credit;
    credit(id, count);
    return true;
}

const std::deque<GrantRow>& Grants::Rows()
{
    return MutableRows();
}

void Grants::AddRow(GrantRow row)
{
    for (GrantRow& old : MutableRows())
        if (old.id == row.id)
        {
            old = std::move(row);
            return;
        }
    MutableRows().push_back(std::move(row));
}

namespace
{
std::deque<GrantRow>& MutableRows()
{
    static std::deque<GrantRow> rows = {
        // The store's products (their ids are the store's).
        Product("factory.no.ads", {{K::NoAds}, {K::VideoTickets, 3}}, D::StoreBuy,
                VideoTicketTransferType::No_adsPop),
        Product("factory.permanent.overseer2", {{K::MegaOverseer}}),
        // The pack's thousand diamonds were never recorded as a store purchase.
        Product("factory.no.ads.overseer",
                {{K::OverseerAndNoAds}, {K::NoAds}, {K::MegaOverseer}, {K::Diamonds, 1000}}, std::nullopt),
        // The VIP look (its skin and vehicle) is the props' own kind.
        Product("factory.vip.pack",
                {{K::Diamonds, 500}, {K::FullVip}, GrantItem::Of("vip_look", 0), {K::MegaOverseer}}),
        Product("factory.super.overeer.pack",
                {{K::Diamonds, 1000}, {K::OverseerRepurchase}, {K::MegaOverseer}}),
        // A paid pack must hold something: the welcome gift's diamonds its card shows flying in, a better
        // rate
        // than the diamond packs beside it.
        Product("factory.welcome.gift", {{K::Diamonds, 1000}}),
        Product("factory.gem.pack.a.2", {{K::Diamonds, 100}}),
        Product("factory.gem.pack.b.2", {{K::Diamonds, 500}}),
        Product("factory.gem.pack.c.2", {{K::Diamonds, 2000}}),
        Product("factory.gem.pack.d.2", {{K::Diamonds, 5000}}),
        Product("factory.gem.pack.f.2", {{K::Diamonds, 10000}}),
        Product("factory.ad.ticket.10", {{K::VideoTickets, 10}}),
        Product("factory.ad.ticket.50", {{K::VideoTickets, 50}}),
        Product("factory.ad.ticket.100", {{K::VideoTickets, 100}}),
        // Rewards and prizes: one diamond each, as many as their own tables say.
        {"reward.ad_break", {{K::Diamonds}}, D::AdBreak},
        {"reward.store_free_diamonds", {{K::Diamonds}}, D::StoreFree},
        {"reward.box_of_diamond", {{K::Diamonds}}, D::BoxOfDiamond},
        {"reward.level_win", {{K::Diamonds}}, std::nullopt},
        {"reward.drop_diamonds", {{K::Diamonds}}, std::nullopt},
        {"reward.sign_in", {{K::Diamonds}}, D::SignIn},
    };
    return rows;
}
} // namespace

const GrantRow* Grants::Find(std::string_view id)
{
    for (const GrantRow& row : Rows())
        if (row.id == id) return &row;
    return nullptr;
}

int Grants::Diamonds(const GrantRow& row, int count)
{
    int n = 0;
    for (const GrantItem& item : row.items)
        if (item.kind == K::Diamonds) n += item.amount * count;
    return n;
}

bool Grants::Apply(std::string_view id, int count)
{
    const GrantRow* row = Find(id);
    if (!row)
    {
        engine::Log::Error("no grant row for \"" + std::string(id) + "\": nothing was given");
        return false;
    }
    return Apply(*row, count);
}

bool Grants::Apply(const GrantRow& row, int count)
{
    if (count < 1) return false;
    for (const GrantItem& item : row.items)
        if (item.kind == K::Registered && !GrantKinds::Accepts(item.key, item.id))
        {
            engine::Log::Error("the grant row \"" + row.id + "\" gives \"" + item.key + "\" " +
                               std::to_string(item.id) +
                               ", which no kind registered knows: nothing was given");
            return false;
        }
    UserProxy* user = ProxyManager::GetUserProxy();
    for (const GrantItem& item : row.items)
    {
        const int n = item.amount * count;
        switch (item.kind)
        {
        case K::Diamonds:
            if (user) user->AddDiamond(n);
            break;
        case K::VideoTickets:
            if (user) user->AddVideoTicket(n, row.ticketType);
            break;
        case K::MegaOverseer:
            if (RecruitmentProxy* recruitment = ProxyManager::GetRecruitmentProxy())
                recruitment->SetIAPMegaOverseerNum(recruitment->IAPMegaOverseerNum() + n);
            break;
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
            GrantKinds::Give(item.key, item.id, n);
            break;
        }
    }
    if (row.diamondRecord)
        if (const int diamonds = Diamonds(row, count); diamonds > 0)
            AnalyticsEvents::RecordDiamondTransfer(*row.diamondRecord, diamonds);
    return true;
}

} // namespace Quindle
