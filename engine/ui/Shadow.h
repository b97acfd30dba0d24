// Drop shadow of a graphic or text: a copy of its mesh, moved and painted in the effect colour, drawn beneath
// it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine::ui
{

class Shadow : public Component, public IMeshModifier, public ITextEffect
{
public:
    Color GetEffectColor() const { return m_effectColor; }
    void SetEffectColor(Color c) { m_effectColor = c; }
    // Canvas units, y up; each axis is kept within ±600.
    Vector2 GetEffectDistance() const { return m_effectDistance; }
    void SetEffectDistance(Vector2 d);
    // Whether the copies fade with the graphic's own alpha (per vertex).
    bool GetUseGraphicAlpha() const { return m_useGraphicAlpha; }
    void SetUseGraphicAlpha(bool use) { m_useGraphicAlpha = use; }

    void ModifyMesh(VertexHelper& mesh) override;
    std::uint64_t ModifierKey() const override;
    void AddCopies(std::vector<std::pair<Vector2, Color>>& copies, Color textColor) const override;

protected:
    // The copy step: appends an unchanged copy of each vertex in [start, end) and turns the vertex itself
    // into the shadow, moved by (x, y) and painted in `color` (times its own alpha when the graphic's alpha
    // is used). Called on successive ranges it leaves every shadow first and the graphic itself last.
    void ApplyShadow(std::vector<UIVertex>& verts, Color color, int start, int end, float x, float y) const;
    // Where the copies go, in drawing order.
    virtual void Offsets(std::vector<Vector2>& out) const { out.push_back(m_effectDistance); }

private:
    Color m_effectColor{0, 0, 0, 0.5f};
    Vector2 m_effectDistance{1, -1};
    bool m_useGraphicAlpha = true;
    std::vector<UIVertex> m_stream;
    std::vector<Vector2> m_offsets;
};

} // namespace engine::ui
