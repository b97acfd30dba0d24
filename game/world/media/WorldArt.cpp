// The world atlas.
#include "game/world/media/WorldArt.h"

#include <map>

#include "engine/render/RenderBackend.h"
#include "game/core/AssetRoot.h"
#include "game/ui/UIAtlasSprites.h"

namespace Quindle
{

namespace
{
// Keeps the world's sprites by name in one static map, beside the renderer they were loaded with.
// Load fills both, Get and GoodsSprite look names up, and Unload clears both. With nothing loaded,
// Get gives null and GoodsSprite falls through to the crate's name.
std::map<std::string, engine::SpritePtr>& Sprites()
{
    static std::map<std::string, engine::SpritePtr> sprites;
    return sprites;
}
engine::render::RenderBackend*& Renderer()
{
    static engine::render::RenderBackend* renderer = nullptr;
    return renderer;
}
} // namespace

std::string WorldArt::DescriptionPath()
{
    return (AssetRoot::Get() / "GameMain/Resources/World/WorldAtlas.json").string();
}

bool WorldArt::Load(engine::render::RenderBackend& renderer, std::string& error)
{
    // The atlas is read into a local map first, so a failed load leaves the earlier sprites and
    // renderer in place.
    std::map<std::string, engine::SpritePtr> loaded;
    if (!ReadSpriteAtlas(renderer, DescriptionPath(), loaded, error)) return false;
    Sprites() = std::move(loaded);
    Renderer() = &renderer;
    return true;
}

std::size_t WorldArt::LetGoOfPixels()
{
    std::size_t gone = 0;
    for (const auto& [name, sprite] : Sprites())
        // A texture still valid tells that its renderer is there.
        if (sprite && sprite->texture && sprite->texture->IsValid() && Renderer() &&
            sprite->texture->BelongsTo(*Renderer()) && Renderer()->LetGoOfPixels(*sprite->texture))
            ++gone;
    return gone;
}

bool WorldArt::IsLoaded()
{
    return !Sprites().empty();
}

engine::SpritePtr WorldArt::Get(const std::string& name)
{
    const auto it = Sprites().find(name);
    return it == Sprites().end() ? nullptr : it->second;
}

void WorldArt::Unload()
{
    Sprites().clear();
    Renderer() = nullptr;
}

// For example, 2003 tries "item_2003", then "item_1003" (1000 + 2003 % 1000), then the crate,
// whose own presence is not checked.
std::string WorldArt::GoodsSprite(int itemId)
{
    const std::string own = "item_" + std::to_string(itemId);
    if (Get(own)) return own;
    const std::string kind = "item_" + std::to_string(1000 + itemId % 1000);
    if (Get(kind)) return kind;
    return "item_crate";
}

} // namespace Quindle
