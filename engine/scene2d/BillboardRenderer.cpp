// Camera-facing sprites: an upright rectangle on the screen at the projected position.
#include "engine/scene2d/BillboardRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene2d/Camera.h"

namespace engine
{

// Draws the sprite as a screen-space quad sized by the object's scale and the view, so only the
// object's position and scale matter, not its turn. The quad hangs from its pivot at the projected
// position; a sprite without a texture draws nothing.
void BillboardRenderer::DrawView(render::RenderBackend& backend, const CameraView& view) const
{
    if (!sprite || !sprite->texture) return;
    const Sprite& s = *sprite;
    const Affine t = WorldAffine();
    const Vector2 scale = t.AxisScaleXY();
    // Both sides must be positive for the override to count; setting one alone falls back to the
    // sprite's size.
    const Vector2 world = (size.x > 0 && size.y > 0) ? size : s.WorldSize();
    const float w = world.x * std::fabs(scale.x) / view.unitsPerPixel;
    const float h = world.y * std::fabs(scale.y) / view.unitsPerPixel;
    if (w < 0.5f || h < 0.5f) return;
    const Vector2 at = view.ToFrame(t.Translation());
    // The sprite's pivot counts up from the bottom while frame y runs down, so 0.25 becomes 0.75.
    const Vector2 pivot{s.pivot.x, 1.0f - s.pivot.y};
    if (at.x + w < 0 || at.y + h < 0 || at.x - w > view.screenWidth || at.y - h > view.screenHeight) return;
    Rect source = s.rect;
    if (flipX)
    {
        // A negative width mirrors the picture: x 10, width 32 becomes x 42, width -32.
        source.x += source.width;
        source.width = -source.width;
    }
    const Color tint = color * MaterialColor();
    if (rotation == 0)
        backend.DrawTexturedQuad(
            *s.texture, source, render::Quad::FromRect({at.x - pivot.x * w, at.y - pivot.y * h, w, h}), tint);
    else
        backend.DrawTexturedQuad(*s.texture, source, render::Quad::Rotated(at, {w, h}, rotation, pivot),
                                 tint);
}

} // namespace engine
