// The UI draw order: sorting canvases by order, hierarchy depth first, with rectangular clipping.
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui
{

namespace
{
std::vector<UISystem::Entry> g_order;
std::vector<Rect> g_clips; // screen pixels, origin at the bottom left
std::uint64_t g_builtFrame = ~0ull;
// What g_order holds now: the whole draw order, or only what raycasts read (no placements, no alphas).
enum class Built
{
    Nothing,
    Whole,
    ForHits,
};
Built g_built = Built::Nothing;

// What the order was built from that no hierarchy mark reports: the fields of canvases, groups and masks
// that the walk read, as it read them. While they and the marked objects stand still, the order holds from
// frame to frame, and only the clips (which follow the masks' boxes) are worked out again.
struct CanvasRead
{
    const Canvas* canvas;
    int sortingOrder;
    bool overrideSorting;
};
struct GroupRead
{
    const CanvasGroup* group;
    bool blocksRaycasts;
    bool ignoreParentGroups;
};
struct MaskRead
{
    const Mask* mask;
    bool showMaskGraphic;
};
// A clip's box: the mask's rect, widened by the rect mask's padding, cut by the clip above it.
struct ClipSource
{
    const RectTransform* rect;
    const RectMask2D* padded; // null: no padding
    int parent;               // -1: none
};
std::vector<CanvasRead> g_canvasReads;
std::vector<GroupRead> g_groupReads;
std::vector<MaskRead> g_maskReads;
std::vector<ClipSource> g_clipSources;
std::uint64_t g_watchedChanges = 0;

void ReadGroup(const CanvasGroup& g)
{
    g_groupReads.push_back({&g, g.blocksRaycasts, g.ignoreParentGroups});
}

bool StillHolds()
{
    if (g_built == Built::Nothing || GameObject::WatchedChanges() != g_watchedChanges) return false;
    for (const CanvasRead& r : g_canvasReads)
        if (r.canvas->sortingOrder != r.sortingOrder || r.canvas->overrideSorting != r.overrideSorting)
            return false;
    for (const GroupRead& r : g_groupReads)
        if (r.group->blocksRaycasts != r.blocksRaycasts ||
            r.group->ignoreParentGroups != r.ignoreParentGroups)
            return false;
    for (const MaskRead& r : g_maskReads)
        if (r.mask->showMaskGraphic != r.showMaskGraphic) return false;
    return true;
}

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

Rect ClipBox(const ClipSource& c)
{
    Rect r = ScreenBounds(*c.rect, c.padded ? c.padded->padding : Vector4{});
    if (c.parent >= 0) r = Intersect(r, g_clips[static_cast<std::size_t>(c.parent)]);
    return r;
}

// A transform's mapping to the screen, built parent to child while walking, so that no graphic walks
// up the hierarchy again for every corner it draws.
struct Affine
{
    Vector3 o, ex{1, 0, 0}, ey{0, 1, 0}, ez{0, 0, 1};
    Vector3 Linear(Vector3 v) const { return ex * v.x + ey * v.y + ez * v.z; }

    static Affine Of(const Transform& t)
    {
        Affine a;
        a.o = t.TransformPoint({0, 0, 0});
        a.ex = t.TransformPoint({1, 0, 0}) - a.o;
        a.ey = t.TransformPoint({0, 1, 0}) - a.o;
        a.ez = t.TransformPoint({0, 0, 1}) - a.o;
        return a;
    }
    Affine Child(const Transform& t) const
    {
        const Quaternion q = t.GetLocalRotation();
        const Vector3 s = t.GetLocalScale();
        Affine c;
        c.o = o + Linear(t.GetLocalPosition());
        c.ex = Linear(RotateExact(q, Vector3{s.x, 0, 0}));
        c.ey = Linear(RotateExact(q, Vector3{0, s.y, 0}));
        c.ez = Linear(RotateExact(q, Vector3{0, 0, s.z}));
        return c;
    }
};

struct Walker
{
    const Canvas* sorting;
    int order;
    int depth = 0;
    // Raycasts read neither the screen placements nor the alphas, so a walk for them leaves both out.
    bool placements = true;

    void Visit(GameObject& go, int clip, float groupAlpha, bool blocks, const Affine& world)
    {
        go.Watch();
        if (!go.ActiveInHierarchy()) return;
        // One pass over the components, telling them apart by their cached kinds.
        const Canvas* canvas = nullptr;
        const Mask* mask = nullptr;
        const RectMask2D* rm = nullptr;
        Graphic* graphic = nullptr;
        for (const auto& comp : go.Components())
        {
            const std::uint32_t k = KindsOf(*comp);
            if (!k) continue;
            if ((k & kKindCanvas) && !canvas) canvas = static_cast<const Canvas*>(comp.get());
            if ((k & kKindMask) && !mask) mask = static_cast<const Mask*>(comp.get());
            if ((k & kKindRectMask) && !rm) rm = static_cast<const RectMask2D*>(comp.get());
            if ((k & kKindGraphic) && comp->IsActiveAndEnabled()) graphic = static_cast<Graphic*>(comp.get());
            if (k & kKindCanvasGroup) ReadGroup(*static_cast<const CanvasGroup*>(comp.get()));
            if ((k & kKindCanvasGroup) && comp->IsActiveAndEnabled())
            {
                const auto* g = static_cast<const CanvasGroup*>(comp.get());
                if (placements) groupAlpha = g->ignoreParentGroups ? g->alpha : groupAlpha * g->alpha;
                blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
            }
        }
        if (canvas && canvas->IsEnabled() && canvas != sorting && &canvas->SortingCanvas() == canvas)
            return; // drawn in its own turn
        const bool maskActive = mask && mask->IsEnabled();
        if (mask) g_maskReads.push_back({mask, mask->showMaskGraphic});
        if (graphic && !(maskActive && !mask->showMaskGraphic))
            g_order.push_back(
                {graphic, order, depth++, blocks, groupAlpha, clip, world.o, world.ex, world.ey});
        int childClip = clip;
        if ((rm && rm->IsEnabled()) || maskActive)
            if (auto* rt = AsRectTransform(go.GetTransform()))
            {
                g_clipSources.push_back({rt, rm && rm->IsEnabled() ? rm : nullptr, clip});
                g_clips.push_back(ClipBox(g_clipSources.back()));
                childClip = static_cast<int>(g_clips.size()) - 1;
            }
        Transform& t = go.GetTransform();
        for (int i = 0; i < t.GetChildCount(); ++i)
        {
            Transform& child = *t.GetChild(i);
            child.GetGameObject().Watch();
            if (!child.GetGameObject().ActiveInHierarchy()) continue;
            if (placements)
                Visit(child.GetGameObject(), childClip, groupAlpha, blocks, world.Child(child));
            else
                Visit(child.GetGameObject(), childClip, groupAlpha, blocks, world);
        }
    }
};

// Whether a graphic lies wholly outside its mask (long scroll lists are mostly out of view). Texts
// that may overflow their box, and effects that draw beside it, keep a margin or are always drawn.
bool ClippedAway(const UISystem::Entry& e, const Rect& clip)
{
    const Graphic& g = *e.graphic;
    const RectTransform* rt = g.GetRectTransform();
    if (!rt) return false;
    float margin = 32;
    for (const auto& c : g.GetGameObject().Components())
        if (KindsOf(*c) & (kKindMeshModifier | kKindTextEffect)) margin = 96;
    const auto* text = (KindsOf(g) & kKindText) ? static_cast<const Text*>(&g) : nullptr;
    const Rect r = text ? text->DrawnBounds() : rt->GetRect();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector2 p :
         {Vector2{r.x, r.y}, Vector2{r.xMax(), r.y}, Vector2{r.x, r.yMax()}, Vector2{r.xMax(), r.yMax()}})
    {
        const Vector3 w = e.worldOrigin + e.worldAxisX * p.x + e.worldAxisY * p.y;
        x0 = std::min(x0, w.x);
        y0 = std::min(y0, w.y);
        x1 = std::max(x1, w.x);
        y1 = std::max(y1, w.y);
    }
    return x1 + margin < clip.x || x0 - margin > clip.xMax() || y1 + margin < clip.y ||
           y0 - margin > clip.yMax();
}

// The last graphic in the draw order that hides everything drawn before it: an opaque box, untouched by
// effects, clips or fades, over the whole screen; -1 when there is none.
int g_cover = -1;

int FindCover()
{
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    int cover = -1;
    for (std::size_t i = 0; i < g_order.size(); ++i)
    {
        const UISystem::Entry& e = g_order[i];
        const Graphic& g = *e.graphic;
        if (e.clipIndex >= 0 || e.alpha < 1 || g.TintColor().a < 1 || !g.FillsBoxOpaquely()) continue;
        if (e.worldAxisX.y != 0 || e.worldAxisY.x != 0 || e.worldAxisX.x <= 0 || e.worldAxisY.y <= 0)
            continue;
        const RectTransform* rt = g.GetRectTransform();
        if (!rt) continue;
        bool modified = false;
        for (const auto& c : g.GetGameObject().Components())
            modified = modified || ((KindsOf(*c) & kKindMeshModifier) && c->IsActiveAndEnabled());
        if (modified) continue;
        const Rect r = rt->GetRect();
        const Vector3 lo = e.worldOrigin + e.worldAxisX * r.x + e.worldAxisY * r.y;
        const Vector3 hi = e.worldOrigin + e.worldAxisX * r.xMax() + e.worldAxisY * r.yMax();
        if (lo.x <= 0 && lo.y <= 0 && hi.x >= w && hi.y >= h) cover = static_cast<int>(i);
    }
    return cover;
}

void Build(Built what)
{
    // Layouts settle before anything is drawn or hit, so both see the same boxes.
    LayoutRebuilder::RebuildDirty();
    g_order.clear();
    g_clips.clear();
    g_clipSources.clear();
    g_canvasReads.clear();
    g_groupReads.clear();
    g_maskReads.clear();
    GameObject::ForgetWatches();
    std::vector<Canvas*> sorting;
    for (Canvas* c : Canvas::All())
    {
        g_canvasReads.push_back({c, c->sortingOrder, c->overrideSorting});
        // A canvas's place in the order, and the groups above it, come from the objects it stands under.
        for (const Transform* t = &c->GetTransform(); t; t = t->GetParent())
            t->GetGameObject().Watch();
        if (c->IsActiveAndEnabled() && &c->SortingCanvas() == c) sorting.push_back(c);
    }
    std::stable_sort(sorting.begin(), sorting.end(),
                     [](const Canvas* a, const Canvas* b)
                     {
                         if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
                         return a->GetInstanceID() < b->GetInstanceID();
                     });
    int depth = 0;
    for (Canvas* c : sorting)
    {
        // The alpha and raycast blocking of groups above a nested canvas still apply.
        Walker w{c, c->sortingOrder, depth, what == Built::Whole};
        float alpha = 1;
        bool blocks = true;
        for (Transform* t = c->GetTransform().GetParent(); t; t = t->GetParent())
            if (auto* g = FirstOfKind<CanvasGroup>(t->GetGameObject(), kKindCanvasGroup))
            {
                ReadGroup(*g);
                if (!g->IsActiveAndEnabled()) continue;
                alpha *= g->alpha;
                blocks = blocks && g->blocksRaycasts;
            }
        w.Visit(c->GetGameObject(), -1, alpha, blocks,
                w.placements ? Affine::Of(c->GetTransform()) : Affine{});
        depth = w.depth;
    }
    // Only the whole order has the placements and alphas a cover is told by.
    g_cover = what == Built::Whole ? FindCover() : -1;
    g_builtFrame = Time::FrameCount();
    g_built = what;
    g_watchedChanges = GameObject::WatchedChanges();
}

bool BuiltThisFrame()
{
    return g_built != Built::Nothing && g_builtFrame == Time::FrameCount();
}
} // namespace

