// Gradients: the blend over the mesh's extent and the per-quad blend.
#include "engine/ui/Gradient.h"

#include <algorithm>

#include "engine/ui/ILayoutElement.h"

namespace engine::ui
{

namespace
{
// Recolours a graphic's finished mesh with two colours. Gradient measures the mesh along one axis
// and blends each vertex by its place in that extent, while UGuiGradient expands the mesh to a
// triangle stream and colours it in groups of six. Both do nothing while disabled, and both mix
// their colours into a modifier key, packing each colour's four channels into separate bytes.
std::uint64_t ColorKey(std::uint64_t k, render::Color32 c)
{
    return HashCombine(k, static_cast<std::uint64_t>(c.r) | static_cast<std::uint64_t>(c.g) << 8 |
                              static_cast<std::uint64_t>(c.b) << 16 | static_cast<std::uint64_t>(c.a) << 24);
}
} // namespace

std::uint64_t Gradient::ModifierKey() const
{
    // The direction picks the seed, so it takes part in the key along with the colours.
    return ColorKey(ColorKey(IsLeftToRight ? 0x4752ull : 0x4756ull, topColor), bottomColor);
}

void Gradient::ModifyMesh(VertexHelper& mesh)
{
    if (!IsActiveAndEnabled() || mesh.vertices.empty()) return;
    auto coord = [&](const UIVertex& v) { return IsLeftToRight ? v.position.x : v.position.y; };
    float lo = coord(mesh.vertices[0]), hi = lo;
    for (std::size_t i = 1; i < mesh.vertices.size(); ++i)
    {
        const float c = coord(mesh.vertices[i]);
        // Both bounds start at the first vertex, so one value can't pass both and the second test
        // can be skipped.
        if (c > hi)
            hi = c;
        else if (c < lo)
            lo = c;
    }
    const float span = hi - lo;
    for (UIVertex& v : mesh.vertices)
    {
        // A flat mesh has no extent to spread over: it takes the middle of the two colours.
        const float t = span > 0 ? std::clamp((coord(v) - lo) / span, 0.0f, 1.0f) : 0.5f;
        // The difference is taken as int, so it may be negative: from 200 to 100 at t 0.5 gives
        // 150. Fractions are dropped, so 0 to 255 at 0.5 gives 127.
        auto mix = [t](std::uint8_t b, std::uint8_t a)
        { return static_cast<std::uint8_t>(static_cast<int>(b + (a - b) * t)); };
        const render::Color32 c{mix(bottomColor.r, topColor.r), mix(bottomColor.g, topColor.g),
                                mix(bottomColor.b, topColor.b), mix(bottomColor.a, topColor.a)};
        v.color = c.ToColor();
    }
}

std::uint64_t UGuiGradient::ModifierKey() const
{
    return ColorKey(ColorKey(0x5547ull, topColor), bottomColor);
}

void UGuiGradient::ChangeColor(std::vector<UIVertex>& verList, std::size_t index, render::Color32 color)
{
    if (index < verList.size()) verList[index].color = color.ToColor();
}

void UGuiGradient::ApplyGradient(std::vector<UIVertex>& vertexList) const
{
    for (std::size_t i = 0; i < vertexList.size(); i += 6)
    {
        ChangeColor(vertexList, i + 0, topColor);
        ChangeColor(vertexList, i + 1, topColor);
        ChangeColor(vertexList, i + 2, bottomColor);
        ChangeColor(vertexList, i + 3, bottomColor);
        ChangeColor(vertexList, i + 4, bottomColor);
        ChangeColor(vertexList, i + 5, topColor);
    }
}

void UGuiGradient::ModifyMesh(VertexHelper& mesh)
{
    if (!IsActiveAndEnabled()) return;
    mesh.GetUIVertexStream(mVertexList);
    ApplyGradient(mVertexList);
    // The stream is appended after whatever the mesh holds, so the old vertices must go first.
    mesh.Clear();
    mesh.AddUIVertexTriangleStream(mVertexList);
}

} // namespace engine::ui
