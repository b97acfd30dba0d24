// The turn engine's typed flags: counting, the four blocking lists and their text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match3/model/TurnFlags.h"

namespace
{

using Pombrel::Game::Scenes::Flag;
using Pombrel::Game::Scenes::FlagCount;
using Pombrel::Game::Scenes::FlagMask;
using Pombrel::Game::Scenes::FlagName;
using Pombrel::Game::Scenes::TurnFlags;

// Add and Minus count raisers, so several effects can hold one flag at once, while Set treats it
// as a plain switch. Get is true for any count above zero.
TEST(Game_Match3TurnFlags, SetStoresOneOrZeroAndCountsRiseAndFallToZeroOnly)
{
    TurnFlags flags;
    EXPECT_FALSE(flags.Get(Flag::DropTile));
    flags.Add(Flag::StripedBombExplode);
    flags.Add(Flag::StripedBombExplode);
    EXPECT_EQ(flags.Count(Flag::StripedBombExplode), 2);
    flags.Minus(Flag::StripedBombExplode);
    EXPECT_TRUE(flags.Get(Flag::StripedBombExplode)) << "set until every raiser has lowered it";
    flags.Minus(Flag::StripedBombExplode);
    // The count goes 2, 1, 0 and this extra call leaves it at 0. A negative count would swallow
    // the next Add and leave the flag looking unset while something still holds it.
    flags.Minus(Flag::StripedBombExplode);
    EXPECT_EQ(flags.Count(Flag::StripedBombExplode), 0) << "never below zero";
    EXPECT_FALSE(flags.Get(Flag::StripedBombExplode));

    // Setting overwrites whatever count there was.
    flags.Add(Flag::MatchTileCreatingBooster);
    flags.Add(Flag::MatchTileCreatingBooster);
    // Two raisers were counted, yet the result is 1, not 3 or 2, so mixing Set with Add on one
    // flag loses the other raisers.
    flags.Set(Flag::MatchTileCreatingBooster, true);
    EXPECT_EQ(flags.Count(Flag::MatchTileCreatingBooster), 1);
    flags.Set(Flag::MatchTileCreatingBooster, false);
    EXPECT_FALSE(flags.Get(Flag::MatchTileCreatingBooster));

    // One flag is raised by Set and one by Add, so Clear has to drop both kinds.
    flags.Set(Flag::AutoMatch, true);
    flags.Add(Flag::SwapTile);
    flags.Clear();
    for (int i = 0; i < FlagCount; ++i)
        EXPECT_FALSE(flags.Get(static_cast<Flag>(i))) << FlagName(static_cast<Flag>(i));
}

TEST(Game_Match3TurnFlags, EachListHoldsBackWhileAnyOfItsFlagsIsSet)
{
    struct Case
    {
        const char* list;
        FlagMask mask;
        std::vector<Flag> members;
    };
    // The members are written out by hand rather than read from the masks, so a change to a mask
    // must be repeated here.
    const std::vector<Case> cases{
        {"input",
         TurnFlags::BlockUserInputFlags,
         {Flag::SwapTile, Flag::FlyShoe, Flag::FlyMusicalNote, Flag::ExpandCloud,
          Flag::ExplodeColorBombWithBomb, Flag::ExplodeColorBombWithCandy, Flag::OnRoundPlay,
          Flag::AddBoardBooster, Flag::StripedBombExplode, Flag::FlyCandyFlying}},
        {"extra props",
         TurnFlags::BlockExtraPropFlags,
         {Flag::DropTile, Flag::MatchCandy, Flag::FlyShoe, Flag::ExpandCloud, Flag::FlyMusicalNote,
          Flag::StripedBombExplode}},
        {"dropped items",
         TurnFlags::BlockDropItemFlags,
         {Flag::ExplodeColorBombWithBomb, Flag::StripedBombExplode, Flag::MatchTileCreatingBooster,
          Flag::FlyCandyFlying}},
        {"thrown goods",
         TurnFlags::BlockSpawnGoodFlags,
         {Flag::OnRoundPlay, Flag::AddBoardBooster, Flag::SwapTile, Flag::ExplodeColorBombWithBomb,
          Flag::ExplodeColorBombWithCandy, Flag::DropTile, Flag::MatchCandy, Flag::StripedBombExplode,
          Flag::FlyCandyFlying}},
    };
    // Every flag is tried against every list, not just the members, so a flag wrongly added to a
    // mask fails as surely as one left out. DropTile, for example, must block extra props but not
    // input.
    for (const Case& c : cases)
        for (int i = 0; i < FlagCount; ++i)
        {
            const auto flag = static_cast<Flag>(i);
            const bool member = std::find(c.members.begin(), c.members.end(), flag) != c.members.end();
            EXPECT_EQ(c.mask.Has(flag), member) << c.list << " / " << FlagName(flag);
            // A fresh set holds this one flag alone, so the answer from Any can come from no
            // other.
            TurnFlags flags;
            flags.Add(flag);
            EXPECT_EQ(flags.Any(c.mask), member) << c.list << " / " << FlagName(flag);
            flags.Minus(flag);
            EXPECT_FALSE(flags.Any(c.mask)) << c.list << " / " << FlagName(flag);
        }
}

TEST(Game_Match3TurnFlags, NamesAreTheFlagsOwnTexts)
{
    EXPECT_EQ(FlagName(Flag::SwapTile), "SwapTile");
    EXPECT_EQ(FlagName(Flag::HighlightingSuggestedMatch), "HighlightingSuggestedMatch");
    EXPECT_EQ(FlagName(Flag::AutoMatch), "AutoMatch");
    TurnFlags flags;
    flags.Set(Flag::DropTile, true);
    flags.Add(Flag::StripedBombExplode);
    flags.Add(Flag::StripedBombExplode);
    // Each entry is a space, the name and the count, and flags at zero are left out, so the text
    // starts with a space.
    EXPECT_EQ(flags.Describe(), " DropTile=1 StripedBombExplode=2");
}

} // namespace
