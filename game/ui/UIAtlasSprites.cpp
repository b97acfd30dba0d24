// Reading the UI atlas description.
#include "game/ui/UIAtlasSprites.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/formats/Json.h"
#include "engine/render/RawPixels.h"
#include "engine/render/RenderBackend.h"
#include "game/core/AssetRoot.h"

namespace Quindle
{

namespace
{
std::map<std::string, engine::SpritePtr>& Sprites()
{
    static std::map<std::string, engine::SpritePtr> sprites;
    return sprites;
}

// The loaded atlas's raw picture, whose sprites' pixels can be read again.
SpriteAtlasPixels& AtlasPixels()
{
    static SpriteAtlasPixels pixels;
    return pixels;
}

bool Numbers(const nlohmann::json& j, std::size_t count, float* out)
{
    if (!j.is_array() || j.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i)
    {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}
} // namespace

std::string UIAtlasSprites::DefaultDescriptionPath()
{
    return (AssetRoot::Get() / "GameMain/Resources/UI/UIAtlas.json").string();
}

bool UIAtlasSprites::LoadBuiltIn(engine::render::RenderBackend& renderer)
{
    std::string error;
    if (Load(renderer, DefaultDescriptionPath(), error)) return true;
    engine::Log::Error("The forms draw flat shapes without the UI atlas: " + error);
    return false;
}

bool UIAtlasSprites::Load(engine::render::RenderBackend& renderer, const std::string& descriptionPath,
                          std::string& error)
{
    std::map<std::string, engine::SpritePtr> loaded;
    SpriteAtlasPixels pixels;
    if (!ReadSpriteAtlas(renderer, descriptionPath, loaded, error, &pixels)) return false;
    Sprites() = std::move(loaded);
    AtlasPixels() = std::move(pixels);
    return true;
}

bool ReadSpriteAtlas(engine::render::RenderBackend& renderer, const std::string& descriptionPath,
                     std::map<std::string, engine::SpritePtr>& loaded, std::string& error,
                     SpriteAtlasPixels* pixels)
{
    if (pixels) *pixels = {};
    std::ifstream in(descriptionPath, std::ios::binary);
    if (!in)
    {
        error = descriptionPath + ": cannot be read";
        return false;
    }
    std::string parseError;
    const nlohmann::json doc =
        engine::Json::Parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
                            descriptionPath, &parseError)
            .value_or(nlohmann::json::value_t::discarded);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object())
    {
        error = parseError.empty() ? descriptionPath + ": not an atlas description (no \"sprites\" object)"
                                   : parseError;
        return false;
    }
    const std::string dir = descriptionPath.substr(0, descriptionPath.find_last_of('/') + 1);
    const nlohmann::json& named = doc.contains("texture") ? doc["texture"] : nlohmann::json("UIAtlas.png");
    const std::string picture = named.is_string() ? named.get<std::string>() : std::string();
    // The picture lies beside its description, by the same rule as every built-in read.
    std::string reason;
    if (!AssetRoot::IsSafeRelativePath(picture, &reason))
    {
        error = descriptionPath + ": texture: " + reason;
        return false;
    }
    const std::string picturePath = dir + picture;
    if (std::error_code ec; std::filesystem::exists(picturePath, ec) &&
                            !AssetRoot::IsInside(dir.empty() ? std::string(".") : dir, picturePath))
    {
        error = descriptionPath + ": texture: '" + picture + "' leads outside the atlas's folder";
        return false;
    }
    // A raw picture stays in its file and each sprite gets a texture of its own part, made the first time
    // it is drawn: a start copies only the art it shows. Other pictures are decoded whole into one texture.
    std::shared_ptr<const engine::render::RawPixelsFile> raw;
    engine::render::TexturePtr texture;
    int pictureWidth = 0, pictureHeight = 0;
    if (engine::render::RawPixels::IsRawFile(picturePath))
    {
        std::string why;
        raw = engine::render::RawPixelsFile::Open(picturePath, &why);
        if (!raw)
        {
            error = descriptionPath + ": its picture " + picture + " cannot be loaded: " + why;
            return false;
        }
        pictureWidth = raw->Width();
        pictureHeight = raw->Height();
    }
    else
    {
        texture = renderer.LoadTexture(picturePath);
        if (!texture)
        {
            error = descriptionPath + ": its picture " + picture + " cannot be loaded";
            return false;
        }
        pictureWidth = texture->Width();
        pictureHeight = texture->Height();
    }
    loaded.clear();
    for (const auto& [name, entry] : doc["sprites"].items())
    {
        float rect[4], border[4] = {0, 0, 0, 0}, pivot[2] = {0.5f, 0.5f};
        if (!entry.is_object() || !Numbers(entry.value("rect", nlohmann::json()), 4, rect))
        {
            error = descriptionPath + ": sprite '" + name + "' has no rect of four numbers";
            return false;
        }
        if (entry.contains("border") && !Numbers(entry["border"], 4, border))
        {
            error = descriptionPath + ": sprite '" + name + "' has a bad border";
            return false;
        }
        if (entry.contains("pivot") && !Numbers(entry["pivot"], 2, pivot))
        {
            error = descriptionPath + ": sprite '" + name + "' has a bad pivot";
            return false;
        }
        if (rect[0] < 0 || rect[1] < 0 || rect[2] <= 0 || rect[3] <= 0 ||
            rect[0] + rect[2] > static_cast<float>(pictureWidth) ||
            rect[1] + rect[3] > static_cast<float>(pictureHeight))
        {
            error = descriptionPath + ": sprite '" + name + "' lies outside the picture";
            return false;
        }
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        sprite->rect = {rect[0], rect[1], rect[2], rect[3]};
        if (raw)
        {
            // A margin of the atlas's own pixels around the sprite, so that filtering at its edges reads
            // what it reads in the whole atlas.
            constexpr int kMargin = 2;
            const int x0 = std::max(0, static_cast<int>(std::floor(rect[0])) - kMargin);
            const int y0 = std::max(0, static_cast<int>(std::floor(rect[1])) - kMargin);
            const int x1 = std::min(pictureWidth, static_cast<int>(std::ceil(rect[0] + rect[2])) + kMargin);
            const int y1 = std::min(pictureHeight, static_cast<int>(std::ceil(rect[1] + rect[3])) + kMargin);
            // Drawn from a page shared with the sprites drawn near it where the renderer batches by page.
            engine::render::TextureOptions onPage;
            onPage.sharedPage = true;
            sprite->texture =
                renderer.CreateTexture(raw, {x0, y0, x1 - x0, y1 - y0}, onPage, picture + ":" + name);
            if (!sprite->texture)
            {
                error = descriptionPath + ": sprite '" + name + "' cannot be given a texture";
                return false;
            }
            if (pixels)
                pixels->areas[name] = {
                    static_cast<int>(std::floor(rect[0])), static_cast<int>(std::floor(rect[1])),
                    static_cast<int>(std::ceil(rect[0] + rect[2])) - static_cast<int>(std::floor(rect[0])),
                    static_cast<int>(std::ceil(rect[1] + rect[3])) - static_cast<int>(std::floor(rect[1]))};
            sprite->rect.x -= static_cast<float>(x0);
            sprite->rect.y -= static_cast<float>(y0);
        }
        else
            sprite->texture = texture;
        sprite->border = {border[0], border[1], border[2], border[3]};
        sprite->pivot = {pivot[0], pivot[1]};
        if (entry.contains("ppu"))
        {
            if (!entry["ppu"].is_number() || !(entry["ppu"].get<float>() > 0))
            {
                error = descriptionPath + ": sprite '" + name + "' has a bad ppu";
                return false;
            }
            sprite->pixelsPerUnit = entry["ppu"].get<float>();
        }
        loaded[name] = std::move(sprite);
    }
    if (pixels) pixels->file = raw;
    return true;
}

engine::SpritePtr UIAtlasSprites::Get(const std::string& name)
{
    auto it = Sprites().find(name);
    return it == Sprites().end() ? nullptr : it->second;
}

bool UIAtlasSprites::ReadPixels(const std::string& name, engine::render::Image& out)
{
    const SpriteAtlasPixels& pixels = AtlasPixels();
    const auto area = pixels.areas.find(name);
    if (!pixels.file || area == pixels.areas.end()) return false;
    const engine::render::RectInt& r = area->second;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(r.width) * r.height * 4);
    std::string error;
    if (!pixels.file->Read(r, rgba, &error) || !out.Assign(r.width, r.height, std::move(rgba), &error))
    {
        engine::Log::Error("The UI atlas's sprite '" + name + "' cannot be read: " + error);
        return false;
    }
    return true;
}

bool UIAtlasSprites::IsLoaded()
{
    return !Sprites().empty();
}

void UIAtlasSprites::Unload()
{
    Sprites().clear();
    AtlasPixels() = {};
}

} // namespace Quindle
