// Small makers of the world's looks, shared by the unit templates and the level's shell: sprites lying on the
// ground, standing quads, camera-facing billboards, tiled surfaces, world labels and solid volumes.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine
{
class BillboardRenderer;
class BoxCollider;
class FillRenderer;
class GameObject;
class ScrollingSurfaceRenderer;
class SpriteRenderer;
class TextRenderer2D;
class Transform;
} // namespace engine

namespace Quindle::WorldVisuals
{

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vector3 localPos = {});
// A sprite lying on the ground, `size` world units across (x) and deep (z).
engine::SpriteRenderer& Flat(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                             engine::Vector3 localPos, engine::Vector2 size, int layer, int order = 0);
// A camera-facing picture standing at `localPos` (its pivot there), `size` world units.
engine::BillboardRenderer& Billboard(engine::GameObject& parent, const std::string& name,
                                     const std::string& sprite, engine::Vector3 localPos,
                                     engine::Vector2 size, int layer, int order = 0);
// A sprite lying on the ground drawn filled in part (ring and bar fills), `size` world units.
engine::FillRenderer& FlatFill(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                               engine::Vector3 localPos, engine::Vector2 size, int layer, int order = 0);
// A surface tiled with a sprite: on the ground when `flat`, else standing in the local x-y plane.
engine::ScrollingSurfaceRenderer& Tiled(engine::GameObject& parent, const std::string& name,
                                        const std::string& sprite, engine::Vector3 localPos,
                                        engine::Vector2 size, engine::Vector2 tile, bool flat, int layer,
                                        int order = 0);
// A label in the world, `height` world units tall, with an outline.
engine::TextRenderer2D& Label(engine::GameObject& parent, const std::string& name, engine::Vector3 localPos,
                              float height, engine::Color color, int layer, int order = 0);
// A solid box (or a trigger) centred at `center`, of `size`.
engine::BoxCollider& Box(engine::GameObject& go, engine::Vector3 center, engine::Vector3 size, bool trigger);
// The font the world's labels use.
const std::string& LabelFont();

} // namespace Quindle::WorldVisuals
