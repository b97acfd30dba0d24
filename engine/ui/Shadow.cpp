// Shadow copies of meshes (as triangle streams) and of texts (as offset redraws).
#include "engine/ui/Shadow.h"

#include <algorithm>

#include "engine/ui/ILayoutElement.h"

namespace engine::ui
{

// Builds shadows by duplicating geometry: for meshes it rewrites the triangle stream, for texts it
// only lists offsets and colours to redraw with. Both paths ask Offsets where the copies go, so a
// subclass can add more of them by overriding that one method.
void Shadow::SetEffectDistance(Vector2 d)
{
    m_effectDistance = {std::clamp(d.x, -600.0f, 600.0f), std::clamp(d.y, -600.0f, 600.0f)};
}

void Shadow::ApplyShadow(std::vector<UIVertex>& verts, Color color, int start, int end, float x,
                         float y) const
{
    const render::Color32 effect = render::Color32::From(color);
    for (int i = start; i < end; ++i)
    {
        verts.push_back(verts[static_cast<std::size_t>(i)]);
        // Taken after push_back, which may move the storage and leave an earlier reference
        // dangling.
        UIVertex& v = verts[static_cast<std::size_t>(i)];
        v.position += Vector2{x, y};
        const render::Color32 own = render::Color32::From(v.color);
        render::Color32 c = effect;
        // Alphas multiply as bytes: 128 with 128 gives 128 * 128 / 255 = 64.
        if (m_useGraphicAlpha) c.a = static_cast<std::uint8_t>(c.a * own.a / 255);
        v.color = c.ToColor();
    }
}

void Shadow::ModifyMesh(VertexHelper& mesh)
{
    if (!IsActiveAndEnabled()) return;
    m_offsets.clear();
    Offsets(m_offsets);
    if (m_offsets.empty()) return;
    mesh.GetUIVertexStream(m_stream);
    const int n = static_cast<int>(m_stream.size());
    if (n == 0) return;
    m_stream.reserve(static_cast<std::size_t>(n) * (m_offsets.size() + 1));
    int start = 0;
    for (const Vector2& o : m_offsets)
    {
        ApplyShadow(m_stream, m_effectColor, start, start + n, o.x, o.y);
        // The next pass works on the untouched copies just appended. With 6 vertices and two
        // offsets, 0..5 and then 6..11 become shadows and the graphic ends up in 12..17, drawn on
        // top.
        start += n;
    }
    // The stream already holds the graphic itself, so keeping the old mesh would draw it twice.
    mesh.Clear();
    mesh.AddUIVertexTriangleStream(m_stream);
}

// Mixes in the settings that shape the result; a subclass whose Offsets uses further settings has
// to add them, or the key stays the same when they change.
std::uint64_t Shadow::ModifierKey() const
{
    const Color c = m_effectColor;
    std::uint64_t k = HashCombine(HashCombine(HashCombine(HashCombine(0x5344ull, c.r), c.g), c.b), c.a);
    k = HashCombine(HashCombine(k, m_effectDistance.x), m_effectDistance.y);
    return HashCombine(k, static_cast<std::uint64_t>(m_useGraphicAlpha ? 2 : 1));
}

void Shadow::AddCopies(std::vector<std::pair<Vector2, Color>>& copies, Color textColor) const
{
    std::vector<Vector2> offsets;
    Offsets(offsets);
    Color c = m_effectColor;
    // Text copies are faded by each run's alpha when drawn; without the graphic's alpha that is undone here.
    if (!m_useGraphicAlpha && textColor.a > 0) c.a = m_effectColor.a / textColor.a;
    for (const Vector2& o : offsets)
        copies.push_back({o, c});
}

} // namespace engine::ui
