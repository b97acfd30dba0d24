// Reading the UI atlas description.
#include "game/ui/UIAtlasSprites.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/formats/FileUtil.h"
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

// The description as the whole document gives it; false (with the error) when it is not one.
bool FromDocument(const std::string& text, const std::string& descriptionPath, AtlasDescription& out,
                  std::string& error)
{
    std::string parseError;
    const nlohmann::json doc =
        engine::Json::Parse(text, descriptionPath, &parseError).value_or(nlohmann::json::value_t::discarded);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object())
    {
        error = parseError.empty() ? descriptionPath + ": not an atlas description (no \"sprites\" object)"
                                   : parseError;
        return false;
    }
    const nlohmann::json& named = doc.contains("texture") ? doc["texture"] : nlohmann::json("UIAtlas.png");
    out.picture = named.is_string() ? named.get<std::string>() : std::string();
    for (const auto& [name, entry] : doc["sprites"].items())
    {
        AtlasSpriteEntry& e = out.sprites[name];
        e.isObject = entry.is_object();
        if (!e.isObject) continue;
        e.rectOk = Numbers(entry.value("rect", nlohmann::json()), 4, e.rect);
        e.hasBorder = entry.contains("border");
        e.borderOk = e.hasBorder && Numbers(entry["border"], 4, e.border);
        e.hasPivot = entry.contains("pivot");
        e.pivotOk = e.hasPivot && Numbers(entry["pivot"], 2, e.pivot);
        e.hasPpu = entry.contains("ppu");
        e.ppuOk = e.hasPpu && entry["ppu"].is_number() && entry["ppu"].get<float>() > 0;
        if (e.ppuOk) e.ppu = entry["ppu"].get<float>();
    }
    return true;
}

// The description in the plain form the atlases ship in, read by one pass over its text that builds no
// document: the shipped atlases name seven hundred sprites, and a general reader's tokens cost a start more
// than the rest of reading them. It follows a strict part of the format: names of plain characters (no
// escapes, nothing past ASCII), a rect, border and pivot of plain numbers, a positive ppu, each field and
// each name given once. Anything else (a broken text, a fault in a sprite, a key given twice) leaves it
// false, and the description is then read whole, which gives the same sprites or tells what is wrong.
class PlainScan
{
public:
    explicit PlainScan(std::string_view text) : m_p(text.data()), m_end(text.data() + text.size()) {}

