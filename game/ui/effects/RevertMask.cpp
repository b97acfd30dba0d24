// The box less the mask's shapes: the box is cut along every rectangle's edges and every circle's bounding
// square into cells; cells inside a rectangle stay open, and a circle's square is filled outside the circle
// with quads between the rim and the square's edge.
#include "game/ui/effects/RevertMask.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/widgets/MultiRect.h"

namespace Quindle
{

// The walk starts at this object itself and goes up parent by parent. Both components must sit on
// the same object and both be enabled; an object that fails this is passed over and the search
// goes on above it. Nothing is cached, so a mask that is switched off or moved counts from the
// next mesh build or tap on.
MultiRect* RevertMask::EnclosingMask() const
{
    for (const engine::Transform* t = &GetTransform(); t; t = t->GetParent())
    {
        engine::GameObject& go = t->GetGameObject();
        auto* shapes = go.GetComponent<MultiRect>();
        const auto* mask = go.GetComponent<engine::ui::Mask>();
        if (shapes && mask && shapes->IsEnabled() && mask->IsEnabled()) return shapes;
    }
    return nullptr;
}

// Builds the mesh in two passes: the closed cells of a grid first, then a ring of quads around
// every circle. The grid leaves a circle's whole bounding square open, so the second pass has to
// fill the square's corners again.
void RevertMask::PopulateMesh(engine::ui::VertexHelper& mesh) const
{
    MultiRect* shapes = EnclosingMask();
    const engine::ui::RectTransform* rt = GetRectTransform();
    const engine::ui::RectTransform* mrt = shapes ? shapes->GetRectTransform() : nullptr;
    if (!shapes || !rt || !mrt || (shapes->Rects().empty() && shapes->Circles().empty()))
    {
        Image::PopulateMesh(mesh);
        return;
    }
    mesh.Clear();
    const engine::Rect box = rt->GetRect();
    const engine::Rect M = mrt->GetRect();
    // A unit point of the mask in this graphic's space.
    auto local = [&](float ux, float uy)
    {
        // Shapes are stored as fractions of the mask's rectangle and the mesh is in this graphic's
        // space, so a point goes through world space. With M.x = -100 and a width of 200, ux =
        // 0.25 is x = -50 in the mask before the transforms apply.
        const engine::Vector3 w =
            mrt->GetTransform().TransformPoint({M.x + ux * M.width, M.y + uy * M.height, 0});
        return GetTransform().InverseTransformPoint(w);
    };
    struct Hole
    {
        engine::Rect r;
        bool circle;
        engine::Vector2 centre;
        float radius;
    };
    std::vector<Hole> holes;
    for (const engine::Rect& u : shapes->Rects())
    {
        if (u.width <= 0 || u.height <= 0) continue;
        // Two opposite corners stand for the whole rectangle, which holds while the two spaces are
        // not rotated against each other. The min and fabs keep the size positive when a scale
        // mirrors an axis.
        const engine::Vector3 a = local(u.x, u.y), b = local(u.x + u.width, u.y + u.height);
        holes.push_back({{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)},
                         false,
                         {},
                         0});
    }
    for (const engine::Vector3& c : shapes->Circles())
    {
        const engine::Vector3 centre = local(c.x, c.y);
        // A circle's z is its radius as a fraction of the mask's height: 0.25 in a mask 400 high
        // is 100 at equal scale. It is measured here as the vertical distance between the centre
        // and the mapped top point.
        const engine::Vector3 top = local(c.x, c.y + c.z);
        const float radius = std::fabs(top.y - centre.y);
        if (radius <= 0) continue;
        holes.push_back({{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius},
                         true,
                         {centre.x, centre.y},
                         radius});
    }
    // The box's own edges are cuts too, so the cells reach its border even where no hole comes
    // near it.
    std::vector<float> xs{box.x, box.xMax()}, ys{box.y, box.yMax()};
    for (const Hole& h : holes)
    {
        // Clamping keeps a hole that sticks out from adding cells beyond the box; its outer cut
        // falls on the border and is dropped as a duplicate below.
        xs.push_back(std::clamp(h.r.x, box.x, box.xMax()));
        xs.push_back(std::clamp(h.r.xMax(), box.x, box.xMax()));
        ys.push_back(std::clamp(h.r.y, box.y, box.yMax()));
        ys.push_back(std::clamp(h.r.yMax(), box.y, box.yMax()));
    }
    std::sort(xs.begin(), xs.end());
    // std::unique only removes neighbours that are equal, hence the sort before it. A cut left in
    // twice would make cells of no width.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (std::size_t j = 0; j + 1 < ys.size(); ++j)
        for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        {
            // The midpoint decides for the whole cell, because every hole edge within the box is
            // also a cut and so none runs through a cell. With a box from 0 to 100 and a hole from
            // 30 to 60 on both axes, the cuts are 0, 30, 60 and 100; only the cell with its middle
            // at 45, 45 is open and the other eight are drawn.
            const engine::Vector2 mid{(xs[i] + xs[i + 1]) * 0.5f, (ys[j] + ys[j + 1]) * 0.5f};
            bool open = false;
            for (const Hole& h : holes)
                if (mid.x > h.r.x && mid.x < h.r.xMax() && mid.y > h.r.y && mid.y < h.r.yMax()) open = true;
            if (open) continue;
            mesh.AddQuad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, color, {0, 0, 1, 1});
        }
    // Each circle's square outside the circle: rays from the centre every 10 degrees and to the corners.
    for (const Hole& h : holes)
    {
        if (!h.circle) continue;
        std::vector<float> angles;
        for (int i = 0; i < MultiRect::CircleSegments; ++i)
            angles.push_back(static_cast<float>(i) * 6.2831853f / MultiRect::CircleSegments);
        // The corners lie at 45, 135, 225 and 315 degrees. Without these rays the outer side from
        // 40 to 50 degrees would run straight past the corner and leave a gap there.
        for (int q = 0; q < 4; ++q)
            angles.push_back(0.78539816f + static_cast<float>(q) * 1.5707963f);
        std::sort(angles.begin(), angles.end());
        auto rim = [&](float a) {
            return engine::Vector2{h.centre.x + h.radius * std::cos(a), h.centre.y + h.radius * std::sin(a)};
        };
        auto edge = [&](float a)
        {
            const float c = std::cos(a), s = std::sin(a);
            // Stretches the ray until its longer component equals the radius, which puts it on the
            // square. At 0 degrees k is the radius itself, so rim and edge meet; at 45 degrees it
            // is about 1.414 times the radius, the corner.
            const float k = h.radius / std::max(std::fabs(c), std::fabs(s));
            return engine::Vector2{h.centre.x + k * c, h.centre.y + k * s};
        };
        for (std::size_t i = 0; i < angles.size(); ++i)
        {
            // The last ray is paired with the first one a full turn later, which closes the ring.
            const float a0 = angles[i], a1 = i + 1 < angles.size() ? angles[i + 1] : angles[0] + 6.2831853f;
            // Triangle indices count from the start of the mesh, so the base is read before the
            // four vertices go in.
            const int n = mesh.CurrentVertCount();
            mesh.AddVert(rim(a0), color, {0, 0});
            mesh.AddVert(edge(a0), color, {0, 0});
            mesh.AddVert(edge(a1), color, {0, 0});
            mesh.AddVert(rim(a1), color, {0, 0});
            mesh.AddTriangle(n, n + 1, n + 2);
            mesh.AddTriangle(n + 2, n + 3, n);
        }
    }
}

// A tap must hit the image first and is then refused inside a shape. Without an enclosing mask it
// is a plain image's test, in line with what is drawn in that case.
bool RevertMask::Raycast(engine::Vector2 screen) const
{
    if (!Image::Raycast(screen)) return false;
    const MultiRect* shapes = EnclosingMask();
    return !(shapes && shapes->InShape(screen));
}

} // namespace Quindle
