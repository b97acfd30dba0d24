// A sprite that always faces the camera, standing at its object's position: goods, coins, labels' badges.
#pragma once

#include "engine/scene2d/SpriteRenderer.h"

namespace engine
{

class BillboardRenderer : public Renderer2D
{
public:
    SpritePtr sprite;
    Color color = Color::white();
    bool flipX = false;
    // World size of the picture; zero takes the sprite's own size. The object's scale multiplies it.
    Vector2 size;
    // Turn on the screen, degrees clockwise.
    float rotation = 0;

    void DrawView(render::RenderBackend& backend, const CameraView& view) const override;
    Color* Tint() override { return &color; }
    SpritePtr* SpriteSlot() override { return &sprite; }
};

} // namespace engine
