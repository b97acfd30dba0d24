// Draws a sprite at its object's transform, ordered by sorting layer, order and distance from the camera.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene2d/Sprite.h"

namespace engine
{

namespace render
{
class RenderBackend;
}
class Camera;
struct CameraView;
class SortingGroup;

// Base of everything the world pass draws. The pass sorts by sorting layer, then order, then depth in
// front of the camera (farther first), so a tilted world camera puts what stands nearer in front; a flat
// camera over sprites at one depth keeps layer and order alone.
class Renderer2D : public Component
{
public:
    int sortingLayer = 0; // higher draws later
    int sortingOrder = 0;
    // Added to the camera depth when sorting: above 0 draws as if farther away.
    float depthOffset = 0;
    // Shared by renderers until one changes its own (GetMaterial makes the copy).
    MaterialPtr sharedMaterial;
    // Part of the world's floor layer: what lies under everything and seldom changes (a floor's ground and
    // walls) is drawn once into tiles kept by the camera, and copied under every renderer outside the layer,
    // whatever their layers and orders. Among themselves the layer's renderers keep the world's order.
    bool inFloorLayer = false;
    // For the floor layer: a number that changes whenever what the renderer draws would (none: it cannot be
    // kept, and is drawn with the rest), and the frame pixels it covers through a view.
    virtual std::optional<std::uint64_t> FloorLook() const { return std::nullopt; }
    virtual std::optional<Rect> FloorBounds(const CameraView&) const { return std::nullopt; }

    static const std::vector<Renderer2D*>& All();
    // Draws through a camera; the world pass takes the camera's view once and calls DrawView.
    virtual void Draw(render::RenderBackend& backend, const Camera& camera) const;
    virtual void DrawView(render::RenderBackend& backend, const CameraView& view) const = 0;
    // The point whose depth sorts this renderer.
    virtual Vector3 SortPoint() const;
    // The tint and the shown sprite, when the renderer has them (animation tracks move them).
    virtual Color* Tint() { return nullptr; }
    virtual SpritePtr* SpriteSlot() { return nullptr; }

    // This renderer's own material, copied from the shared one the first time.
    Material& GetMaterial();
    // A material float that fades everything the renderer draws (pieces fading in and out); 1 when unset.
    static constexpr const char* AllAlphaProperty = "_AllAlpha";

    // The material's "_Color" with its alpha scaled by "_AllAlpha" (white without a material).
    Color MaterialColor() const;
    // The sorting group above this renderer, if any (looked up again only when groups or parents change).
    const SortingGroup* Group() const;

    // The object's placement in the world, in one walk up its parents; during the world pass it is taken
    // once per renderer and kept for the pass (nothing moves while drawing).
    Affine WorldAffine() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_ownMaterial = false;
    mutable const SortingGroup* m_group = nullptr;
    mutable const void* m_groupParent = nullptr;
    mutable std::uint32_t m_groupEpoch = 0;
    mutable Affine m_passAffine;
    mutable std::uint64_t m_passStamp = 0;
};

// Renderers below a sorting group sort as one at the group's place, layer and order; their own orders then
// arrange them inside it (the parts of a character).
class SortingGroup : public Component
{
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    // Changes whenever a group appears or goes.
    static std::uint32_t Epoch();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A quad in the object's local x-y plane: flat on the ground when the object is turned by 90 degrees
// about x, upright otherwise.
class SpriteRenderer : public Renderer2D
{
public:
    SpritePtr sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    void DrawView(render::RenderBackend& backend, const CameraView& view) const override;
    Color* Tint() override { return &color; }
    SpritePtr* SpriteSlot() override { return &sprite; }
};

// A text in the world (labels over objects), centred on the object's position.
class TextRenderer2D : public Renderer2D
{
public:
    std::string text;
    std::string fontPath;
    int fontSize = 32;
    // Above 0: the text's height in world units, so that it grows and shrinks with the camera's zoom
    // (fontSize is then ignored).
    float worldHeight = 0;
    Color color = Color::white();
    // An outline of this many pixels around the glyphs (0: none).
    int outlineWidth = 0;
    Color outlineColor = Color::black();

    void DrawView(render::RenderBackend& backend, const CameraView& view) const override;
    Color* Tint() override { return &color; }
};

// Draws the world through the main camera: called from the engine's draw phase.
void DrawWorld(render::RenderBackend& backend);

// The order the world pass draws in, for a view (exposed for tests and tools).
std::vector<Renderer2D*> WorldDrawOrder(const CameraView& view);

// Draws only the renderers under `root` (itself included), in the world pass's order, through `view`: a
// part of the world shown again somewhere else on the screen (a preview inside a form).
void DrawSubtree(render::RenderBackend& backend, const Transform& root, const CameraView& view);

} // namespace engine
