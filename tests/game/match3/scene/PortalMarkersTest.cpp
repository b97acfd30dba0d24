// Portal colours: an entry and its exit share a colour, pairs take the ten colours in turn and start again
// from blue on a new board; and where the hint's line goes for each side.
#include <gtest/gtest.h>

#include "game/match3/scene/PortalSpriteCache.h"

using namespace Pombrel::Game::Scenes;
using Pombrel::Game::Common::CandyLevelTile;
using Pombrel::Game::Common::TeleportType;

namespace
{

CandyLevelTile Cell(TeleportType type, int target = 0)
{
    CandyLevelTile cell;
    cell.teleportType = type;
    cell.teleportIndex = target;
    return cell;
}

TEST(Game_Match3Portals, PairsShareAColourAndTheColoursGoRound)
{
    PortalSpriteCache cache;
    PortalSpriteCache::Portal entry, exit;
    ASSERT_TRUE(cache.GetPortal(Cell(TeleportType::PassFrom, 40), 4, false, entry));
    ASSERT_TRUE(cache.GetPortal(Cell(TeleportType::PassTo), 40, false, exit));
    EXPECT_EQ(entry.color, PortalColor::Blue);
    EXPECT_EQ(exit.color, PortalColor::Blue);
    EXPECT_TRUE(entry.entry);
    EXPECT_FALSE(exit.entry);
    EXPECT_EQ(PortalSpriteCache::SpriteName(entry.color, true), "CandyGame/TeleportColor/PassFromBlue");
    EXPECT_EQ(PortalSpriteCache::SpriteName(exit.color, false), "CandyGame/TeleportColor/PassToBlue");

    PortalSpriteCache::Portal p;
    for (int pair = 1; pair < 10; ++pair)
        cache.GetPortal(Cell(TeleportType::TeleportFrom, 100 + pair), pair, false, p);
    EXPECT_EQ(p.color, PortalColor::Pink);
    cache.GetPortal(Cell(TeleportType::TeleportFrom, 200), 11, false, p);
    EXPECT_EQ(p.color, PortalColor::Blue) << "the eleventh pair";
    EXPECT_FALSE(cache.GetPortal(Cell(TeleportType::None), 3, false, p));

    cache.Reset();
    cache.GetPortal(Cell(TeleportType::PassFrom, 300), 1, false, p);
    EXPECT_EQ(p.color, PortalColor::Blue);
}

TEST(Game_Match3Portals, TheHintLineSitsOnTheSideOfItsPartner)
{
    engine::Vector3 at;
    float degrees = -1;
    ASSERT_TRUE(SuggestedMatchLine::Place(HintSide::Left, at, degrees));
    EXPECT_EQ(at, (engine::Vector3{0.64f, 0, 0}));
    EXPECT_EQ(degrees, 90);
    ASSERT_TRUE(SuggestedMatchLine::Place(HintSide::Bottom, at, degrees));
    EXPECT_EQ(at, (engine::Vector3{0, -0.64f, 0}));
    EXPECT_EQ(degrees, 0);
    EXPECT_FALSE(SuggestedMatchLine::Place(static_cast<HintSide>(9), at, degrees));

    // For each neighbour the line lies half a cell towards it (board rows run down, the view's y up),
    // across the way the pieces swap.
    struct Case
    {
        int dx, dy;
        engine::Vector3 at;
        float degrees;
    };
    for (const Case& c : {Case{1, 0, {0.64f, 0, 0}, 90}, Case{-1, 0, {-0.64f, 0, 0}, 90},
                          Case{0, -1, {0, 0.64f, 0}, 0}, Case{0, 1, {0, -0.64f, 0}, 0}})
    {
        HintSide side;
        ASSERT_TRUE(SuggestedMatchLine::SideOf(c.dx, c.dy, side)) << c.dx << "," << c.dy;
        ASSERT_TRUE(SuggestedMatchLine::Place(side, at, degrees));
        EXPECT_EQ(at, c.at) << c.dx << "," << c.dy;
        EXPECT_EQ(degrees, c.degrees) << c.dx << "," << c.dy;
    }
    HintSide side;
    EXPECT_FALSE(SuggestedMatchLine::SideOf(1, 1, side)) << "a diagonal is no swap";
    EXPECT_FALSE(SuggestedMatchLine::SideOf(0, 0, side));
    EXPECT_FALSE(SuggestedMatchLine::SideOf(2, 0, side));
}

} // namespace
