// The mesh hook of the shadow outlines and the three ways they place their copies.
#include "engine/ui/ModifiedShadow.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/SharedListPool.h"

namespace engine::ui
{

// Passes a graphic's mesh through a pooled triangle list so that outlines can add moved copies to
// it. ModifyMesh fills the list, calls the virtual ModifyVertices and writes the result back. The
// outlines there collect their offsets and hand them to ApplyCopies. Their setters raise a version
// that goes into ModifierKey, so a changed setting shows up as a changed key.
void ModifiedShadow::ModifyMesh(VertexHelper& mesh)
{
    if (!IsActiveAndEnabled()) return;
    std::unique_ptr<std::vector<UIVertex>> verts = SharedListPool<UIVertex>::Get();
    mesh.GetUIVertexStream(*verts);
    ModifyVertices(*verts);
    mesh.Clear();
    mesh.AddUIVertexTriangleStream(*verts);
    SharedListPool<UIVertex>::Release(std::move(verts));
}

std::uint64_t ModifiedShadow::ModifierKey() const
{
    return HashCombine(Shadow::ModifierKey(), static_cast<std::uint64_t>(m_version));
}

void ModifiedShadow::ApplyCopies(std::vector<UIVertex>& verts, const std::vector<Vector2>& offsets) const
{
    // Taken once, before the list grows: n stays the size of the graphic alone while verts gains n
    // vertices with each copy.
    const int n = static_cast<int>(verts.size());
    if (n == 0 || offsets.empty()) return;
    // One block per offset plus the graphic itself: 6 vertices with 8 offsets need room for 54.
    const std::size_t total = static_cast<std::size_t>(n) * (offsets.size() + 1);
    if (verts.capacity() < total) verts.reserve(total);
    int start = 0;
    for (const Vector2& o : offsets)
    {
        ApplyShadow(verts, GetEffectColor(), start, start + n, o.x, o.y);
        start += n;
    }
}

void BoxOutline::SetHalfSampleCountX(int value)
{
    // The lower bound keeps the division in Offsets away from zero, and the upper one caps the
    // outline at 41 × 41 − 1 = 1680 copies.
    m_halfSampleCountX = std::clamp(value, 1, 20);
    SetDirty();
}
void BoxOutline::SetHalfSampleCountY(int value)
{
    m_halfSampleCountY = std::clamp(value, 1, 20);
    SetDirty();
}

void BoxOutline::Offsets(std::vector<Vector2>& out) const
{
    const Vector2 d = GetEffectDistance();
    // The grid spans the whole distance on both sides: distance 4 with a half count of 2 gives
    // steps of 2 and offsets −4, −2, 0, 2, 4.
    const float dx = d.x / static_cast<float>(m_halfSampleCountX),
                dy = d.y / static_cast<float>(m_halfSampleCountY);
    for (int x = -m_halfSampleCountX; x <= m_halfSampleCountX; ++x)
        for (int y = -m_halfSampleCountY; y <= m_halfSampleCountY; ++y)
            if (x != 0 || y != 0) out.push_back({dx * static_cast<float>(x), dy * static_cast<float>(y)});
}

void BoxOutline::ModifyVertices(std::vector<UIVertex>& verts)
{
    if (!IsActiveAndEnabled()) return;
    // Offsets only appends, so the list kept from the last call must be emptied first.
    m_copyOffsets.clear();
    Offsets(m_copyOffsets);
    ApplyCopies(verts, m_copyOffsets);
}

void CircleOutline::SetCircleCount(int value)
{
    m_circleCount = std::max(1, value);
    SetDirty();
}
void CircleOutline::SetFirstSample(int value)
{
    m_firstSample = std::max(2, value);
    SetDirty();
}
void CircleOutline::SetSampleIncrement(int value)
{
    m_sampleIncrement = std::max(1, value);
    SetDirty();
}

void CircleOutline::Offsets(std::vector<Vector2>& out) const
{
    const int cc = m_circleCount;
    if (cc < 1) return;
    const Vector2 d = GetEffectDistance();
    const float dx = d.x / static_cast<float>(cc), dy = d.y / static_cast<float>(cc);
    int samples = m_firstSample;
    for (int c = 1; c <= cc; ++c)
    {
        if (samples >= 1)
        {
            const float rx = dx * static_cast<float>(c), ry = dy * static_cast<float>(c);
            const float step = 6.2831855f / static_cast<float>(samples);
            // With the defaults, ring 1 has 4 copies a quarter turn apart starting at 45 degrees,
            // and ring 2 has 6 copies starting at 0, which makes 10 copies in all.
            float a = static_cast<float>(c % 2) * step * 0.5f;
            for (int i = 0; i < samples; ++i, a += step)
                out.push_back({rx * std::cos(a), ry * std::sin(a)});
        }
        samples += m_sampleIncrement;
    }
}

void CircleOutline::ModifyVertices(std::vector<UIVertex>& verts)
{
    if (!IsActiveAndEnabled()) return;
    m_copyOffsets.clear();
    Offsets(m_copyOffsets);
    ApplyCopies(verts, m_copyOffsets);
}

void Outline8::Offsets(std::vector<Vector2>& out) const
{
    const Vector2 d = GetEffectDistance();
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            if (i != 0 || j != 0) out.push_back({d.x * static_cast<float>(i), d.y * static_cast<float>(j)});
}

void Outline8::ModifyVertices(std::vector<UIVertex>& verts)
{
    if (!IsActiveAndEnabled()) return;
    m_copyOffsets.clear();
    Offsets(m_copyOffsets);
    ApplyCopies(verts, m_copyOffsets);
}

} // namespace engine::ui