    bool Read(AtlasDescription& out)
    {
        bool sawSprites = false, sawTexture = false;
        if (!Take('{')) return false;
        if (Take('}')) return false; // no sprites
        do
        {
            std::string_view key;
            if (!Name(key) || !Take(':')) return false;
            if (key == "sprites")
            {
                if (std::exchange(sawSprites, true) || !Sprites(out)) return false;
            }
            else if (key == "texture")
            {
                std::string_view picture;
                if (std::exchange(sawTexture, true) || !Name(picture)) return false;
                out.picture.assign(picture);
            }
            else if (!SkipValue(0))
                return false;
        } while (Take(','));
        if (!Take('}') || !sawSprites) return false;
        Space();
        return m_p == m_end;
    }

private:
    void Space()
    {
        while (m_p != m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }
    bool Take(char c)
    {
        Space();
        if (m_p == m_end || *m_p != c) return false;
        ++m_p;
        return true;
    }
    // A string of plain printable ASCII characters.
    bool Name(std::string_view& out)
    {
        if (!Take('"')) return false;
        const char* begin = m_p;
        while (m_p != m_end && *m_p != '"')
        {
            const auto c = static_cast<unsigned char>(*m_p);
            if (c < 0x20 || c >= 0x7f || c == '\\') return false;
            ++m_p;
        }
        if (m_p == m_end) return false;
        out = std::string_view(begin, static_cast<std::size_t>(m_p - begin));
        ++m_p;
        return true;
    }
    // A number as JSON writes it, read to the float the whole document gives it: an integer through a
    // 64-bit integer, anything with a fraction or an exponent through a double.
    bool Number(float& out)
    {
        Space();
        const char* begin = m_p;
        if (m_p != m_end && *m_p == '-') ++m_p;
        const char* digits = m_p;
        while (m_p != m_end && *m_p >= '0' && *m_p <= '9')
            ++m_p;
        const std::ptrdiff_t wholeDigits = m_p - digits;
        if (wholeDigits == 0 || (wholeDigits > 1 && *digits == '0')) return false;
        bool integer = true;
        if (m_p != m_end && *m_p == '.')
        {
            integer = false;
            const char* fraction = ++m_p;
            while (m_p != m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
            if (m_p == fraction) return false;
        }
        if (m_p != m_end && (*m_p == 'e' || *m_p == 'E'))
        {
            integer = false;
            ++m_p;
            if (m_p != m_end && (*m_p == '+' || *m_p == '-')) ++m_p;
            const char* exponent = m_p;
            while (m_p != m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
            if (m_p == exponent) return false;
        }
        if (integer)
        {
            if (wholeDigits > 18) return false;
            std::int64_t value = 0;
            if (std::from_chars(begin, m_p, value).ptr != m_p) return false;
            out = static_cast<float>(value);
            return true;
        }
        double value = 0;
        const auto [end, ec] = std::from_chars(begin, m_p, value);
        if (ec != std::errc() || end != m_p || !std::isfinite(value)) return false;
        out = static_cast<float>(value);
        return true;
    }
    bool Numbers(float* out, std::size_t count)
    {
        if (!Take('[')) return false;
        for (std::size_t i = 0; i < count; ++i)
            if ((i > 0 && !Take(',')) || !Number(out[i])) return false;
        return Take(']');
    }
    // A value no sprite reads, checked as JSON and passed over.
    bool SkipValue(int depth)
    {
        if (depth > 64) return false;
        Space();
        if (m_p == m_end) return false;
        std::string_view ignored;
        float number = 0;
        switch (*m_p)
        {
        case '"':
            return Name(ignored);
        case '{':
            ++m_p;
            if (Take('}')) return true;
            do
                if (!Name(ignored) || !Take(':') || !SkipValue(depth + 1)) return false;
            while (Take(','));
            return Take('}');
        case '[':
            ++m_p;
            if (Take(']')) return true;
            do
                if (!SkipValue(depth + 1)) return false;
            while (Take(','));
            return Take(']');
        case 't':
            return Word("true");
        case 'f':
            return Word("false");
        case 'n':
            return Word("null");
        default:
            return Number(number);
        }
    }
    bool Word(std::string_view word)
    {
        if (static_cast<std::size_t>(m_end - m_p) < word.size() || std::string_view(m_p, word.size()) != word)
            return false;
        m_p += word.size();
        return true;
    }
    bool Sprites(AtlasDescription& out)
    {
        if (!Take('{')) return false;
        if (Take('}')) return true;
        do
        {
            std::string_view name;
            if (!Name(name) || !Take(':') || !Take('{')) return false;
            // The atlases list their sprites by name: each goes after the last, and only a name out of
            // order is looked up (and refused if given before).
            auto& sprites = out.sprites;
            AtlasSpriteEntry* entry = nullptr;
            if (sprites.empty() || std::string_view(sprites.rbegin()->first) < name)
                entry = &sprites.emplace_hint(sprites.end(), std::string(name), AtlasSpriteEntry{})->second;
            else if (const auto [it, added] = sprites.try_emplace(std::string(name)); added)
                entry = &it->second;
            if (!entry || !Entry(*entry)) return false;
        } while (Take(','));
        return Take('}');
    }
    bool Entry(AtlasSpriteEntry& e)
    {
        e.isObject = true;
        if (Take('}')) return true;
        bool sawRect = false;
        do
        {
            std::string_view field;
            if (!Name(field) || !Take(':')) return false;
            if (field == "rect")
            {
                if (std::exchange(sawRect, true) || !Numbers(e.rect, 4)) return false;
                e.rectOk = true;
            }
            else if (field == "border")
            {
                if (std::exchange(e.hasBorder, true) || !Numbers(e.border, 4)) return false;
                e.borderOk = true;
            }
            else if (field == "pivot")
            {
                if (std::exchange(e.hasPivot, true) || !Numbers(e.pivot, 2)) return false;
                e.pivotOk = true;
            }
            else if (field == "ppu")
            {
                if (std::exchange(e.hasPpu, true) || !Number(e.ppu) || !(e.ppu > 0)) return false;
                e.ppuOk = true;
            }
            else if (!SkipValue(0))
                return false;
        } while (Take(','));
        return Take('}');
    }

    const char* m_p;
    const char* m_end;
};

} // namespace

bool ReadAtlasDescription(const std::string& text, const std::string& descriptionPath, AtlasDescription& out,
                          std::string& error, bool wholeDocument)
{
    out = {};
    out.picture = "UIAtlas.png";
    if (!wholeDocument && PlainScan(text).Read(out)) return true;
    out = {};
    return FromDocument(text, descriptionPath, out, error);
}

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
    std::string unreadable; // told below in the atlas's own words, not logged
    const std::optional<std::string> text = engine::FileUtil::ReadAllText(descriptionPath, &unreadable);
    if (!text)
    {
        error = descriptionPath + ": cannot be read";
        return false;
    }
    AtlasDescription description;
    if (!ReadAtlasDescription(*text, descriptionPath, description, error)) return false;
    const std::string dir = descriptionPath.substr(0, descriptionPath.find_last_of('/') + 1);
    const std::string& picture = description.picture;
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
    for (const auto& [name, entry] : description.sprites)
    {
        const float* rect = entry.rect;
        const float* border = entry.border;
        const float* pivot = entry.pivot;
        if (!entry.isObject || !entry.rectOk)
        {
            error = descriptionPath + ": sprite '" + name + "' has no rect of four numbers";
            return false;
        }
        if (entry.hasBorder && !entry.borderOk)
        {
            error = descriptionPath + ": sprite '" + name + "' has a bad border";
            return false;
        }
        if (entry.hasPivot && !entry.pivotOk)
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
            // With a margin of the atlas's own pixels around the sprite; an atlas stored by its sprites
            // holds each as this area, read in one piece.
            const engine::render::RectInt area = engine::render::RawPixels::SpriteArea(
                rect[0], rect[1], rect[2], rect[3], pictureWidth, pictureHeight);
            if (!raw->HoldsWhole(area))
            {
                error = descriptionPath + ": sprite '" + name + "' has no pixels of its own in " + picture +
                        " (the picture and its description were not made together)";
                return false;
            }
            // Drawn from a page shared with the sprites drawn near it where the renderer batches by page.
            engine::render::TextureOptions onPage;
            onPage.sharedPage = true;
            sprite->texture = renderer.CreateTexture(raw, area, onPage, picture + ":" + name);
            if (!sprite->texture)
            {
                error = descriptionPath + ": sprite '" + name + "' cannot be given a texture";
                return false;
            }
            if (pixels)
                pixels->areas.emplace_hint(
                    pixels->areas.end(), name,
                    engine::render::RectInt{static_cast<int>(std::floor(rect[0])),
                                            static_cast<int>(std::floor(rect[1])),
                                            static_cast<int>(std::ceil(rect[0] + rect[2])) -
                                                static_cast<int>(std::floor(rect[0])),
                                            static_cast<int>(std::ceil(rect[1] + rect[3])) -
                                                static_cast<int>(std::floor(rect[1]))});
            sprite->rect.x -= static_cast<float>(area.x);
            sprite->rect.y -= static_cast<float>(area.y);
        }
        else
            sprite->texture = texture;
        sprite->border = {border[0], border[1], border[2], border[3]};
        sprite->pivot = {pivot[0], pivot[1]};
        if (entry.hasPpu)
        {
            if (!entry.ppuOk)
            {
                error = descriptionPath + ": sprite '" + name + "' has a bad ppu";
                return false;
            }
            sprite->pixelsPerUnit = entry.ppu;
        }
        // In the description's order of names, so each goes last.
        loaded.emplace_hint(loaded.end(), name, std::move(sprite));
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
