// The world atlas.
#include "game/world/WorldArt.h"

#include <map>

#include "game/resources/AssetRoot.h"
#include "game/ui/UIAtlasSprites.h"

namespace Quindle
{

namespace
{
std::map<std::string, engine::SpritePtr>& Sprites()
{
    static std::map<std::string, engine::SpritePtr> sprites;
    return sprites;
}
} // namespace

std::string WorldArt::DescriptionPath()
{
    return (AssetRoot::Get() / "GameMain/Resources/World/WorldAtlas.json").string();
}

bool WorldArt::Load(engine::render::RenderBackend& renderer, std::string& error)
{
    // Read into a local map first, so a failed read leaves the current sprites in place.
    std::map<std::string, engine::SpritePtr> loaded;
    if (!ReadSpriteAtlas(renderer, DescriptionPath(), loaded, error)) return false;
    Sprites() = std::move(loaded);
    return true;
}

bool WorldArt::IsLoaded()
{
    // An atlas that was read but held no sprites also counts as not loaded.
    return !Sprites().empty();
}

engine::SpritePtr WorldArt::Get(const std::string& name)
{
    // Looked up with find because indexing would insert an empty entry for an unknown name and
    // make IsLoaded true.
    const auto it = Sprites().find(name);
    return it == Sprites().end() ? nullptr : it->second;
}

void WorldArt::Unload()
{
    Sprites().clear();
}

} // namespace Quindle
