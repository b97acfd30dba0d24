// One straight line under the whole text of the label on the same object: from the first character's
// bottom-left corner to the last character's bottom-right, LineOffset below their average bottom and
// LineThickness high, in UnderlineColor (a single texture point of the font page: the middle of "*").
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Pombrel::Game::UI
{

class Underline : public engine::Component, public engine::ui::IMeshModifier
{
public:
    engine::Color UnderlineColor = engine::Color(0, 0, 0, 1);
    float LineOffset = 1;
    float LineThickness = 2;

    void Awake() override;
    void ModifyMesh(engine::ui::VertexHelper& mesh) override;
    std::uint64_t ModifierKey() const override;
    // The middle of the "*" glyph on the label's glyph page; (0, 0), with a warning, when it has none.
    engine::Vector2 GetUnderlineCharUV() const;

private:
    engine::Ref<engine::ui::Text> text;
    std::vector<engine::ui::UIVertex> verts;
};

} // namespace Pombrel::Game::UI
