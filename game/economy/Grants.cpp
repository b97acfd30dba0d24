// The grant rows and the one function that applies them.
#include "game/economy/Grants.h"

#include <map>

#include "engine/core/Log.h"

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
        {"reward.level_win", {{K::Diamonds}}, D::CandyGame},
        {"reward.drop_diamonds", {{K::Diamonds}}, std::nullopt},
        {"reward.sign_in", {{K::Diamonds}}, D::SignIn},
        // The plain currencies, recorded as the source of each credit names them.
        {"reward.cash", {{K::Cash}}, std::nullopt},
        {"reward.diamonds", {{K::Diamonds}}, std::nullopt},
        {"reward.video_tickets", {{K::VideoTickets}}, std::nullopt, VideoTicketTransferType::Undefine},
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

} // namespace Quindle
