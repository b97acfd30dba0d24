// The shapes' mesh (rectangles first, then 36-segment circles) and their hit test against the screen.
#include "game/ui/widgets/MultiRect.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Quindle
{

bool MultiRect::InShape(engine::Vector2 p) const
{
    // At least one pixel each way, so that the divisions below hold even when the screen reports
    // no size.
    const float W = static_cast<float>(std::max(1, engine::Screen::Width()));
    const float H = static_cast<float>(std::max(1, engine::Screen::Height()));
    const engine::Vector2 u{p.x / W, p.y / H};
    for (const engine::Rect& r : m_RectList)
        if (r.x <= u.x && u.x < r.x + r.width && r.y <= u.y && u.y < r.y + r.height) return true;
    for (const engine::Vector3& c : m_CircleList)
    {
        // Circles are compared in pixels, as unit coordinates would stretch them on a screen that
        // isn't square. On a 1000 by 2000 screen a radius of 0.1 reaches 200 pixels both ways.
        const float dx = c.x * W - p.x, dy = c.y * H - p.y;
        if (std::sqrt(dx * dx + dy * dy) < c.z * H) return true;
    }
    return false;
}

void MultiRect::PopulateMesh(engine::ui::VertexHelper& mesh) const
{
    mesh.Clear();
    const engine::ui::RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const engine::Rect R = rt->GetRect();
    // Flat colour, clamped to bytes as every vertex colour is.
    const engine::Color c = engine::render::Color32::From(color).ToColor();
    for (const engine::Rect& r : m_RectList)
    {
        // Triangles name vertices by their place in the whole mesh, so each shape counts from the
        // vertices already there.
        const int n = mesh.CurrentVertCount();
        const float x0 = R.x + R.width * r.x, x1 = R.x + R.width * (r.x + r.width);
        const float y0 = R.y + R.height * r.y, y1 = R.y + R.height * (r.y + r.height);
        mesh.AddVert({x0, y0}, c, {0, 0});
        mesh.AddVert({x0, y1}, c, {0, 1});
        mesh.AddVert({x1, y1}, c, {1, 1});
        mesh.AddVert({x1, y0}, c, {1, 0});
        mesh.AddTriangle(n, n + 1, n + 2);
        mesh.AddTriangle(n + 2, n + 3, n);
    }
    for (const engine::Vector3& k : m_CircleList)
    {
        // The centre is vertex n and the rim runs from n + 1 to n + 36.
        const int n = mesh.CurrentVertCount();
        const engine::Vector2 P{R.x + k.x * R.width, R.y + k.y * R.height};
        const float rho = k.z * R.height;
        mesh.AddVert(P, c, {0, 0});
        for (int i = 0; i < CircleSegments; ++i)
        {
            // Degrees to radians in steps of ten degrees: i = 9 gives 90 degrees, the top of the
            // circle.
            const float a = static_cast<float>(i) * 0.017453292f * 360.0f / CircleSegments;
            mesh.AddVert({P.x + rho * std::cos(a), P.y + rho * std::sin(a)}, c, {0, 0});
        }
        for (int j = 1; j < CircleSegments; ++j)
            mesh.AddTriangle(n, n + j + 1, n + j);
        // The last slice joins rim vertex n + 36 back to n + 1, which the loop can't reach.
        mesh.AddTriangle(n, n + 1, n + CircleSegments);
    }
}

bool MultiRect::Raycast(engine::Vector2 screen) const
{
    return !InShape(screen);
}

engine::Rect MultiRect::WorldSpaceRectToMaskRelateveSpace(const engine::Rect& rect,
                                                          const engine::Camera& camera)
{
    const float s = camera.orthographicSize;
    const engine::Vector3 at = camera.GetTransform().GetPosition();
    // The orthographic size is half the view's height. With a size of 5 on a 1000 by 2000 screen
    // the view is 10 high and 5 wide, so for a camera at the origin a world x of 0 gives (0 + 2.5)
    // / 5 = 0.5.
    const float hv = 2 * s;
    const float wv = hv * static_cast<float>(std::max(1, engine::Screen::Width())) /
                     static_cast<float>(std::max(1, engine::Screen::Height()));
    return {(rect.x - (at.x - wv * 0.5f)) / wv, (rect.y - (at.y - hv * 0.5f)) / hv, rect.width / wv,
            rect.height / hv};
}

} // namespace Quindle
