// Reading of the atlas description and the sprites it names.
#include "game/resources/SpriteAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Report.h"
#include "engine/formats/Json.h"

namespace Quindle
{

namespace
{
// Builds an atlas from its JSON description in one pass: the shared settings and the optional
// packed texture first, then each sprite entry in list order. Textures come only through the
// loader the caller passes in. The first invalid entry ends the parse with null, so a caller never
// receives a partly filled atlas. Once built, the atlas answers lookups by name from its map.
bool ReadFloats(const nlohmann::json& value, std::size_t count, float* out)
{
    if (!value.is_array() || value.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i)
    {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}
} // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::span<const std::uint8_t> bytes, const std::string& name,
                                                const TextureLoader& loadTexture, std::string* error)
{
    // A view over the caller's bytes, bounded by their size, so the text needs no terminating
    // zero.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string problem;
    auto json = engine::Json::Parse(text, name, &problem);
    // Lets each check below leave with one return: it reports the message and yields the null
    // result.
    auto fail = [&](const std::string& what) -> std::shared_ptr<SpriteAtlas>
    {
        engine::ReportError(error, what);
        return nullptr;
    };
    if (!json) return fail(problem);
    if (!json->is_object()) return fail(name + ": the atlas is not a JSON object");
    float pixelsPerUnit = 100;
    if (json->contains("pixelsPerUnit"))
    {
        const auto& ppu = (*json)["pixelsPerUnit"];
        // Written as a negated comparison so that zero, negative values and NaN are all refused.
        if (!ppu.is_number() || !(ppu.get<float>() > 0))
            return fail(name + ": 'pixelsPerUnit' must be a positive number");
        pixelsPerUnit = ppu.get<float>();
    }
    engine::render::TexturePtr packed;
    if (json->contains("texture"))
    {
        const auto& t = (*json)["texture"];
        if (!t.is_string()) return fail(name + ": 'texture' must be a path");
        std::string why;
        // Calling an empty std::function would throw, so a missing loader counts as a failed load,
        // here with an empty reason.
        packed = loadTexture ? loadTexture(t.get<std::string>(), why) : nullptr;
        if (!packed) return fail(name + ": texture '" + t.get<std::string>() + "': " + why);
    }
    const auto it = json->find("sprites");
    // A missing list is an error, but an empty one is valid and gives an atlas without sprites.
    if (it == json->end() || !it->is_array()) return fail(name + ": 'sprites' must be a list");

    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->m_Name = name;
    for (std::size_t index = 0; index < it->size(); ++index)
    {
        const auto& entry = (*it)[index];
        // The index counts from zero: the fourth entry of an atlas named "ui" is reported as "ui:
        // sprite 3".
        const std::string where = name + ": sprite " + std::to_string(index);
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
            return fail(where + " has no name");
        const std::string spriteName = entry["name"].get<std::string>();
        // Checked here because emplace below would silently keep the first sprite and drop the
        // second.
        if (atlas->m_Sprites.count(spriteName)) return fail(where + " '" + spriteName + "' is named twice");
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = spriteName;
        sprite->pixelsPerUnit = pixelsPerUnit;
        // 'file' takes precedence: an entry that has both 'file' and 'rect' uses the whole file,
        // and its 'rect' is not read.
        if (entry.contains("file"))
        {
            if (!entry["file"].is_string())
                return fail(where + " '" + spriteName + "': 'file' must be a path");
            std::string why;
            sprite->texture = loadTexture ? loadTexture(entry["file"].get<std::string>(), why) : nullptr;
            if (!sprite->texture) return fail(where + " '" + spriteName + "': " + why);
            sprite->rect = {0, 0, static_cast<float>(sprite->texture->Width()),
                            static_cast<float>(sprite->texture->Height())};
        }
        else
        {
            if (!packed)
                return fail(where + " '" + spriteName + "' has no 'file' and the atlas has no 'texture'");
            float r[4];
            if (!entry.contains("rect") || !ReadFloats(entry["rect"], 4, r))
                return fail(where + " '" + spriteName + "': 'rect' must be [x, y, width, height]");
            // Touching the far edge is allowed. In a texture 256 wide, x 192 with width 64 sums to
            // 256 and passes, while width 65 gives 257 and fails.
            if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0 || r[0] + r[2] > packed->Width() ||
                r[1] + r[3] > packed->Height())
                return fail(where + " '" + spriteName + "': 'rect' does not lie inside the texture");
            // Sprites cut by 'rect' all share this one texture object.
            sprite->texture = packed;
            sprite->rect = {r[0], r[1], r[2], r[3]};
        }
        // Pivot and border are optional; when absent, the sprite keeps the values it was
        // constructed with. Their numbers must be finite but are not checked against the sprite's
        // size.
        if (entry.contains("pivot"))
        {
            float p[2];
            if (!ReadFloats(entry["pivot"], 2, p))
                return fail(where + " '" + spriteName + "': 'pivot' must be [x, y]");
            sprite->pivot = {p[0], p[1]};
        }
        if (entry.contains("border"))
        {
            float b[4];
            if (!ReadFloats(entry["border"], 4, b))
                return fail(where + " '" + spriteName + "': 'border' must be [left, bottom, right, top]");
            sprite->border = {b[0], b[1], b[2], b[3]};
        }
        atlas->m_Sprites.emplace(spriteName, std::move(sprite));
    }
    return atlas;
}

engine::SpritePtr SpriteAtlas::GetSprite(const std::string& spriteName) const
{
    const auto it = m_Sprites.find(spriteName);
    return it == m_Sprites.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const
{
    std::vector<std::string> names;
    names.reserve(m_Sprites.size());
    for (const auto& [n, s] : m_Sprites)
        names.push_back(n);
    // The unordered map has no stable order, so sorting gives the same list for the same atlas.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace Quindle
