// Reading the UI atlas description.
#include "game/ui/UIAtlasSprites.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <utility>
#include <vector>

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

// A sprite's entry as the description gives it; each field is checked where the sprite is made, in the order
// the errors are told.
struct SpriteEntry
{
    bool isObject = false;
    bool rectOk = false;
    float rect[4] = {0, 0, 0, 0};
    bool hasBorder = false, borderOk = false;
    float border[4] = {0, 0, 0, 0};
    bool hasPivot = false, pivotOk = false;
    float pivot[2] = {0.5f, 0.5f};
    bool hasPpu = false, ppuOk = false;
    float ppu = 0;
};

struct AtlasDescription
{
    std::string picture;
    std::map<std::string, SpriteEntry> sprites; // by name, as the document orders its keys
};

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
        SpriteEntry& e = out.sprites[name];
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

// The description read as it streams past, building no document: the shipped atlases name a thousand
// sprites, and their document cost a start more than the rest of reading them. Anything it does not follow
// (a broken text, a key given twice, a texture that is no name, no sprites object) leaves `fine` false, and
// the description is then read whole, which tells what is wrong.
class QuickReader final : public nlohmann::json_sax<nlohmann::json>
{
public:
    bool fine = true;
    bool sawSprites = false;
    AtlasDescription description;

