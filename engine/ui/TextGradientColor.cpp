// Strips between neighbouring keys: each split lies at the key's time of the way from the last split to
// the far edge, as the strips are cut one after another.
#include "engine/ui/TextGradientColor.h"

#include <algorithm>

#include "engine/ui/ILayoutElement.h"

namespace engine::ui
{

// Rebuilds a text mesh so that its glyphs carry a colour gradient. ModifyMesh, when the component
// is active, passes the mesh to BuildGradientMesh, which takes out the vertex stream, cuts each
// quad at the inner colour keys and writes the strips back as triangles. The quad's outer edges
// are coloured by ColorVertex and the cuts between them come from LerpVertex. ModifierKey hashes
// the flags and gradient keys that shape this result.
std::uint64_t TextGradientColor::ModifierKey() const
{
    std::uint64_t k =
        HashCombine(0x5447ull, static_cast<std::uint64_t>(isVertical) * 2 + isMultiplyTextColor);
    for (const auto& key : gradientColor.colorKeys)
        k = HashCombine(
            HashCombine(HashCombine(HashCombine(HashCombine(k, key.time), key.color.r), key.color.g),
                        key.color.b),
            key.color.a);
    for (const auto& key : gradientColor.alphaKeys)
        k = HashCombine(HashCombine(k, key.time), key.alpha);
    return k;
}

render::Color32 TextGradientColor::Multiply(render::Color32 a, render::Color32 b)
{
    // The product is computed as int, so it cannot overflow a byte before the shift: 255 × 128 =
    // 32640 gives 127.
    auto m = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((x * y) >> 8); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

UIVertex TextGradientColor::ColorVertex(UIVertex vertex, Color color) const
{
    const render::Color32 c = render::Color32::From(color);
    vertex.color = (isMultiplyTextColor ? Multiply(render::Color32::From(vertex.color), c) : c).ToColor();
    return vertex;
}

UIVertex TextGradientColor::LerpVertex(const UIVertex& start, const UIVertex& end, float time) const
{
    // Clamping keeps a cut inside its quad even when a key's time lies outside 0 to 1.
    const float t = std::clamp(time, 0.0f, 1.0f);
    UIVertex v;
    v.position = start.position + (end.position - start.position) * t;
    v.uv = start.uv + (end.uv - start.uv) * t;
    const render::Color32 g = render::Color32::From(gradientColor.Evaluate(time));
    if (isMultiplyTextColor)
    {
        const render::Color32 blend = render::Color32::From(Color::Lerp(start.color, end.color, t));
        v.color = Multiply(blend, g).ToColor();
    }
    else
        v.color = g.ToColor();
    return v;
}

void TextGradientColor::ModifyMesh(VertexHelper& mesh)
{
    if (!IsActiveAndEnabled()) return;
    BuildGradientMesh(mesh);
}

void TextGradientColor::BuildGradientMesh(VertexHelper& mesh)
{
    mesh.GetUIVertexStream(m_stream);
    mesh.Clear();
    const auto& keys = gradientColor.colorKeys;
    const std::size_t L = keys.size();
    // Writing the bound as i + 5 avoids unsigned underflow on an empty stream and drops an
    // incomplete last quad.
    for (std::size_t i = 0; i + 5 < m_stream.size(); i += 6)
    {
        // A and B form the near edge, C and D the far one, with A facing C and B facing D.
        UIVertex A = m_stream[i], B, C, D;
        if (isVertical)
        {
            B = m_stream[i + 1];
            C = m_stream[i + 4];
            D = m_stream[i + 3];
        }
        else
        {
            B = m_stream[i + 4];
            C = m_stream[i + 1];
            D = m_stream[i + 2];
        }
        auto add = [&](const UIVertex& v) { mesh.vertices.push_back(v); };
        // Each quad yields 6 × (L - 1) vertices, so three keys give 12; at least two keys are
        // needed for any output.
        for (std::size_t k = 0; k < L; ++k)
        {
            if (k == 0)
            {
                A = ColorVertex(A, keys[0].color);
                B = ColorVertex(B, keys[0].color);
            }
            else if (k == L - 1)
            {
                C = ColorVertex(C, keys[L - 1].color);
                D = ColorVertex(D, keys[L - 1].color);
                for (const UIVertex* v : {&A, &B, &D, &D, &C, &A})
                    add(*v);
            }
            else
            {
                // With inner times 0.25 and 0.5, the first cut falls at 0.25 and the second at
                // 0.25 + 0.5 × 0.75 = 0.625.
                const float t = keys[k].time;
                const UIVertex b = LerpVertex(B, D, t);
                add(A);
                add(B);
                add(b);
                const UIVertex a = LerpVertex(A, C, t);
                add(b);
                add(a);
                add(A);
                // The cut becomes the near edge of the next strip, so neighbouring strips share it
                // without a gap.
                A = a;
                B = b;
            }
        }
    }
    // Every three vertices added are one triangle, in the order added.
    for (int v = 0; v + 2 < static_cast<int>(mesh.vertices.size()); v += 3)
        mesh.AddTriangle(v, v + 1, v + 2);
}

} // namespace engine::ui
