// UI sprite recipes: JSON files of sprites made of shape layers, sharing one palette, with inheritance.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Painter.h"
#include "engine/math/Vector.h"

namespace uiart
{

struct SpriteRecipe
{
    std::string name;
    std::string where; // file and index, for messages
    int width = 0;
    int height = 0;
    engine::Vector4 border; // left, bottom, right, top
    Vector2 pivot{0.5f, 0.5f};
    bool hasPivot = false;
    // Pixels per world unit for sprites drawn in a world (0: the reader's default).
    float ppu = 0;
    bool abstract = false; // a base for others, not drawn itself
    std::string extends;
    std::map<std::string, std::string> palette;
    nlohmann::json layers = nlohmann::json::array();
};

class RecipeBook
{
public:
    // Reads one recipe file: {"palette": {name: colour}, "sprites": [...]}. Errors name the file and key.
    bool LoadFile(const std::string& path, std::string& error);
    // Applies "extends" (a base sprite's size, borders, palette and layers) once every file is read.
    bool Resolve(std::string& error);
    const std::vector<SpriteRecipe>& Sprites() const { return m_sprites; }
    // Draws a resolved sprite.
    bool Draw(const SpriteRecipe& sprite, Canvas& canvas, std::string& error) const;

private:
    bool ParseColor(const SpriteRecipe& sprite, const std::string& text, Color& out,
                    std::string& error) const;
    bool ParsePaint(const SpriteRecipe& sprite, const nlohmann::json& j, const std::string& where, Paint& out,
                    std::string& error) const;
    bool ParseLayer(const SpriteRecipe& sprite, const nlohmann::json& j, const std::string& where, Layer& out,
                    std::string& error) const;

    std::map<std::string, std::string> m_palette;
    std::vector<SpriteRecipe> m_sprites;
};

} // namespace uiart
