// The rank ladder's rivals, ranks and titles.
#include "game/meta/rank/RankProxy.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Random.h"
#include "game/core/ProxyManager.h"
#include "game/core/TimeTool.h"
#include "game/datatables/DRRankNameConfig.h"
#include "game/datatables/DRRankTitleConfig.h"
#include "game/datatables/DRRankValueConfig.h"
#include "game/economy/ItemProxy.h"

namespace Quindle
{

namespace
{
// The whole text has to be one decimal integer that fits 64 bits: "1200" gives 1200, while an
// empty text, "12x" or an overflowing number gives 0.
std::int64_t ParseAmount(const std::string& text)
{
    std::int64_t v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    return error == std::errc() && end == text.data() + text.size() ? v : 0;
}
} // namespace

// A stored model is taken over whole. Without one, the title list starts with FirstTitleId and is
// saved at once, so later starts take the branch above and do not add that title again.
RankProxy::RankProxy(std::string proxyName) : BaseProxy(std::move(proxyName))
{
    if (auto stored = ReadModel<RankModel>(ProxyName()))
    {
        m_model = std::move(*stored);
        return;
    }
    m_model.GetRankTitleId.push_back(FirstTitleId);
    Save();
}

RankProxy* RankProxy::Get()
{
    if (!ProxyManager::HasInstance()) return nullptr;
    return ProxyManager::Instance().RetrieveProxy<RankProxy>(RegistryName);
}

void RankProxy::OnRegister()
{
    // Cleared first, so that a table that is not found leaves an empty list instead of row
    // pointers from an earlier registration.
    m_values.clear();
    m_names.clear();
    m_titles.clear();
    if (const auto* t = ProxyManager::Table<DRRankValueConfig>()) m_values = t->GetAllDataRows();
    if (const auto* t = ProxyManager::Table<DRRankNameConfig>()) m_names = t->GetAllDataRows();
    if (const auto* t = ProxyManager::Table<DRRankTitleConfig>()) m_titles = t->GetAllDataRows();
}

void RankProxy::Save()
{
    SaveLive(ProxyName(), m_model);
}

std::int64_t RankProxy::PlayerCash()
{
    const ItemProxy* items = ProxyManager::Get<ItemProxy>();
    return items ? items->ItemDecimalCount(ItemProxy::CashId).ToInt64() : 0;
}

int RankProxy::SlotRank(int slot) const
{
    if (m_values.empty()) return UnknownRank;
    // A negative slot falls back to the first one; with 5 slots, 7 becomes 4.
    slot = std::clamp(slot, 0, static_cast<int>(m_values.size()) - 1);
    return m_values[static_cast<std::size_t>(slot)]->Rank();
}

// Only reads RandomName: the caller has to store the returned name there before the next call, or
// the same name can come up twice.
std::string RankProxy::GetRandomName()
{
    // Drawn among the names not taken yet, so that a small pool cannot keep the draw going for ever.
    std::vector<std::string> free;
    // The second search skips names the table repeats, so each free name has the same chance.
    for (const DRRankNameConfig* row : m_names)
        if (std::find(m_model.RandomName.begin(), m_model.RandomName.end(), row->Name()) ==
                m_model.RandomName.end() &&
            std::find(free.begin(), free.end(), row->Name()) == free.end())
            free.push_back(row->Name());
    if (!free.empty())
        return free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    // The pool is used up: a name of it again, told apart by a number.
    const std::string base =
        m_names.empty()
            ? std::string("Rival")
            : m_names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(m_names.size())))]
                  ->Name();
    // Numbers start at 2 ("Rival 2", then "Rival 3"). The names taken are finite in number, so the
    // loop ends.
    for (int n = 2;; ++n)
    {
        std::string name = base + " " + std::to_string(n);
        if (std::find(m_model.RandomName.begin(), m_model.RandomName.end(), name) == m_model.RandomName.end())
            return name;
    }
}

// Turns the saved texts into entries, with the index as slot. Should the two lists differ in
// length, the surplus is left out.
void RankProxy::Rebuild()
{
    m_rivals.clear();
    const std::size_t n = std::min(m_model.RandomCash.size(), m_model.RandomName.size());
    for (std::size_t i = 0; i < n; ++i)
        m_rivals.push_back({ParseAmount(m_model.RandomCash[i]), m_model.RandomName[i], static_cast<int>(i)});
}

