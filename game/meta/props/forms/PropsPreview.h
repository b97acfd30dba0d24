// The character as the world draws it, shown inside a form: the world's preview stage (the character in the
// worn skin on the worn vehicle, idle) drawn again into this box, looked at the way the world camera looks.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace Quindle
{

class PropsPreview : public engine::ui::Graphic
{
public:
    // What is shown: the stage's own units, with the stage's origin (the character's feet) placed at
    // `feet` of the box (0 to 1 from its bottom left).
    engine::Ref<engine::Transform> stage;
    engine::Vector2 feet{0.5f, 0.14f};
    // World units the box's height shows.
    float worldHeight = 3.2f;

    void Draw(engine::render::RenderBackend& backend, const engine::ui::DrawContext& context) override;
    bool Raycast(engine::Vector2) const override { return false; }
};

} // namespace Quindle
