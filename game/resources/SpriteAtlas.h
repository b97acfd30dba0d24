// A set of named sprites loaded as one asset: cut from one packed texture or taken from single PNG files.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene2d/Sprite.h"

namespace Quindle
{

// The ".spriteatlas" file is JSON:
//   { "texture": "Atlases/Main#40003.png",          optional packed texture
//     "pixelsPerUnit": 100,                          optional, default 100
//     "sprites": [
//       { "name": "coin", "rect": [x, y, w, h], "pivot": [0.5, 0.5], "border": [l, b, r, t] },
//       { "name": "gem", "file": "Sprites/gem.png" } a whole single PNG file
//     ] }
// Paths are relative to the built-in resources folder. A rect is in pixels of the packed texture, origin
// at its top left, and must lie inside it.
class SpriteAtlas
{
public:
    // Loads a texture by its path relative to the built-in resources folder; null (error set) when it cannot.
    using TextureLoader =
        std::function<engine::render::TexturePtr(const std::string& path, std::string& error)>;

    // Null, with the error naming the atlas and the entry, when the description is not valid.
    static std::shared_ptr<SpriteAtlas> Parse(std::span<const std::uint8_t> bytes, const std::string& name,
                                              const TextureLoader& loadTexture, std::string* error = nullptr);

    const std::string& Name() const { return m_Name; }
    // Null when the atlas holds no sprite of that name.
    engine::SpritePtr GetSprite(const std::string& spriteName) const;
    int SpriteCount() const { return static_cast<int>(m_Sprites.size()); }
    std::vector<std::string> SpriteNames() const;

private:
    std::string m_Name;
    std::unordered_map<std::string, engine::SpritePtr> m_Sprites;
};

} // namespace Quindle