bool UISystem::HidesWorld()
{
    DrawOrder();
    return g_cover >= 0;
}

const std::vector<UISystem::Entry>& UISystem::DrawOrder()
{
    if (!BuiltThisFrame() || g_built != Built::Whole) Build(Built::Whole);
    return g_order;
}

const std::vector<UISystem::Entry>& UISystem::HitOrder()
{
    if (BuiltThisFrame()) return g_order;
    LayoutRebuilder::RebuildDirty();
    if (!StillHolds())
    {
        Build(Built::ForHits);
        return g_order;
    }
    // The same graphics in the same order: only the clips move with their masks. The placements and
    // alphas of an order drawn in an earlier frame are out of date now.
    for (std::size_t i = 0; i < g_clipSources.size(); ++i)
        g_clips[i] = ClipBox(g_clipSources[i]);
    g_cover = -1;
    g_built = Built::ForHits;
    g_builtFrame = Time::FrameCount();
    return g_order;
}

void UISystem::Invalidate()
{
    g_built = Built::Nothing;
}

bool UISystem::InsideClip(const Entry& entry, Vector2 screen)
{
    if (entry.clipIndex < 0 || static_cast<std::size_t>(entry.clipIndex) >= g_clips.size()) return true;
    const Rect& r = g_clips[static_cast<std::size_t>(entry.clipIndex)];
    return screen.x >= r.x && screen.x <= r.xMax() && screen.y >= r.y && screen.y <= r.yMax();
}

void UISystem::Draw(render::RenderBackend& backend)
{
    Build(Built::Whole);
    const std::size_t first = static_cast<std::size_t>(std::max(g_cover, 0));
    // What is drawn, as the loop below picks it.
    const auto shown = [](const Entry& e)
    {
        return e.alpha > 0.001f &&
               (e.clipIndex < 0 || !ClippedAway(e, g_clips[static_cast<std::size_t>(e.clipIndex)]));
    };
    for (std::size_t i = first; i < g_order.size(); ++i)
        if (shown(g_order[i])) g_order[i].graphic->PrepareToDraw();
    DrawContext ctx;
    ctx.screenHeight = Screen::Height();
    int currentClip = -1;
    for (std::size_t i = first; i < g_order.size(); ++i)
    {
        const Entry& e = g_order[i];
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
        if (!shown(e)) continue;
        ctx.alpha = e.alpha;
        ctx.hasWorld = true;
        ctx.worldOrigin = e.worldOrigin;
        ctx.worldAxisX = e.worldAxisX;
        ctx.worldAxisY = e.worldAxisY;
        e.graphic->Draw(backend, ctx);
    }
    if (currentClip >= 0) backend.PopClip();
}

} // namespace engine::ui
