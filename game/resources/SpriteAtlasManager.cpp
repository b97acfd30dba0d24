// Atlas cache and sprite lookups.
#include "game/resources/SpriteAtlasManager.h"

#include "game/resources/ResourceExtension.h"

namespace Quindle
{

// Finds an atlas by id in a map and loads it through ResourceExtension when absent; sprite lookups
// take the same path.
std::shared_ptr<const SpriteAtlas> SpriteAtlasManager::GetSpriteAtlas(int atlasId)
{
    if (auto it = m_SpriteAtlasMap.find(atlasId); it != m_SpriteAtlasMap.end()) return it->second;
    auto atlas = ResourceExtension::LoadAssetSync<SpriteAtlas>(atlasId);
    if (!atlas) return nullptr;
    m_SpriteAtlasMap.emplace(atlasId, atlas);
    return atlas;
}

engine::SpritePtr SpriteAtlasManager::GetSprite(int atlasId, const std::string& spriteName)
{
    auto atlas = GetSpriteAtlas(atlasId);
    // A missing atlas and an unknown sprite name both give null, so callers cannot tell them apart
    // here.
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

} // namespace Quindle
