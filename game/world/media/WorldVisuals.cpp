// The looks' makers.
#include "game/world/media/WorldVisuals.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene2d/BillboardRenderer.h"
#include "engine/scene2d/FillRenderer.h"
#include "engine/scene2d/ScrollingSurfaceRenderer.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/world/media/WorldArt.h"

namespace Quindle::WorldVisuals
{

// Makes the world's visible parts: a child object with one renderer, set up with look, size and
// sorting, returned for the caller to adjust. The visual makers go through Child, which parents
// and places the object, and Flat and FlatFill share LyingSprite, differing just in renderer type.
// Sprites are taken from WorldArt at the moment of the call, so the atlas has to be loaded before;
// a sprite not found is stored as null.
engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vector3 localPos)
{
    engine::GameObject* go = engine::GameObject::Create(name, &parent.GetTransform());
    go->GetTransform().SetLocalPosition(localPos);
    return *go;
}

namespace
{
// A renderer of a sprite on a child turned to lie on the ground, scaled to `size` world units.
template <typename R>
R& LyingSprite(engine::GameObject& parent, const std::string& name, const std::string& sprite,
               engine::Vector3 localPos, engine::Vector2 size, int layer, int order)
{
    engine::GameObject& go = Child(parent, name, localPos);
    // The quarter turn about x lays the sprite's x-y plane on the ground, so size.y becomes depth
    // along z.
    go.GetTransform().SetLocalEulerAngles({90, 0, 0});
    auto& r = go.AddComponent<R>();
    r.sprite = WorldArt::Get(sprite);
    if (r.sprite)
    {
        // Scale is the wanted size over the sprite's own: 3 by 2 from a sprite of 1.5 by 4 gives 2
        // and 0.5. An own size of zero keeps scale 1 instead of dividing by it. Anything later
        // hung under this object inherits the scale.
        const engine::Vector2 own = r.sprite->WorldSize();
        go.GetTransform().SetLocalScale({own.x > 0 ? size.x / own.x : 1, own.y > 0 ? size.y / own.y : 1, 1});
    }
    r.sortingLayer = layer;
    r.sortingOrder = order;
    return r;
}
} // namespace

engine::SpriteRenderer& Flat(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                             engine::Vector3 localPos, engine::Vector2 size, int layer, int order)
{
    return LyingSprite<engine::SpriteRenderer>(parent, name, sprite, localPos, size, layer, order);
}

engine::FillRenderer& FlatFill(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                               engine::Vector3 localPos, engine::Vector2 size, int layer, int order)
{
    return LyingSprite<engine::FillRenderer>(parent, name, sprite, localPos, size, layer, order);
}

engine::BillboardRenderer& Billboard(engine::GameObject& parent, const std::string& name,
                                     const std::string& sprite, engine::Vector3 localPos,
                                     engine::Vector2 size, int layer, int order)
{
    engine::GameObject& go = Child(parent, name, localPos);
    auto& r = go.AddComponent<engine::BillboardRenderer>();
    r.sprite = WorldArt::Get(sprite);
    // The size goes to the renderer and the object's scale is left alone, so children are not
    // stretched as they would be under LyingSprite.
    r.size = size;
    r.sortingLayer = layer;
    r.sortingOrder = order;
    return r;
}

engine::ScrollingSurfaceRenderer& Tiled(engine::GameObject& parent, const std::string& name,
                                        const std::string& sprite, engine::Vector3 localPos,
                                        engine::Vector2 size, engine::Vector2 tile, bool flat, int layer,
                                        int order)
{
    engine::GameObject& go = Child(parent, name, localPos);
    // Turned flat, size.y runs along the ground's depth; unturned, it runs upwards.
    if (flat) go.GetTransform().SetLocalEulerAngles({90, 0, 0});
    auto& r = go.AddComponent<engine::ScrollingSurfaceRenderer>();
    r.sprite = WorldArt::Get(sprite);
    r.size = size;
    r.tileSize = tile;
    r.sortingLayer = layer;
    r.sortingOrder = order;
    return r;
}

engine::TextRenderer2D& Label(engine::GameObject& parent, const std::string& name, engine::Vector3 localPos,
                              float height, engine::Color color, int layer, int order)
{
    engine::GameObject& go = Child(parent, name, localPos);
    auto& t = go.AddComponent<engine::TextRenderer2D>();
    t.fontPath = LabelFont();
    // The height is set on the renderer and not through the object's scale. The text itself is
    // left to the caller.
    t.worldHeight = height;
    t.color = color;
    t.outlineWidth = 2;
    t.outlineColor = engine::Color::FromBytes(60, 34, 18, 230);
    t.sortingLayer = layer;
    t.sortingOrder = order;
    return t;
}

// Unlike the other makers, this one puts its component on the given object itself and creates no
// child.
engine::BoxCollider& Box(engine::GameObject& go, engine::Vector3 center, engine::Vector3 size, bool trigger)
{
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.center = center;
    box.size = size;
    box.isTrigger = trigger;
    return box;
}

const std::string& LabelFont()
{
    // Resolved on the first call and then shared, so the returned reference stays good for the
    // run.
    static const std::string font = engine::ui::FontLibrary::PathOf("Bold");
    return font;
}

} // namespace Quindle::WorldVisuals
