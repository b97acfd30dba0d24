// Graphic meshes in local space, modifiers, drawing through the backend and colour tints.
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderBackend.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/GrayTextures.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine::ui
{

void VertexHelper::AddQuad(const Rect& r, Color c, const Rect& uv)
{
    const int a = AddVert({r.x, r.y}, c, {uv.x, uv.yMax()});
    const int b = AddVert({r.x, r.yMax()}, c, {uv.x, uv.y});
    const int d = AddVert({r.xMax(), r.yMax()}, c, {uv.xMax(), uv.y});
    const int e = AddVert({r.xMax(), r.y}, c, {uv.xMax(), uv.yMax()});
    AddTriangle(a, b, d);
    AddTriangle(d, e, a);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const
{
    stream.clear();
    stream.reserve(indices.size());
    for (int i : indices)
        if (i >= 0 && static_cast<std::size_t>(i) < vertices.size())
            stream.push_back(vertices[static_cast<std::size_t>(i)]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream)
{
    const int base = static_cast<int>(vertices.size());
    const std::size_t whole = stream.size() - stream.size() % 3;
    vertices.insert(vertices.end(), stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(whole));
    for (std::size_t i = 0; i < whole; ++i)
        indices.push_back(base + static_cast<int>(i));
}

void Graphic::OnEnable()
{
    UISystem::Invalidate();
}
void Graphic::OnDisable()
{
    UISystem::Invalidate();
}

RectTransform* Graphic::GetRectTransform() const
{
    // An object keeps the transform it was made with, so the cast is done once.
    if (!m_rectLooked)
    {
        m_rect = dynamic_cast<RectTransform*>(&GetTransform());
        m_rectLooked = true;
    }
    return m_rect;
}

Canvas* Graphic::GetCanvas() const
{
    return GetComponentInParent<Canvas>();
}

void Graphic::PopulateMesh(VertexHelper& mesh) const
{
    mesh.Clear();
    if (const RectTransform* rt = GetRectTransform()) mesh.AddQuad(rt->GetRect(), color, {0, 0, 1, 1});
}

Vector2 Graphic::ToFrame(Vector2 local, int screenHeight) const
{
    const Vector3 w = GetTransform().TransformPoint({local.x, local.y, 0});
    return {w.x, static_cast<float>(screenHeight) - w.y};
}

Vector2 Graphic::ToFrame(Vector2 local, const DrawContext& context) const
{
    if (!context.hasWorld) return ToFrame(local, context.screenHeight);
    const Vector3 w = context.worldOrigin + context.worldAxisX * local.x + context.worldAxisY * local.y;
    return {w.x, static_cast<float>(context.screenHeight) - w.y};
}

void Graphic::DrawMesh(render::RenderBackend& backend, const VertexHelper& mesh,
                       const render::Texture* texture, const DrawContext& context) const
{
    if (mesh.indices.empty()) return;
    m_frameVertices.resize(mesh.vertices.size());
    const Color tint = TintColor();
    const bool gray = DrawsGray();
    if (gray && texture) texture = GrayTextures::For(backend, *texture);
    // The object's transform is affine: map the origin and the two axes once, then each vertex is two
    // multiply-adds instead of a walk up the hierarchy.
    Vector3 o = context.worldOrigin, ex = context.worldAxisX, ey = context.worldAxisY;
    if (!context.hasWorld)
    {
        o = GetTransform().TransformPoint({0, 0, 0});
        ex = GetTransform().TransformPoint({1, 0, 0}) - o;
        ey = GetTransform().TransformPoint({0, 1, 0}) - o;
    }
    const float h = static_cast<float>(context.screenHeight);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
    {
        const UIVertex& v = mesh.vertices[i];
        Color c = v.color * tint;
        c.a *= context.alpha;
        if (gray) c = GrayTextures::Gray(c);
        const Vector2 frame{o.x + ex.x * v.position.x + ey.x * v.position.y,
                            h - (o.y + ex.y * v.position.x + ey.y * v.position.y)};
        m_frameVertices[i] = {frame, render::Color32::From(c), v.uv};
    }
    backend.DrawGeometry(texture, m_frameVertices, mesh.indices);
}

std::uint64_t Graphic::FullMeshKey() const
{
    std::uint64_t key = MeshKey();
    for (const auto& c : GetGameObject().Components())
    {
        if (!key) break;
        if (IMeshModifier* m = AsMeshModifier(*c); m && c->IsActiveAndEnabled())
        {
            const std::uint64_t k = m->ModifierKey();
            key = k ? HashCombine(HashCombine(key, k), reinterpret_cast<std::uintptr_t>(m)) : 0;
        }
    }
    return key;
}

void Graphic::Draw(render::RenderBackend& backend, const DrawContext& context)
{
    BuildMesh();
    DrawMesh(backend, m_mesh, MainTexture(), context);
}

void Graphic::BuildMesh()
{
    std::uint64_t key = FullMeshKey();
    // Building can change what the mesh was made from: a text's glyph page grows for new glyphs and moves
    // the ones already taken. A mesh whose key moved while it was built is built once more, over the page
    // that now holds all of its glyphs, and kept under the key it was finished at.
    for (int pass = 0; pass < 2 && (!key || key != m_meshKey); ++pass)
    {
        PopulateMesh(m_mesh);
        for (const auto& c : GetGameObject().Components())
            if (IMeshModifier* m = AsMeshModifier(*c); m && c->IsActiveAndEnabled()) m->ModifyMesh(m_mesh);
        if (!key)
        {
            // The mesh just built (empty, for a text at no size) is under no key: the next keyed draw
            // builds its own, even at the key the mesh before this one had.
            m_meshKey = 0;
            break;
        }
        m_meshKey = key;
        key = FullMeshKey();
    }
}

bool Graphic::Raycast(Vector2 screen) const
{
    const RectTransform* rt = GetRectTransform();
    if (!rt) return false;
    const Vector2 p = rt->ScreenToLocal(screen);
    const Rect r = rt->GetRect();
    return p.x >= r.x + raycastPadding.x && p.x <= r.xMax() - raycastPadding.z &&
           p.y >= r.y + raycastPadding.y && p.y <= r.yMax() - raycastPadding.w;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale)
{
    if (duration <= 0)
    {
        m_tint = target;
        m_tintDuration = 0;
        return;
    }
    m_tintFrom = m_tint;
    m_tintTo = target;
    m_tintElapsed = 0;
    m_tintDuration = duration;
    m_tintRealTime = ignoreTimeScale;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale)
{
    alpha = Mathf::Clamp01(alpha);
    if (duration <= 0)
    {
        m_fade = alpha;
        m_fadeDuration = 0;
        return;
    }
    m_fadeFrom = m_fade;
    m_fadeTo = alpha;
    m_fadeElapsed = 0;
    m_fadeDuration = duration;
    m_fadeRealTime = ignoreTimeScale;
}

void Graphic::Update()
{
    if (m_tintDuration > 0)
    {
        m_tintElapsed += m_tintRealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        const float k = std::min(1.0f, m_tintElapsed / m_tintDuration);
        m_tint = Color::Lerp(m_tintFrom, m_tintTo, k);
        if (k >= 1) m_tintDuration = 0;
    }
    if (m_fadeDuration > 0)
    {
        m_fadeElapsed += m_fadeRealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        const float k = std::min(1.0f, m_fadeElapsed / m_fadeDuration);
        m_fade = Mathf::Lerp(m_fadeFrom, m_fadeTo, k);
        if (k >= 1) m_fadeDuration = 0;
    }
}

} // namespace engine::ui
