// The lean of the following camera towards the guided point.
#include "game/world/level/CameraSight.h"

#include <algorithm>

namespace Quindle
{

namespace
{
// The shift (pixels, in the view's axes) within [lo, hi] nearest to none; `lo > hi` means no shift fits, and
// then none is made.
float Nearest(float lo, float hi)
{
    if (lo > hi) return 0;
    return std::clamp(0.0f, lo, hi);
}
} // namespace

engine::Vector3 CameraSight::Lean(const View& view, engine::Vector3 point, engine::Vector3 followed,
                                  const engine::Rect& clear)
{
    if (view.unitsPerPixel <= 0) return {};
    const auto screen = [&](engine::Vector3 p)
    {
        const engine::Vector3 d = p - view.position;
        return engine::Vector2{engine::Vector3::Dot(d, view.right) / view.unitsPerPixel + view.width * 0.5f,
                               engine::Vector3::Dot(d, view.up) / view.unitsPerPixel + view.height * 0.5f};
    };
    const engine::Vector2 p = screen(point);
    const engine::Vector2 c = screen(followed);
    // A point more than half a screen off the screen is far: the player walks there by the edge arrow, and
    // the camera does not drag the view towards it.
    if (p.x < -view.width * 0.5f || p.x > view.width * 1.5f || p.y < -view.height * 0.5f ||
        p.y > view.height * 1.5f)
        return {};
    const float side = SideRoom / view.unitsPerPixel;
    const float above = RoomAbove / view.unitsPerPixel;
    const float below = RoomBelow / view.unitsPerPixel;
    const float keepSide = FollowedSide / view.unitsPerPixel;
    const float keepAbove = FollowedAbove / view.unitsPerPixel;
    const float keepBelow = FollowedBelow / view.unitsPerPixel;
    // Moving the camera by d pixels moves everything on the screen by -d: the point wants d within its
    // range, what is followed within its own (or no further out than it stands already), and that wins.
    float dx = Nearest(p.x + side - clear.xMax(), p.x - side - clear.xMin());
    float dy = Nearest(p.y + above - clear.yMax(), p.y - below - clear.yMin());
    dx = std::clamp(dx, std::min(0.0f, c.x + keepSide - clear.xMax()),
                    std::max(0.0f, c.x - keepSide - clear.xMin()));
    dy = std::clamp(dy, std::min(0.0f, c.y + keepAbove - clear.yMax()),
                    std::max(0.0f, c.y - keepBelow - clear.yMin()));
    return (view.right * dx + view.up * dy) * view.unitsPerPixel;
}

} // namespace Quindle