    bool null() override { return Scalar(false, 0, nullptr); }
    bool boolean(bool) override { return Scalar(false, 0, nullptr); }
    bool number_integer(number_integer_t v) override { return Scalar(true, static_cast<float>(v), nullptr); }
    bool number_unsigned(number_unsigned_t v) override
    {
        return Scalar(true, static_cast<float>(v), nullptr);
    }
    bool number_float(number_float_t v, const string_t&) override
    {
        return Scalar(true, static_cast<float>(v), nullptr);
    }
    bool string(string_t& v) override { return Scalar(false, 0, &v); }
    bool binary(binary_t&) override { return GiveUp(); }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& k) override
    {
        if (m_skipping) return true;
        if (m_depth == 1)
        {
            m_top = k == "sprites" ? Top::Sprites : k == "texture" ? Top::Texture : Top::Other;
            if (m_top == Top::Sprites && std::exchange(sawSprites, true)) return GiveUp();
            if (m_top == Top::Texture && std::exchange(m_sawTexture, true)) return GiveUp();
        }
        else if (m_depth == 2)
        {
            const auto [it, added] = description.sprites.try_emplace(k);
            if (!added) return GiveUp();
            m_entry = &it->second;
        }
        else if (m_depth == 3)
        {
            m_field = k == "rect"     ? Field::Rect
                      : k == "border" ? Field::Border
                      : k == "pivot"  ? Field::Pivot
                      : k == "ppu"    ? Field::Ppu
                                      : Field::Other;
            const unsigned bit = 1u << static_cast<unsigned>(m_field);
            if (m_field != Field::Other && (m_fieldsSeen & bit)) return GiveUp();
            m_fieldsSeen |= bit;
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
    {
        return GiveUp();
    }

private:
    enum class Top
    {
        Other,
        Sprites,
        Texture
    };
    enum class Field : unsigned
    {
        Rect,
        Border,
        Pivot,
        Ppu,
        Other
    };

    bool GiveUp()
    {
        fine = false;
        return false;
    }
    bool Skip()
    {
        m_skipping = true;
        m_skipDepth = m_depth;
        return true;
    }
    // A field of the entry whose value is no list of numbers.
    void FieldNotNumbers()
    {
        switch (m_field)
        {
        case Field::Rect:
            m_entry->rectOk = false;
            break;
        case Field::Border:
            m_entry->hasBorder = true;
            m_entry->borderOk = false;
            break;
        case Field::Pivot:
            m_entry->hasPivot = true;
            m_entry->pivotOk = false;
            break;
        case Field::Ppu:
            m_entry->hasPpu = true;
            m_entry->ppuOk = false;
            break;
        case Field::Other:
            break;
        }
    }
    bool Open(bool object)
    {
        if (++m_depth > 512) return GiveUp();
        if (m_skipping) return true;
        switch (m_depth)
        {
        case 1: // the description
            return object ? true : GiveUp();
        case 2: // a value of the description's
            if (m_top == Top::Sprites) return object ? true : GiveUp();
            if (m_top == Top::Texture) return GiveUp();
            return Skip();
        case 3: // a sprite's entry
            m_entry->isObject = object;
            m_fieldsSeen = 0;
            return object ? true : Skip();
        case 4: // a field's value
            if (!object && (m_field == Field::Rect || m_field == Field::Border || m_field == Field::Pivot))
            {
                m_collecting = true;
                m_numbers.clear();
                m_allNumbers = true;
                return true;
            }
            FieldNotNumbers();
            return Skip();
        default: // a list or an object among a field's numbers
            m_allNumbers = false;
            return Skip();
        }
    }
    bool Close()
    {
        if (m_skipping)
        {
            if (m_depth == m_skipDepth) m_skipping = false;
            --m_depth;
            return true;
        }
        if (m_depth == 4 && m_collecting)
        {
            m_collecting = false;
            const std::size_t count = m_field == Field::Pivot ? 2 : 4;
            const bool ok = m_allNumbers && m_numbers.size() == count;
            float* into = m_field == Field::Rect     ? m_entry->rect
                          : m_field == Field::Border ? m_entry->border
                                                     : m_entry->pivot;
            if (ok) std::copy(m_numbers.begin(), m_numbers.end(), into);
            if (m_field == Field::Rect) m_entry->rectOk = ok;
            if (m_field == Field::Border)
            {
                m_entry->hasBorder = true;
                m_entry->borderOk = ok;
            }
            if (m_field == Field::Pivot)
            {
                m_entry->hasPivot = true;
                m_entry->pivotOk = ok;
            }
        }
        --m_depth;
        return true;
    }
    bool Scalar(bool number, float value, const string_t* text)
    {
        if (m_skipping) return true;
        switch (m_depth)
        {
        case 0: // a description that is no object
            return GiveUp();
        case 1: // a value of the description's
            if (m_top == Top::Sprites) return GiveUp();
            if (m_top == Top::Texture)
            {
                if (!text) return GiveUp();
                description.picture = *text;
            }
            return true;
        case 2: // a sprite's entry that is no object
            m_entry->isObject = false;
            return true;
        case 3: // a field's value
            if (m_field == Field::Ppu)
            {
                m_entry->hasPpu = true;
                m_entry->ppuOk = number && value > 0;
                if (m_entry->ppuOk) m_entry->ppu = value;
            }
            else
                FieldNotNumbers();
            return true;
        default: // one of a field's numbers
            if (number)
                m_numbers.push_back(value);
            else
                m_allNumbers = false;
            return true;
        }
    }

    int m_depth = 0;
    bool m_skipping = false;
    int m_skipDepth = 0;
    bool m_sawTexture = false;
    Top m_top = Top::Other;
    SpriteEntry* m_entry = nullptr;
    Field m_field = Field::Other;
    unsigned m_fieldsSeen = 0;
    bool m_collecting = false;
    bool m_allNumbers = true;
    std::vector<float> m_numbers;
};

// The description's picture and sprites; false (with the error) when it is not an atlas description.
bool ReadDescription(const std::string& text, const std::string& descriptionPath, AtlasDescription& out,
                     std::string& error)
{
    QuickReader quick;
    quick.description.picture = "UIAtlas.png";
    bool read = false;
    try
    {
        read = nlohmann::json::sax_parse(text, &quick);
    }
    catch (const std::exception&)
    {
        read = false;
    }
    if (read && quick.fine && quick.sawSprites)
    {
        out = std::move(quick.description);
        return true;
    }
    out = {};
    return FromDocument(text, descriptionPath, out, error);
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
    AtlasDescription description;
    if (!ReadDescription(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
                         descriptionPath, description, error))
        return false;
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
        if (entry.hasPpu)
        {
            if (!entry.ppuOk)
            {
                error = descriptionPath + ": sprite '" + name + "' has a bad ppu";
                return false;
            }
            sprite->pixelsPerUnit = entry.ppu;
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
