// The board's border pieces per cell: bar lengths and places at each kind of end, and the corner arcs.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/match3/scene/OutlineTile.h"

using Pombrel::Game::Scenes::OutlineTile;

namespace
{
// Four separate sprite objects with no content: the tests compare pointers, which is enough to
// tell which arc a corner was given.
struct Arcs
{
    engine::SpritePtr lt = std::make_shared<engine::Sprite>(), rt = std::make_shared<engine::Sprite>(),
                      lb = std::make_shared<engine::Sprite>(), rb = std::make_shared<engine::Sprite>();
};
OutlineTile& MakeTile(const Arcs& arcs)
{
    engine::GameObject* root = engine::GameObject::Create("Board");
    OutlineTile& tile = OutlineTile::Create(root->GetTransform(), 0, 5);
    tile.LeftTopSprite = arcs.lt;
    tile.RightTopSprite = arcs.rt;
    tile.LeftBottomSprite = arcs.lb;
    tile.RightBottomSprite = arcs.rb;
    return tile;
}
// A renderer that was never made and one that is switched off both count as hidden; the reference
// is tested before it is followed.
bool Shown(const engine::Ref<engine::SpriteRenderer>& r)
{
    return r && r->GetGameObject().ActiveSelf();
}
// The position is relative to the renderer's parent, and the reference must be set, as it is
// followed unchecked.
engine::Vector3 At(const engine::Ref<engine::SpriteRenderer>& r)
{
    return r->GetTransform().GetLocalPosition();
}
} // namespace

// Each end adds its own reach from the cell's centre: 0.34 where the upper diagonal is a cell,
// otherwise 0.46 where the side neighbour is empty and 0.64 where it is a cell. The length is the
// sum and the centre half the difference, right minus left. With 0.46 on the left and 0.64 on the
// right that gives 1.10 and 0.09.
TEST(Game_BoardOutline, TopBarsTakeTheirLengthFromTheKindOfEachEnd)
{
    engine::Engine engine;
    Arcs arcs;
    OutlineTile& tile = MakeTile(arcs);
    // (left, leftTop, right, rightTop) → length and centre of the top bar; `top` is empty throughout.
    const struct
    {
        // True means empty. The Side flags stand for the diagonal above on that side, not for the
        // side neighbour.
        bool left, leftSide, right, rightSide;
        float length, centre;
    } ends[] = {
        {true, true, true, true, 0.92f, 0},        {true, true, false, true, 1.10f, 0.09f},
        {true, true, false, false, 0.80f, -0.06f}, {false, true, true, true, 1.10f, -0.09f},
        {false, true, false, true, 1.28f, 0},      {false, true, false, false, 0.98f, -0.15f},
        {true, false, true, true, 0.80f, 0.06f},   {false, false, false, true, 0.98f, 0.15f},
        {false, false, false, false, 0.68f, 0},
    };
    for (const auto& e : ends)
    {
        tile.Show(e.left, e.right, true, false, e.leftSide, e.rightSide, false, false, false);
        ASSERT_TRUE(Shown(tile.outlineTop));
        EXPECT_NEAR(OutlineTile::DrawnSize(*tile.outlineTop).x, e.length, 1e-4f) << e.length;
        EXPECT_NEAR(OutlineTile::DrawnSize(*tile.outlineTop).y, 0.12f, 1e-4f);
        EXPECT_NEAR(At(tile.outlineTop).x, e.centre, 1e-4f);
        EXPECT_NEAR(At(tile.outlineTop).y, 0.7f, 1e-4f);
    }
}

// The three shows reuse one tile on purpose, so each must also hide or move what the previous one
// set up.
TEST(Game_BoardOutline, ALoneCellHasFourOuterCornersAndAHoleAboveGivesInnerOnes)
{
    engine::Engine engine;
    Arcs arcs;
    OutlineTile& tile = MakeTile(arcs);
    tile.Show(true, true, true, true, true, true, true, true, false);
    for (const auto* bar : {&tile.outlineLeft, &tile.outlineRight, &tile.outlineTop, &tile.outlineBottom})
        EXPECT_NEAR(std::max(OutlineTile::DrawnSize(**bar).x, OutlineTile::DrawnSize(**bar).y), 0.92f, 1e-4f);
    EXPECT_EQ(At(tile.cornerLeftTop), (engine::Vector3{-0.61f, 0.61f, 0}));
    EXPECT_EQ(tile.cornerLeftTop->sprite, arcs.lt);
    EXPECT_EQ(tile.cornerRightBottom->sprite, arcs.rb);
    EXPECT_EQ(At(tile.cornerRightBottom), (engine::Vector3{0.61f, -0.61f, 0}));
    EXPECT_FALSE(Shown(tile.cornerFillLeftTop));

    // Only the cell above is a hole, both upper diagonals are cells: inner corners with their fills.
    tile.Show(false, false, true, false, false, false, false, false, false);
    // Both upper diagonals are cells, so the bar stops short at each end, 0.34 + 0.34, leaving
    // room for the inner arcs.
    EXPECT_NEAR(OutlineTile::DrawnSize(*tile.outlineTop).x, 0.68f, 1e-4f);
    // Compared with the outer corner at (-0.61, 0.61), the inner one sits 0.12 further in and 0.18
    // higher, on the hole's side of the edge.
    EXPECT_EQ(At(tile.cornerLeftTop), (engine::Vector3{-0.49f, 0.79f, 0}));
    EXPECT_EQ(tile.cornerLeftTop->sprite, arcs.lb) << "the arc of the corner below, seen from the hole";
    EXPECT_EQ(tile.cornerRightTop->sprite, arcs.rb);
    EXPECT_TRUE(Shown(tile.cornerFillLeftTop));
    EXPECT_TRUE(Shown(tile.cornerFillRightTop));
    EXPECT_FALSE(Shown(tile.outlineLeft));
    EXPECT_FALSE(Shown(tile.cornerLeftBottom)) << "nothing is left over from the last show";

    // A collector cell's side bar still runs on at the bottom where the diagonal below is empty.
    tile.Show(true, false, false, true, true, false, true, false, true);
    // Both ends reach 0.64 here. Without the collector flag, the last argument, the empty cell
    // below would cut the lower end to 0.46 and the bar to 1.10.
    EXPECT_NEAR(OutlineTile::DrawnSize(*tile.outlineLeft).y, 1.28f, 1e-4f);
    EXPECT_TRUE(Shown(tile.outlineBottom)) << "the newer style keeps the bottom bar on collectors";
}
