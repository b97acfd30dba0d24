// The cover drawn as the cells of a grid cut along every hole's edges, leaving out the cells in a hole.
#include "game/ui/widgets/MultiRect.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Quindle
{

bool MultiRect::InHole(engine::Vector2 p) const
{
    for (const engine::Rect& r : m_rects)
        if (p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax()) return true;
    return false;
}

void MultiRect::PopulateMesh(engine::ui::VertexHelper& mesh) const
{
    mesh.Clear();
    const engine::ui::RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const engine::Rect box = rt->GetRect();
    std::vector<float> xs{0, 1}, ys{0, 1};
    for (const engine::Rect& r : m_rects)
    {
        xs.push_back(std::clamp(r.x, 0.0f, 1.0f));
        xs.push_back(std::clamp(r.xMax(), 0.0f, 1.0f));
        ys.push_back(std::clamp(r.y, 0.0f, 1.0f));
        ys.push_back(std::clamp(r.yMax(), 0.0f, 1.0f));
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (std::size_t j = 0; j + 1 < ys.size(); ++j)
        for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        {
            const engine::Vector2 centre{(xs[i] + xs[i + 1]) * 0.5f, (ys[j] + ys[j + 1]) * 0.5f};
            if (InHole(centre)) continue;
            const engine::Rect cell{box.x + xs[i] * box.width, box.y + ys[j] * box.height,
                                    (xs[i + 1] - xs[i]) * box.width, (ys[j + 1] - ys[j]) * box.height};
            mesh.AddQuad(cell, color, {0, 0, 1, 1});
        }
}

bool MultiRect::Raycast(engine::Vector2 screen) const
{
    if (!Graphic::Raycast(screen)) return false;
    const engine::ui::RectTransform* rt = GetRectTransform();
    const engine::Rect box = rt->GetRect();
    if (box.width <= 0 || box.height <= 0) return true;
    const engine::Vector2 local = rt->ScreenToLocal(screen);
    return !InHole({(local.x - box.x) / box.width, (local.y - box.y) / box.height});
}

} // namespace Quindle
