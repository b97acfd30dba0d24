// The turn engine's flags: one counter per flag, set while above zero, and the four lists that hold back
// input, extra props, dropped items and thrown goods while any of their flags is set.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/match3/model/EnumNames.h"

namespace Pombrel::Game::Scenes
{

// Every flag the turn engine knows; its name is also its text in logs.
enum class Flag : std::uint8_t
{
    SwapTile,
    DropTile,
    PendingDropTile,
    MatchCandy,
    OnRoundPlay,
    FlyShoe,
    StartFlyTile,
    FlyMusicalNote,
    ExpandCloud,
    ExplodeColorBombWithBomb,
    ExplodeColorBombWithCandy,
    AddBoardBooster,
    AwardBooster,
    QuitAward,
    OnCandyGuide,
    CloudHasExploded,
    MonsterHasExploded,
    OnBoosterMode,
    StripedBombExplode,
    HighlightingSuggestedMatch,
    RegeneratingBoard,
    MatchTileCreatingBooster,
    FlyCandyFlying,
    AutoMatch,
};

} // namespace Pombrel::Game::Scenes

namespace Pombrel::Game::Common
{
template <> struct EnumNames<Scenes::Flag>
{
    static constexpr std::array<std::string_view, 24> names{"SwapTile",
                                                            "DropTile",
                                                            "PendingDropTile",
                                                            "MatchCandy",
                                                            "OnRoundPlay",
                                                            "FlyShoe",
                                                            "StartFlyTile",
                                                            "FlyMusicalNote",
                                                            "ExpandCloud",
                                                            "ExplodeColorBombWithBomb",
                                                            "ExplodeColorBombWithCandy",
                                                            "AddBoardBooster",
                                                            "AwardBooster",
                                                            "QuitAward",
                                                            "OnCandyGuide",
                                                            "CloudHasExploded",
                                                            "MonsterHasExploded",
                                                            "OnBoosterMode",
                                                            "StripedBombExplode",
                                                            "HighlightingSuggestedMatch",
                                                            "RegeneratingBoard",
                                                            "MatchTileCreatingBooster",
                                                            "FlyCandyFlying",
                                                            "AutoMatch"};
};
} // namespace Pombrel::Game::Common

namespace Pombrel::Game::Scenes
{

inline constexpr int FlagCount = Common::EnumCount<Flag>();
static_assert(FlagCount <= 32, "a flag mask holds one bit per flag");

inline constexpr std::string_view FlagName(Flag flag)
{
    return Common::EnumName(flag);
}

// A set of flags, one bit each: what a list of flags asks about at once.
class FlagMask
{
public:
    constexpr FlagMask(std::initializer_list<Flag> flags)
    {
        for (const Flag f : flags)
            m_bits |= Bit(f);
    }
    constexpr bool Has(Flag flag) const { return (m_bits & Bit(flag)) != 0; }
    constexpr std::uint32_t Bits() const { return m_bits; }
    static constexpr std::uint32_t Bit(Flag flag) { return std::uint32_t{1} << static_cast<unsigned>(flag); }

private:
    std::uint32_t m_bits = 0;
};

class TurnFlags
{
public:
    static constexpr FlagMask BlockUserInputFlags{Flag::SwapTile,
                                                  Flag::FlyShoe,
                                                  Flag::FlyMusicalNote,
                                                  Flag::ExpandCloud,
                                                  Flag::ExplodeColorBombWithBomb,
                                                  Flag::ExplodeColorBombWithCandy,
                                                  Flag::OnRoundPlay,
                                                  Flag::AddBoardBooster,
                                                  Flag::StripedBombExplode,
                                                  Flag::FlyCandyFlying};
    static constexpr FlagMask BlockExtraPropFlags{Flag::DropTile,       Flag::MatchCandy,
                                                  Flag::FlyShoe,        Flag::ExpandCloud,
                                                  Flag::FlyMusicalNote, Flag::StripedBombExplode};
    static constexpr FlagMask BlockDropItemFlags{Flag::ExplodeColorBombWithBomb, Flag::StripedBombExplode,
                                                 Flag::MatchTileCreatingBooster, Flag::FlyCandyFlying};
    static constexpr FlagMask BlockSpawnGoodFlags{Flag::OnRoundPlay,
                                                  Flag::AddBoardBooster,
                                                  Flag::SwapTile,
                                                  Flag::ExplodeColorBombWithBomb,
                                                  Flag::ExplodeColorBombWithCandy,
                                                  Flag::DropTile,
                                                  Flag::MatchCandy,
                                                  Flag::StripedBombExplode,
                                                  Flag::FlyCandyFlying};

    // Stores 1 or 0, whatever the count was.
    void Set(Flag flag, bool value) { Store(flag, value ? 1 : 0); }
    bool Get(Flag flag) const { return (m_set & FlagMask::Bit(flag)) != 0; }
    int Count(Flag flag) const { return m_counts[Index(flag)]; }
    // Any flag of the set is set.
    bool Any(FlagMask flags) const { return (m_set & flags.Bits()) != 0; }
    // The counting pair of work that runs side by side: the flag stays set until every raiser has
    // lowered it; lowering never goes below zero.
    void Add(Flag flag) { Store(flag, m_counts[Index(flag)] + 1); }
    void Minus(Flag flag)
    {
        if (m_counts[Index(flag)] > 0) Store(flag, m_counts[Index(flag)] - 1);
    }
    void Clear()
    {
        m_counts.fill(0);
        m_set = 0;
    }
    // The flags that are set with their counts, " SwapTile=1 DropTile=2", for logs.
    std::string Describe() const;

private:
    static constexpr std::size_t Index(Flag flag) { return static_cast<std::size_t>(flag); }
    void Store(Flag flag, int count)
    {
        m_counts[Index(flag)] = count;
        if (count > 0)
            m_set |= FlagMask::Bit(flag);
        else
            m_set &= ~FlagMask::Bit(flag);
    }

    std::array<int, FlagCount> m_counts{};
    // One bit per flag whose count is above zero, so a list is asked about in one step.
    std::uint32_t m_set = 0;
};

} // namespace Pombrel::Game::Scenes
