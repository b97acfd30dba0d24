// The world's sprites (floors, walls, characters, goods, pickups, pads, lifts, effects), drawn by the art
// tool into one atlas, "World/WorldAtlas.png" with its description beside it.
#pragma once

#include <cstddef>
#include <string>

#include "engine/scene2d/Sprite.h"

namespace engine::render
{
class RenderBackend;
}

namespace Quindle
{

class WorldArt
{
public:
    static bool Load(engine::render::RenderBackend& renderer, std::string& error);
    static std::string DescriptionPath();
    static bool IsLoaded();
    // Null when the atlas is not loaded or lacks the sprite (units then draw nothing for that part).
    static engine::SpritePtr Get(const std::string& name);
    static void Unload();
    // While a level plays the world is not drawn: its sprites let their pixels go, and read them from the
    // atlas again when next drawn. Returns how many of them were told to.
    static std::size_t LetGoOfPixels();
    // The picture of a goods item: its own, else its kind's (the id modulo 1000), else a crate.
    static std::string GoodsSprite(int itemId);
};

} // namespace Quindle
