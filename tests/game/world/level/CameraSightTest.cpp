// The following camera's lean towards what a guide points at: none while the point is in sight or far, just
// enough to bring it in, and never so far that what the camera follows leaves the clear part.
#include <gtest/gtest.h>

#include "game/world/level/CameraSight.h"

using namespace Quindle;

TEST(Game_CameraSight, LeansJustEnoughToBringThePointInAndKeepsTheFollowedInSight)
{
    // A camera looking straight along z at a 540 x 960 screen, a pixel 0.02 units (screen x = 270 + 50 x,
    // y = 480 + 50 y); the clear part from 115 to 425 pixels across (x -3.1 to 3.1) and from 100 to 780 up
    // (y -7.6 to 6).
    CameraSight::View view;
    view.right = {1, 0, 0};
    view.up = {0, 1, 0};
    view.unitsPerPixel = 0.02f;
    view.width = 540;
    view.height = 960;
    const engine::Rect clear{115, 100, 310, 680};
    using S = CameraSight;
    struct Case
    {
        const char* what;
        engine::Vector3 point, followed;
        engine::Vector2 lean;
    };
    const Case cases[] = {
        {"in sight already", {0.5f, 0, 0}, {}, {}},
        {"under the left column: just inside it with its room", {-4, 0, 0}, {}, {-4 - S::SideRoom + 3.1f, 0}},
        {"under the top band", {0, 5, 0}, {}, {0, 5 + S::RoomAbove - 6}},
        {"half a screen off to the right: far", {12, 0, 0}, {}, {}},
        {"the followed character holds the lean at its own room",
         {-4.6f, 0, 0},
         {2, 0, 0},
         {2 + S::FollowedSide - 3.1f, 0}},
    };
    for (const Case& c : cases)
    {
        const engine::Vector3 lean = CameraSight::Lean(view, c.point, c.followed, clear);
        EXPECT_NEAR(lean.x, c.lean.x, 1e-3f) << c.what;
        EXPECT_NEAR(lean.y, c.lean.y, 1e-3f) << c.what;
        EXPECT_NEAR(lean.z, 0, 1e-3f) << c.what;
    }
}
