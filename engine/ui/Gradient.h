// Two-colour gradients over a graphic's mesh: Gradient spans the whole mesh (bottom to top, or left to
// right), UGuiGradient runs over each quad (each character of a text) from its top to its bottom. Both
// replace the colours the graphic made.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Graphic.h"

namespace engine::ui
{

class Gradient : public Component, public IMeshModifier
{
public:
    render::Color32 topColor{255, 255, 255, 255}; // the top end, or the right end
    render::Color32 bottomColor{0, 0, 0, 255};    // the bottom end, or the left end
    bool IsLeftToRight = false;

    void ModifyMesh(VertexHelper& mesh) override;
    std::uint64_t ModifierKey() const override;
};

class UGuiGradient : public Component, public IMeshModifier
{
public:
    render::Color32 topColor{255, 255, 255, 255};
    render::Color32 bottomColor{0, 0, 0, 255};

    void ModifyMesh(VertexHelper& mesh) override;
    std::uint64_t ModifierKey() const override;
    // Every six entries (a quad's two triangles): entries 0, 1 and 5 take the top colour, 2, 3 and 4 the
    // bottom one. A last group of fewer than six is coloured as far as it goes.
    void ApplyGradient(std::vector<UIVertex>& vertexList) const;
    static void ChangeColor(std::vector<UIVertex>& verList, std::size_t index, render::Color32 color);

private:
    std::vector<UIVertex> mVertexList;
};

} // namespace engine::ui
