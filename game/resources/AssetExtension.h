// The file kinds an asset table entry can name; each kind's name is also its extension text.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Quindle
{

enum class AssetExtension : std::int32_t
{
    none = 0,
    meta = 1,
    prefab = 2, // our engine's object template file
    asset = 3,
    bytes = 4,
    txt = 5,
    xml = 6,
    anim = 7,
    controller = 8,
    mat = 9,
    otf = 10,
    ttf = 11,
    shader = 12,
    fbx = 13,
    scene = 14, // our engine's scene file
    png = 15,
    tga = 16,
    jpg = 17,
    jpeg = 18,
    exr = 19,
    ogg = 20,
    mp3 = 21,
    wav = 22,
    spriteatlas = 23,
};

class AssetExtensions
{
public:
    // The names of the members in value order; "none" names the kind without extension.
    static constexpr std::array<std::string_view, 24> Names = {
        "none",       "meta", "prefab", "asset", "bytes",  "txt", "xml",   "anim",
        "controller", "mat",  "otf",    "ttf",   "shader", "fbx", "scene", "png",
        "tga",        "jpg",  "jpeg",   "exr",   "ogg",    "mp3", "wav",   "spriteatlas",
    };

    // The member name of the kind ("png"); empty text for none and for a value outside the enumeration.
    static std::string_view Text(AssetExtension kind);
    // The kind whose name matches without regard to letter case; none for empty text or no match.
    static AssetExtension Parse(std::string_view text);
};

} // namespace Quindle
