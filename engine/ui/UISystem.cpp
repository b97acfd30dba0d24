// The UI draw order: sorting canvases by order, hierarchy depth first, with rectangular clipping.
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui
{

namespace
{
std::vector<UISystem::Entry> g_order;
std::vector<Rect> g_clips; // screen pixels, origin at the bottom left
std::uint64_t g_builtFrame = ~0ull;
bool g_valid = false;

// Screen-space bounds of a box.
Rect ScreenBounds(const RectTransform& rt, const Vector4& pad)
{
    auto c = rt.GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c)
    {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const float s = std::fabs(rt.GetLossyScale().x);
    return {x0 - pad.x * s, y0 - pad.y * s, (x1 - x0) + (pad.x + pad.z) * s, (y1 - y0) + (pad.y + pad.w) * s};
}

Rect Intersect(const Rect& a, const Rect& b)
{
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct Walker
{
    const Canvas* sorting;
    int order;
    int depth = 0;

    void Visit(GameObject& go, int clip, float groupAlpha, bool blocks)
    {
        if (!go.ActiveInHierarchy()) return;
        if (const Canvas* c = go.GetComponent<Canvas>(); c && c->IsEnabled() && c != sorting &&
                                                         &c->SortingCanvas() == c)
            return; // drawn in its own turn
        for (const auto& comp : go.Components())
        {
            auto* g = dynamic_cast<CanvasGroup*>(comp.get());
            if (!g || !g->IsActiveAndEnabled()) continue;
            groupAlpha = g->ignoreParentGroups ? g->alpha : groupAlpha * g->alpha;
            blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
        }
        Graphic* graphic = nullptr;
        for (const auto& comp : go.Components())
            if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->IsActiveAndEnabled()) graphic = g;
        const Mask* mask = go.GetComponent<Mask>();
        const bool maskActive = mask && mask->IsEnabled();
        if (graphic && !(maskActive && !mask->showMaskGraphic))
            g_order.push_back({graphic, order, depth++, blocks, groupAlpha, clip});
        int childClip = clip;
        const RectMask2D* rm = go.GetComponent<RectMask2D>();
        if ((rm && rm->IsEnabled()) || maskActive)
            if (auto* rt = dynamic_cast<RectTransform*>(&go.GetTransform()))
            {
                Rect r = ScreenBounds(*rt, rm && rm->IsEnabled() ? rm->padding : Vector4{});
                if (clip >= 0) r = Intersect(r, g_clips[static_cast<std::size_t>(clip)]);
                g_clips.push_back(r);
                childClip = static_cast<int>(g_clips.size()) - 1;
            }
        Transform& t = go.GetTransform();
        for (int i = 0; i < t.GetChildCount(); ++i) Visit(t.GetChild(i)->GetGameObject(), childClip, groupAlpha, blocks);
    }
};

void Build()
{
    // Layouts settle before anything is drawn or hit, so both see the same boxes.
    LayoutRebuilder::RebuildDirty();
    g_order.clear();
    g_clips.clear();
    std::vector<Canvas*> sorting;
    for (Canvas* c : Canvas::All())
        if (c->IsActiveAndEnabled() && &c->SortingCanvas() == c) sorting.push_back(c);
    std::stable_sort(sorting.begin(), sorting.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->GetInstanceID() < b->GetInstanceID();
    });
    int depth = 0;
    for (Canvas* c : sorting)
    {
        // The alpha and raycast blocking of groups above a nested canvas still apply.
        Walker w{c, c->sortingOrder, depth};
        float alpha = 1;
        bool blocks = true;
        for (Transform* t = c->GetTransform().GetParent(); t; t = t->GetParent())
            if (auto* g = t->GetGameObject().GetComponent<CanvasGroup>(); g && g->IsActiveAndEnabled())
            {
                alpha *= g->alpha;
                blocks = blocks && g->blocksRaycasts;
            }
        w.Visit(c->GetGameObject(), -1, alpha, blocks);
        depth = w.depth;
    }
    g_builtFrame = Time::FrameCount();
    g_valid = true;
}
} // namespace

const std::vector<UISystem::Entry>& UISystem::DrawOrder()
{
    if (!g_valid || g_builtFrame != Time::FrameCount()) Build();
    return g_order;
}

void UISystem::Invalidate() { g_valid = false; }

bool UISystem::InsideClip(const Entry& entry, Vector2 screen)
{
    if (entry.clipIndex < 0 || static_cast<std::size_t>(entry.clipIndex) >= g_clips.size()) return true;
    const Rect& r = g_clips[static_cast<std::size_t>(entry.clipIndex)];
    return screen.x >= r.x && screen.x <= r.xMax() && screen.y >= r.y && screen.y <= r.yMax();
}

void UISystem::Draw(render::RenderBackend& backend)
{
    Build();
    DrawContext ctx;
    ctx.screenHeight = Screen::Height();
    int currentClip = -1;
    for (const Entry& e : g_order)
    {
        if (e.clipIndex != currentClip)
        {
            if (currentClip >= 0) backend.PopClip();
            currentClip = e.clipIndex;
            if (currentClip >= 0)
            {
                const Rect& r = g_clips[static_cast<std::size_t>(currentClip)];
                backend.PushClip({r.x, static_cast<float>(ctx.screenHeight) - r.yMax(), r.width, r.height});
            }
        }
        if (e.alpha <= 0.001f) continue;
        ctx.alpha = e.alpha;
        e.graphic->Draw(backend, ctx);
    }
    if (currentClip >= 0) backend.PopClip();
}

} // namespace engine::ui
