// Two-colour gradient over a graphic's mesh, bottom to top or left to right, multiplied into its colours.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace engine::ui
{

class Gradient : public Component, public IMeshModifier
{
public:
    enum class Direction
    {
        Vertical,   // startColor at the bottom, endColor at the top
        Horizontal, // startColor at the left, endColor at the right
    };

    Direction direction = Direction::Vertical;
    Color startColor = Color::white();
    Color endColor = Color::white();

    void ModifyMesh(VertexHelper& mesh) override;
};

} // namespace engine::ui
