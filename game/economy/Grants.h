// What a product, a reward or a prize gives: a row keyed by its id (the items and their amounts, and how the
// diamonds among them are recorded), applied by one function that credits every item and records it once.
// A new product or reward is a new row, never a new branch in its caller.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/UserProxy.h"
#include "game/services/analytics/TransferTypes.h"

namespace Quindle
{

enum class GrantKind
{
    Diamonds,
    VideoTickets,
    MegaOverseer,       // one more overseer of the paid kind
    NoAds,              // no interstitials
    FullVip,            // the VIP pack's standing
    VipLook,            // the VIP pack's skin and trucks
    OverseerRepurchase, // the faster-overseer pack's standing
    OverseerAndNoAds,   // the record of the no-ads-and-overseer pack
};

struct GrantItem
{
    GrantKind kind;
    int amount = 1;
};

struct GrantRow
{
    std::string id;
    std::vector<GrantItem> items;
    // The diamonds are recorded as a transfer of this kind (once, with their total); none: not recorded.
    std::optional<DiamondTransferType> diamondRecord;
    VideoTicketTransferType ticketType = VideoTicketTransferType::Store;
};

class Grants
{
public:
    // The rows: every product of the store, and the rewards and prizes whose amount their own tables give
    // (their rows give one of an item, applied `count` times).
    static const std::vector<GrantRow>& Rows();
    static const GrantRow* Find(std::string_view id);
    // Credits what the row gives, `count` times over, and records it once. False (and nothing credited) for
    // an id without a row or a count below one.
    static bool Apply(std::string_view id, int count = 1);
    static void Apply(const GrantRow& row, int count = 1);
    // The diamonds a row gives, `count` times over.
    static int Diamonds(const GrantRow& row, int count = 1);
};

} // namespace Quindle
