// The world pass: renderers sorted by layer, order and camera depth, drawn through the main camera.
#include "engine/scene2d/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/FloorLayer.h"

namespace engine
{

namespace
{
std::vector<Renderer2D*>& Registry()
{
    static std::vector<Renderer2D*> all;
    return all;
}

struct SortKey
{
    int layer;
    int order;
    float depth;
    std::int64_t group;
    int innerOrder;
    std::size_t index;
    Renderer2D* renderer;
};

struct Before
{
    bool operator()(const SortKey& a, const SortKey& b) const
    {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.group != b.group) return a.group < b.group;
        if (a.innerOrder != b.innerOrder) return a.innerOrder < b.innerOrder;
        return a.index < b.index;
    }
};

// Non-zero only while DrawWorld runs: placements taken then are kept until it ends.
std::uint64_t g_passStamp = 0;
std::uint64_t g_passCount = 0;

std::uint32_t& GroupEpoch()
{
    static std::uint32_t epoch = 1;
    return epoch;
}

// Whether a quad in frame pixels can show on the screen at all.
bool OnScreen(const render::Quad& q, const CameraView& view)
{
    float x0 = q.corners[0].x, x1 = x0, y0 = q.corners[0].y, y1 = y0;
    for (const Vector2& c : q.corners)
    {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return x1 >= 0 && y1 >= 0 && x0 <= view.screenWidth && y0 <= view.screenHeight;
}

std::vector<SortKey>& Keys()
{
    static std::vector<SortKey> keys;
    return keys;
}
} // namespace

std::uint32_t SortingGroup::Epoch()
{
    return GroupEpoch();
}
void SortingGroup::OnEnable()
{
    ++GroupEpoch();
}
void SortingGroup::OnDisable()
{
    ++GroupEpoch();
}

const SortingGroup* Renderer2D::Group() const
{
    // A renderer moved under another parent, or a group switched on or off, looks again; a move of a
    // grandparent alone is not seen (a character's parts move with the character).
    const void* parent = GetTransform().GetParent();
    if (m_groupEpoch != GroupEpoch() || m_groupParent != parent)
    {
        m_group = nullptr;
        for (const Transform* t = &GetTransform(); t && !m_group; t = t->GetParent())
            if (const SortingGroup* g = t->GetGameObject().GetComponent<SortingGroup>();
                g && g->IsActiveAndEnabled())
                m_group = g;
        m_groupEpoch = GroupEpoch();
        m_groupParent = parent;
    }
    return m_group;
}

Affine Renderer2D::WorldAffine() const
{
    if (g_passStamp != 0 && m_passStamp == g_passStamp) return m_passAffine;
    // Collected from the object up, composed from the root down.
    const Transform* chain[32];
    int n = 0;
    for (const Transform* t = &GetTransform(); t && n < 32; t = t->GetParent())
        chain[n++] = t;
    Affine a = Affine::FromTRS(chain[n - 1]->GetLocalPosition(), chain[n - 1]->GetLocalRotation(),
                               chain[n - 1]->GetLocalScale());
    for (int i = n - 2; i >= 0; --i)
        a = a * Affine::FromTRS(chain[i]->GetLocalPosition(), chain[i]->GetLocalRotation(),
                                chain[i]->GetLocalScale());
    if (g_passStamp != 0)
    {
        m_passAffine = a;
        m_passStamp = g_passStamp;
    }
    return a;
}

const std::vector<Renderer2D*>& Renderer2D::All()
{
    return Registry();
}
void Renderer2D::OnEnable()
{
    Registry().push_back(this);
}
void Renderer2D::OnDisable()
{
    std::erase(Registry(), this);
}

void Renderer2D::Draw(render::RenderBackend& backend, const Camera& camera) const
{
    DrawView(backend, camera.View());
}

Vector3 Renderer2D::SortPoint() const
{
    return WorldAffine().Translation();
}

Material& Renderer2D::GetMaterial()
{
    if (!m_ownMaterial || !sharedMaterial)
    {
        sharedMaterial =
            sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        m_ownMaterial = true;
    }
    return *sharedMaterial;
}

Color Renderer2D::MaterialColor() const
{
    if (!sharedMaterial) return Color::white();
    Color c = sharedMaterial->GetColor();
    c.a *= sharedMaterial->GetFloat(AllAlphaProperty, 1);
    return c;
}

void SpriteRenderer::DrawView(render::RenderBackend& backend, const CameraView& view) const
{
    if (!sprite || !sprite->texture) return;
    const Sprite& s = *sprite;
    const Vector2 size = s.WorldSize();
    const float left = -s.pivot.x * size.x, right = left + size.x;
    const float bottom = -s.pivot.y * size.y, top = bottom + size.y;
    // Local sprite plane straight to frame pixels; far-off sprites are dropped before their corners.
    const Affine f = view.toFrame * WorldAffine();
    const Vector3 centre = f.Apply({(left + right) * 0.5f, (bottom + top) * 0.5f, 0});
    const Vector2 axes = f.AxisScaleXY();
    const float reach = (axes.x * size.x + axes.y * size.y) * 0.5f;
    if (centre.x + reach < 0 || centre.y + reach < 0 || centre.x - reach > view.screenWidth ||
        centre.y - reach > view.screenHeight)
        return;
    const auto corner = [&f](float x, float y)
    {
        const Vector3 p = f.Apply({x, y, 0});
        return Vector2{p.x, p.y};
    };
    render::Quad q{{corner(flipX ? right : left, flipY ? bottom : top),
                    corner(flipX ? left : right, flipY ? bottom : top),
                    corner(flipX ? left : right, flipY ? top : bottom),
                    corner(flipX ? right : left, flipY ? top : bottom)}};
    if (!OnScreen(q, view)) return;
    backend.DrawTexturedQuad(*s.texture, s.rect, q, color * MaterialColor());
}

void TextRenderer2D::DrawView(render::RenderBackend& backend, const CameraView& view) const
{
    if (text.empty() || fontPath.empty()) return;
    // A label shrunk to nothing (a bubble scaled away) is not drawn; its size otherwise follows its height.
    const Vector2 axes = WorldAffine().AxisScaleXY();
    if (axes.x < 1e-4f || axes.y < 1e-4f) return;
    int pixels = fontSize;
    if (worldHeight > 0)
    {
        // Even sizes only: a zooming camera should not make a new font for every frame.
        pixels = static_cast<int>(std::lround(worldHeight / view.unitsPerPixel * 0.5f)) * 2;
        if (pixels < 6) return;
        pixels = std::min(pixels, 256);
    }
    auto font = backend.LoadFont(fontPath, pixels);
    if (!font) return;
    const Vector2 at = view.ToFrame(WorldAffine().Translation());
    const Vector2 size = backend.MeasureText(*font, text);
    if (at.x + size.x < 0 || at.x - size.x > view.screenWidth || at.y + size.y < 0 ||
        at.y - size.y > view.screenHeight)
        return;
    render::TextStyle style;
    style.align = render::TextAlign::Center;
    const Vector2 topLeft{at.x, at.y - size.y * 0.5f};
    if (outlineWidth > 0)
    {
        style.color = outlineColor;
        const float w = static_cast<float>(outlineWidth);
        for (const Vector2 d : {Vector2{-w, 0}, Vector2{w, 0}, Vector2{0, -w}, Vector2{0, w}, Vector2{-w, -w},
                                Vector2{w, -w}, Vector2{-w, w}, Vector2{w, w}})
            backend.DrawText(*font, text, topLeft + d, style);
    }
    style.color = color * MaterialColor();
    backend.DrawText(*font, text, topLeft, style);
}

namespace
{
// The renderers (all, or those under `root`) in the order they are drawn through a view.
void SortedKeys(const CameraView& view, const Transform* root, std::vector<SortKey>& keys)
{
    const std::vector<Renderer2D*>& all = Registry();
    keys.clear();
    keys.reserve(root ? 16 : all.size());
    for (std::size_t i = 0; i < all.size(); ++i)
    {
        Renderer2D* r = all[i];
        if (root && !r->GetTransform().IsChildOf(root)) continue;
        if (const SortingGroup* g = r->Group())
            keys.push_back({g->sortingLayer, g->sortingOrder, view.Depth(g->GetTransform().GetPosition()),
                            g->GetInstanceID(), r->sortingOrder, i, r});
        else
            keys.push_back(
                {r->sortingLayer, r->sortingOrder, view.Depth(r->SortPoint()) + r->depthOffset, 0, 0, i, r});
    }
    std::sort(keys.begin(), keys.end(), Before{});
}
} // namespace

std::vector<Renderer2D*> WorldDrawOrder(const CameraView& view)
{
    std::vector<SortKey>& keys = Keys();
    SortedKeys(view, nullptr, keys);
    std::vector<Renderer2D*> order;
    order.reserve(keys.size());
    for (const SortKey& k : keys)
        order.push_back(k.renderer);
    return order;
}

namespace
{
void ListWorld(render::RenderBackend& backend)
{
    Camera* camera = Camera::Main();
    if (!camera) return;
    const CameraView view = camera->View();
    g_passStamp = ++g_passCount;
    // Drawing changes nothing: the list taken now is the one drawn, even if a renderer's draw is odd.
    const std::vector<Renderer2D*> order = WorldDrawOrder(view);
    static std::vector<Renderer2D*> floor, live;
    floor.clear();
    for (Renderer2D* r : order)
        if (r->inFloorLayer) floor.push_back(r);
    if (floor.empty()) camera->Floor().Release();
    if (floor.empty() || !camera->Floor().Draw(backend, view, camera->backgroundColor, floor, live))
    {
        // A floor drawn as usual only until its tiles are made keeps no pictures: the tiles replace them.
        const bool passing = !floor.empty() && camera->Floor().ComingToTiles();
        for (Renderer2D* r : order)
        {
            const bool changing = passing && r->inFloorLayer;
            if (changing) backend.BeginChangingDraw();
            r->DrawView(backend, view);
            if (changing) backend.EndChangingDraw();
        }
        g_passStamp = 0;
        return;
    }
    // What the tiles could not hold, then the rest of the world over the floor.
    for (Renderer2D* r : live)
        r->DrawView(backend, view);
    for (Renderer2D* r : order)
        if (!r->inFloorLayer) r->DrawView(backend, view);
    g_passStamp = 0;
}
} // namespace

void DrawWorld(render::RenderBackend& backend)
{
    ListWorld(backend);
    // The interface is drawn over the world, all of it: a renderer that lists the frame may draw the world
    // while the interface is listed.
    backend.StartDrawingWhatIsListed();
}

void DrawSubtree(render::RenderBackend& backend, const Transform& root, const CameraView& view)
{
    static std::vector<SortKey> keys;
    SortedKeys(view, &root, keys);
    g_passStamp = ++g_passCount;
    for (const SortKey& k : keys)
        k.renderer->DrawView(backend, view);
    g_passStamp = 0;
}

} // namespace engine
