// The free cash gift's saved state for the world level the player is on: when a price floor was last
// unlocked, how many gifts appeared and were claimed in this level, and the gift lying in the world now (so
// that one not yet picked up comes back after a restart).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/text/Decimal.h"
#include "game/core/BaseProxy.h"

namespace Quindle
{

// One gift in the world.
struct FreeCashGiftItem
{
    int RelatePriceFloorId = 0; // the unlock id of the price floor it belongs to
    double x = 0, y = 0, z = 0; // where it lies
    engine::Decimal Cash;       // what it pays

    // A record without cash or without its price floor counts as no gift.
    bool HasData() const { return Cash > engine::Decimal(0) && RelatePriceFloorId > 0; }

    template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
    {
        visit("RelatePriceFloorId", s.RelatePriceFloorId);
        visit("x", s.x);
        visit("y", s.y);
        visit("z", s.z);
        visit("Cash", s.Cash);
    }
};

struct FreeCashGiftModel
{
    // The last price-floor unlock of the level in whole Unix seconds, as decimal text: none before the first
    // unlock was stored, empty after a reset.
    std::optional<std::string> LastUnlockPriceFloorTsStr;
    int CurrenLevelHasSpawnCount = 0;
    std::optional<FreeCashGiftItem> CurrentShowGift;
    int CurrentLevelClaimCount = 0;

    // The stored time as a number: 0 when there is none or it is not a whole number of seconds that a 64-bit
    // time can hold (never negative).
    std::int64_t LastUnlockTs() const;
    // The gift lying in the world, when the record is one.
    const FreeCashGiftItem* Gift() const
    {
        return CurrentShowGift && CurrentShowGift->HasData() ? &*CurrentShowGift : nullptr;
    }

    template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
    {
        visit("LastUnlockPriceFloorTsStr", s.LastUnlockPriceFloorTsStr);
        visit("CurrenLevelHasSpawnCount", s.CurrenLevelHasSpawnCount);
        visit("CurrentShowGift", s.CurrentShowGift);
        visit("CurrentLevelClaimCount", s.CurrentLevelClaimCount);
    }
};

class FreeCashGiftProxy final : public BaseProxy
{
public:
    static constexpr const char* RegistryName = "FreeCashGiftProxy";

    // Loads the model stored under the proxy's name; with none stored, saves a new one at once.
    explicit FreeCashGiftProxy(std::string proxyName = RegistryName);

    const FreeCashGiftModel& Model() const { return m_model; }

    void OnRegister() override {}
    void SetLastUnlockPriceFloorTs(std::int64_t ts);
    void AddCurrentLevelSpawnCount(int count);
    void AddCurrentLevelClaimCount(int count);
    // Replaces the gift record (none clears it).
    void SetCurrenShowGift(std::optional<FreeCashGiftItem> gift);
    // A new level: no unlock time, no gift, both counts 0.
    void ResetData();
    // A debounced write of the model as it is when the write runs.
    void Save() override;

private:
    FreeCashGiftModel m_model;
};

} // namespace Quindle
