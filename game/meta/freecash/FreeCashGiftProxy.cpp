// The free cash gift's saved state.
#include "game/meta/freecash/FreeCashGiftProxy.h"

#include <charconv>

namespace Quindle
{

// Keeps the gift's record in one model: each setter changes it in memory and asks for a save, and
// the constructor loads it or stores a fresh one. The unlock time is held as text, and reading it
// back turns anything unusable into 0 instead of failing.
std::int64_t FreeCashGiftModel::LastUnlockTs() const
{
    if (!LastUnlockPriceFloorTsStr || LastUnlockPriceFloorTsStr->empty()) return 0;
    const std::string& text = *LastUnlockPriceFloorTsStr;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: "120x" stops at the x and gives 0, as do "-5" and a
    // value too large for 64 bits.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return 0;
    return value;
}

FreeCashGiftProxy::FreeCashGiftProxy(std::string proxyName) : BaseProxy(std::move(proxyName))
{
    if (auto stored = ReadModel<FreeCashGiftModel>(ProxyName()))
        m_model = std::move(*stored);
    else
        Save();
}

void FreeCashGiftProxy::SetLastUnlockPriceFloorTs(std::int64_t ts)
{
    m_model.LastUnlockPriceFloorTsStr = std::to_string(ts);
    Save();
}

void FreeCashGiftProxy::AddCurrentLevelSpawnCount(int count)
{
    m_model.CurrenLevelHasSpawnCount += count;
    Save();
}

void FreeCashGiftProxy::AddCurrentLevelClaimCount(int count)
{
    m_model.CurrentLevelClaimCount += count;
    Save();
}

void FreeCashGiftProxy::SetCurrenShowGift(std::optional<FreeCashGiftItem> gift)
{
    m_model.CurrentShowGift = std::move(gift);
    Save();
}

void FreeCashGiftProxy::ResetData()
{
    // Empty text and no text both read back as 0 in LastUnlockTs.
    m_model.LastUnlockPriceFloorTsStr = std::string();
    m_model.CurrenLevelHasSpawnCount = 0;
    m_model.CurrentLevelClaimCount = 0;
    SetCurrenShowGift(std::nullopt);
    Save();
}

void FreeCashGiftProxy::Save()
{
    SaveLive(ProxyName(), m_model);
}

} // namespace Quindle
