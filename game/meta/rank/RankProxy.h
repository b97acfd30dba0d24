// The rank ladder's state: the day's rivals (made-up names and cash amounts, drawn once a day of play from
// the rank tables and kept in the save), the titles reached, the list with the player placed among the rivals
// by the cash held, and the player's rank.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/BaseProxy.h"

namespace Quindle
{

class DRRankNameConfig;
class DRRankTitleConfig;
class DRRankValueConfig;

struct RankModel
{
    std::vector<int> GetRankTitleId;
    std::vector<std::string> RandomCash; // one per rival slot, as decimal integers
    std::vector<std::string> RandomName; // parallel to RandomCash, all different
    int SaveFreshRankDay = 0;

    template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
    {
        visit("GetRankTitleId", s.GetRankTitleId);
        visit("RandomCash", s.RandomCash);
        visit("RandomName", s.RandomName);
        visit("SaveFreshRankDay", s.SaveFreshRankDay);
    }
};

// One line of the ladder: a rival of a slot, or the player (slot -1).
struct RankEntry
{
    std::int64_t amount = 0;
    std::string name;
    int slot = -1;
    bool IsPlayer() const { return slot < 0; }
};

class RankProxy final : public BaseProxy
{
public:
    static constexpr const char* RegistryName = "RankProxy";
    static constexpr const char* PlayerRankName = "Me";
    static constexpr int FirstTitleId = 5;
    static constexpr int UnknownRank = 6666;

    explicit RankProxy(std::string proxyName = RegistryName);
    static RankProxy* Get();

    void OnRegister() override;
    const RankModel& Model() const { return m_model; }
    void Save() override;

    // The day's rivals (drawn again on a new day of play or when none are stored), with the player placed.
    std::vector<RankEntry> GetFreshRandomMoneyRangeAndName();
    // The day's rivals without the player, in slot order (as stored).
    const std::vector<RankEntry>& Rivals() const { return m_rivals; }
    // A name of the pool not yet drawn today; with the pool used up, a drawn name with a number after it.
    std::string GetRandomName();
    // The rivals with the player's entry before the first rival whose amount is at most the player's cash
    // (never after the last rival; before a rival of an equal amount).
    std::vector<RankEntry> GetInsertPlayerRankDic(const std::vector<RankEntry>& withOutPlayer) const;
    int GetPlayerCurrentRankNum() const;
    // The rank shown for a rival on row `nowRank`'s place: that rank up to 11, else its slot's own rank.
    int GetOtherPlayerCurrentRank(int nowRank, const RankEntry& rival) const;
    void AddGetTitle(int index);
    bool IsHadGetRankTitle(int index) const;

    // The cash the ladder ranks the player by (whole units).
    static std::int64_t PlayerCash();
    // The player's rank for `cash` among `rivals` (slot order) with their slots' ranks.
    static int RankOf(std::int64_t cash, const std::vector<RankEntry>& rivals,
                      const std::vector<int>& slotRanks);
    // The rank of value slot `slot` (the last slot's for one beyond the table).
    int SlotRank(int slot) const;
    const std::vector<const DRRankTitleConfig*>& Titles() const { return m_titles; }
    int SlotCount() const { return static_cast<int>(m_values.size()); }

private:
    void Rebuild();

    RankModel m_model;
    std::vector<const DRRankValueConfig*> m_values;
    std::vector<const DRRankNameConfig*> m_names;
    std::vector<const DRRankTitleConfig*> m_titles;
    std::vector<RankEntry> m_rivals;
};

} // namespace Quindle