std::vector<RankEntry> RankProxy::GetFreshRandomMoneyRangeAndName()
{
    const int today = TimeTool::GetDaysSinceFirstLogin();
    // Lists of unequal length count as not stored, since name and amount are paired by index.
    if (m_model.SaveFreshRankDay != today || m_model.RandomCash.empty() ||
        m_model.RandomCash.size() != m_model.RandomName.size())
    {
        m_model.SaveFreshRankDay = today;
        // Both lists are emptied before the draw, which also frees yesterday's names for
        // GetRandomName.
        m_model.RandomCash.clear();
        m_model.RandomName.clear();
        for (const DRRankValueConfig* slot : m_values)
        {
            std::string name = GetRandomName();
            const float lo = std::trunc(static_cast<float>(slot->MoneyRange1()));
            const float hi = std::trunc(static_cast<float>(slot->MoneyRange2()));
            // The bounds may stand in either order in the table.
            const float drawn = engine::Random::Range(std::min(lo, hi), std::max(lo, hi));
            m_model.RandomName.push_back(std::move(name));
            m_model.RandomCash.push_back(std::to_string(static_cast<std::int64_t>(drawn)));
        }
        Save();
    }
    // Needed without a new draw too: after a load the rivals exist only as saved texts, and
    // GetPlayerCurrentRankNum works from m_rivals.
    Rebuild();
    return GetInsertPlayerRankDic(m_rivals);
}

std::vector<RankEntry> RankProxy::GetInsertPlayerRankDic(const std::vector<RankEntry>& withOutPlayer) const
{
    const std::int64_t cash = PlayerCash();
    std::vector<RankEntry> out;
    bool placed = false;
    for (std::size_t i = 0; i < withOutPlayer.size(); ++i)
    {
        const bool last = i + 1 == withOutPlayer.size();
        // The last rival counts as 0, so any cash from 0 up is placed before it. With rivals 900,
        // 500, 100, cash 500 goes before the 500 and cash 50 before the 100.
        const std::int64_t amount = last ? 0 : withOutPlayer[i].amount;
        if (!placed && amount <= cash)
        {
            out.push_back({cash, PlayerRankName, -1});
            placed = true;
        }
        out.push_back(withOutPlayer[i]);
    }
    // Reached with no rivals, or with cash below 0.
    if (!placed) out.push_back({cash, PlayerRankName, -1});
    return out;
}

// Finds the first rival the cash reaches, or else the last one. Among the first ten the position
// is the rank; further down, the rank is interpolated between that slot's rank and the one before.
int RankProxy::RankOf(std::int64_t cash, const std::vector<RankEntry>& rivals,
                      const std::vector<int>& slotRanks)
{
    const auto rankAt = [&](std::size_t slot)
    { return slotRanks.empty() ? UnknownRank : slotRanks[std::min(slot, slotRanks.size() - 1)]; };
    if (rivals.empty()) return rankAt(slotRanks.empty() ? 0 : slotRanks.size() - 1);
    std::size_t i = 0;
    std::int64_t f = 0, k = rivals[0].amount;
    for (; i < rivals.size(); ++i)
    {
        k = rivals[i].amount;
        if (k <= cash || i + 1 == rivals.size()) break;
        f = k;
    }
    if (i < 10) return static_cast<int>(i) + 1;
    const int r = rankAt(i), r0 = rankAt(i - 1);
    // Two rivals of one amount leave nothing to share out: the slot's own rank.
    if (f == k) return r;
    // With f 2000 at rank 80 and k 1000 at rank 100, cash 1500 gives share 0.5, step -10 and rank
    // 90. Cash 500, below the last rival, gives share -0.5, step 10 and rank 110.
    const float share = static_cast<float>(static_cast<double>(cash - k) / static_cast<double>(f - k));
    const double step = std::trunc(static_cast<double>(share) * static_cast<double>(r0 - r));
    return r + static_cast<int>(step);
}

// Uses the rivals of the last GetFreshRandomMoneyRangeAndName call; before one, the list is empty
// and the last slot's rank comes out.
int RankProxy::GetPlayerCurrentRankNum() const
{
    std::vector<int> ranks;
    for (const DRRankValueConfig* v : m_values)
        ranks.push_back(v->Rank());
    return RankOf(PlayerCash(), m_rivals, ranks);
}

int RankProxy::GetOtherPlayerCurrentRank(int nowRank, const RankEntry& rival) const
{
    if (nowRank < 12) return nowRank;
    // By the rival's own slot (two rivals of one amount keep their own ranks).
    if (rival.slot >= 0 && rival.slot < static_cast<int>(m_values.size())) return SlotRank(rival.slot);
    return UnknownRank;
}

// Appends without looking for the title, so ask IsHadGetRankTitle first to keep the list free of
// repeats.
void RankProxy::AddGetTitle(int index)
{
    m_model.GetRankTitleId.push_back(index);
    Save();
}

bool RankProxy::IsHadGetRankTitle(int index) const
{
    return std::find(m_model.GetRankTitleId.begin(), m_model.GetRankTitleId.end(), index) !=
           m_model.GetRankTitleId.end();
}

} // namespace Quindle
