// A gradient of several colour keys laid over every character of a text: each glyph quad becomes a strip
// per step between two keys, top to bottom (or left to right), so each key is a colour of its own.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/ColorGradient.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Graphic.h"

namespace engine::ui
{

class TextGradientColor : public Component, public IMeshModifier
{
public:
    ColorGradient gradientColor;
    bool isVertical = true;
    bool isMultiplyTextColor = false;

    void ModifyMesh(VertexHelper& mesh) override;
    std::uint64_t ModifierKey() const override;
    // The mesh must be whole quads, six stream vertices each: top left, top right, bottom right, bottom
    // right, bottom left, top left (how texts lay out their glyphs).
    void BuildGradientMesh(VertexHelper& mesh);
    UIVertex ColorVertex(UIVertex vertex, Color color) const;
    UIVertex LerpVertex(const UIVertex& start, const UIVertex& end, float time) const;
    // Per channel (a · b) >> 8, so 255 × 255 gives 254.
    static render::Color32 Multiply(render::Color32 a, render::Color32 b);

private:
    std::vector<UIVertex> m_stream;
};

} // namespace engine::ui
