// Hands out UI sprites by atlas id and sprite name, loading each atlas once, on its first use.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/scene2d/Sprite.h"
#include "game/core/Singleton.h"
#include "game/resources/SpriteAtlas.h"

namespace Quindle
{

class SpriteAtlasManager : public Singleton<SpriteAtlasManager>
{
public:
    // Null when the atlas cannot be loaded or holds no sprite of that name.
    engine::SpritePtr GetSprite(int atlasId, const std::string& spriteName);
    // The atlas, loaded synchronously by asset id the first time; a failed load is tried again next time.
    std::shared_ptr<const SpriteAtlas> GetSpriteAtlas(int atlasId);
    bool IsLoaded(int atlasId) const { return m_SpriteAtlasMap.count(atlasId) != 0; }

private:
    std::unordered_map<int, std::shared_ptr<const SpriteAtlas>> m_SpriteAtlasMap;
};

} // namespace Quindle
