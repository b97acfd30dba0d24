// A surface tiled with a sprite whose pattern slides along it: belts, water. The quad lies in the object's
// local x-y plane like a sprite's; the pattern moves by the material's "_MainTex" offset (in tiles), which
// scrollSpeed advances each frame.
#pragma once

#include <optional>

#include "engine/scene2d/SpriteRenderer.h"

namespace engine
{

class ScrollingSurfaceRenderer : public Renderer2D
{
public:
    SpritePtr sprite;
    Color color = Color::white();
    Vector2 size{1, 1};     // world units of the whole surface
    Vector2 tileSize{1, 1}; // world units of one picture of the pattern
    Vector2 scrollSpeed;    // tiles per second
    bool scrollOnRealTime = false;
    // A part of the surface (in its local x-y plane, whose middle is the object's origin) that an opaque
    // surface over it always hides: it is not drawn. The slab's rim under the ground shows only around it.
    std::optional<Rect> hidden;
    static constexpr const char* OffsetProperty = "_MainTex";

    Vector2 Offset() const;
    void SetOffset(Vector2 offset);

    void DrawView(render::RenderBackend& backend, const CameraView& view) const override;
    // A surface whose pattern slides is never kept.
    std::optional<std::uint64_t> FloorLook() const override;
    std::optional<Rect> FloorBounds(const CameraView& view) const override;
    Color* Tint() override { return &color; }
    SpritePtr* SpriteSlot() override { return &sprite; }

private:
    // The pattern's offset when it was last drawn: one that moved since is drawn as it comes, not kept.
    mutable Vector2 m_drawnOffset;

protected:
    void Update() override;
};

} // namespace engine
