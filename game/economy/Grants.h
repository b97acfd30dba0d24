// What a product, a reward or a prize gives: a row keyed by its id (the items and their amounts, and how the
// diamonds among them are recorded), which the money's one path (Rewards::Give) credits and records once.
// A new product or reward is a new row, never a new branch in its caller.
#pragma once

#include <deque>
#include <functional>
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
    Cash,
    Diamonds,
    VideoTickets,
    MegaOverseer,       // one more overseer of the paid kind
    NoAds,              // no interstitials
    FullVip,            // the VIP pack's standing
    OverseerRepurchase, // the faster-overseer pack's standing
    OverseerAndNoAds,   // the record of the no-ads-and-overseer pack
    Registered,         // a kind a feature registered at start-up (GrantKinds), named by the item's key
};

struct GrantItem
{
    GrantKind kind;
    int amount = 1;
    // A registered kind: its key, and which one of the kind (a skin's or a vehicle's props id, a trial's
    // overseer).
    std::string key;
    int id = 0;

    static GrantItem Of(std::string key, int id, int amount = 1)
    {
        return {GrantKind::Registered, amount, std::move(key), id};
    }
};

// The item kinds the features bring: each registers, from start-up, a key and the function that credits it,
// so that a row or a prize can give a skin or a trial without the economy knowing the feature. A kind may
// also say which ids it knows, so that a row naming one it does not is refused before anything is credited.
class GrantKinds
{
public:
    using Credit = std::function<void(int id, int count)>;
    using Known = std::function<bool(int id)>;

    // Registers (or replaces) a kind.
    static void Register(std::string key, Credit credit, Known known = {});
    static void Unregister(std::string_view key);
    static bool Has(std::string_view key);
    // Whether the kind is registered and knows the id.
    static bool Accepts(std::string_view key, int id);
    // Credits `count` of the id; false (and nothing credited) for a kind not registered, an id it does not
    // know or a count below one.
    static bool Give(std::string_view key, int id, int count = 1);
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
    // (their rows give one of an item, applied `count` times), then the rows features added at start-up.
    static const std::deque<GrantRow>& Rows();
    static const GrantRow* Find(std::string_view id);
    // Adds (or replaces) a row of a feature's own; rows found before stay where they are.
    static void AddRow(GrantRow row);
    // The diamonds a row gives, `count` times over.
    static int Diamonds(const GrantRow& row, int count = 1);
};

} // namespace Quindle
