// Names of the asset file kinds and their case-blind reading.
#include "game/resources/AssetExtension.h"

#include <cctype>

namespace Quindle
{

// Both directions use one table whose index is the enumeration's value, so a new kind must take
// the same place in both. Index 0 gives empty text, not "none".
std::string_view AssetExtensions::Text(AssetExtension kind)
{
    const auto index = static_cast<std::int32_t>(kind);
    if (index <= 0 || index >= static_cast<std::int32_t>(Names.size())) return {};
    return Names[static_cast<std::size_t>(index)];
}

AssetExtension AssetExtensions::Parse(std::string_view text)
{
    if (text.empty()) return AssetExtension::none;
    for (std::size_t i = 0; i < Names.size(); ++i)
    {
        const std::string_view name = Names[i];
        if (name.size() != text.size()) continue;
        bool same = true;
        // Only the given text is lowered, so the table's names must stay in small letters. "PNG"
        // matches index 15.
        for (std::size_t k = 0; k < name.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(text[k])) == name[k];
        if (same) return static_cast<AssetExtension>(i);
    }
    return AssetExtension::none;
}

} // namespace Quindle
