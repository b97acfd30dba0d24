// Flat drawn art of the form templates: rounded boxes with gradients, borders and shadows, text shadows and
// a loading ring. The UI atlas sprites take their place where they exist.
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quindle
{

// A rounded rectangle filling the box: `color` at the top blending to `bottomColor` at the bottom, an
// optional border inside the edge and an optional drop shadow below it.
class RoundedBox : public engine::ui::Graphic
{
public:
    float radius = 24;
    bool gradient = false;
    engine::Color bottomColor = engine::Color::white();
    float borderWidth = 0;
    engine::Color borderColor = engine::Color::black();
    engine::Vector2 shadowOffset{0, 0}; // canvas units; zero draws no shadow
    engine::Color shadowColor = engine::Color(0, 0, 0, 0.35f);

    void PopulateMesh(engine::ui::VertexHelper& mesh) const override;
    // Square corners, no border and opaque colours fill the box; a shadow only adds to it.
    bool FillsBoxOpaquely() const override
    {
        return radius <= 0 && borderWidth <= 0 && color.a >= 1 && (!gradient || bottomColor.a >= 1);
    }
};

// A ring of dots that fade round the circle: a loading sign that reads well while it turns.
class LoadingRing : public engine::ui::Graphic
{
public:
    int dots = 12;
    float dotRadius = 14;

    void PopulateMesh(engine::ui::VertexHelper& mesh) const override;
};

// Draws the text once more, offset and coloured, under itself (outlines are Outline8's).
class TextShadow : public engine::Component, public engine::ui::ITextEffect
{
public:
    engine::Vector2 offset{3, -4};
    engine::Color color = engine::Color(0, 0, 0, 0.45f);

    void AddCopies(std::vector<std::pair<engine::Vector2, engine::Color>>& copies,
                   engine::Color textColor) const override;
};

} // namespace Quindle
