// Keeps the place a guide points at where the player can see it: the following camera leans just far enough
// that the point stands in the part of the screen the main form leaves the world (between its side columns,
// under its counters, above its foot), as long as what it follows (the character, a tour's sight) stays in
// that part too.
#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Quindle
{

class CameraSight
{
public:
    // What the camera would show from where it is going: its place, its right and up axes in the world, and
    // the screen's pixels (y up, from the bottom left).
    struct View
    {
        engine::Vector3 position;
        engine::Vector3 right, up;
        float unitsPerPixel = 1;
        float width = 0, height = 0;
    };
    // Room kept round the point, in world units: a pad's half width and a little at the sides, its price
    // label above it, its near edge below.
    static constexpr float SideRoom = 1.2f;
    static constexpr float RoomAbove = 2.0f;
    static constexpr float RoomBelow = 0.8f;
    // And round what is followed: the character's shoulders, its head and carried stack above its feet.
    static constexpr float FollowedSide = 0.6f;
    static constexpr float FollowedAbove = 2.2f;
    static constexpr float FollowedBelow = 0.3f;

    // Where the guide points the player now (none while it points nowhere).
    static void Point(std::optional<engine::Vector3> at) { s_point = at; }
    static std::optional<engine::Vector3> Pointed() { return s_point; }

    // How far the camera moves from `view`'s place so that `point` stands inside `clear` with its room, while
    // `followed` stays inside `clear` (or goes no further out than it stands): as far as both allow. Zero
    // when the point is in sight already, or more than half a screen off it (the guide's edge arrow shows the
    // way).
    static engine::Vector3 Lean(const View& view, engine::Vector3 point, engine::Vector3 followed,
                                const engine::Rect& clear);

private:
    static inline std::optional<engine::Vector3> s_point;
};

} // namespace Quindle
