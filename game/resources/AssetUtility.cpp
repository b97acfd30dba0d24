// Plain formatting of asset names; nothing checks that the files exist.
#include "game/resources/AssetUtility.h"

namespace Quindle
{

namespace
{
// Builds asset names by joining a folder prefix, the caller's name and an extension into one new
// string. The name goes in as given, so it may hold subfolders but should carry no extension. Join
// reserves the summed length first, and parts left out count as empty.
std::string Join(std::string_view a, std::string_view b, std::string_view c, std::string_view d = {},
                 std::string_view e = {})
{
    std::string s;
    s.reserve(a.size() + b.size() + c.size() + d.size() + e.size());
    s.append(a).append(b).append(c).append(d).append(e);
    return s;
}
} // namespace

std::string AssetUtility::GetConfigAsset(std::string_view assetName, bool fromBytes)
{
    return Join(ResourcesPrefix, "Configs/", assetName, ".", fromBytes ? "bytes" : "csv");
}

std::string AssetUtility::GetDataTableAsset(std::string_view assetName, bool fromBytes)
{
    return Join(ResourcesPrefix, "DataTables/", assetName, ".", fromBytes ? "bytes" : "txt");
}

// With fromBytes this yields the same path as GetConfigAsset: "Level" becomes
// Assets/GameMain/Resources/Configs/Level.bytes in both, so the two need different names there.
std::string AssetUtility::GetJsonConfigAsset(std::string_view assetName, bool fromBytes)
{
    return Join(ResourcesPrefix, "Configs/", assetName, ".", fromBytes ? "bytes" : "txt");
}

std::string AssetUtility::GetDictionaryAsset(std::string_view assetName, bool fromBytes)
{
    return Join(ResourcesPrefix, "Localization/", assetName, ".", fromBytes ? "bytes" : "csv");
}

std::string AssetUtility::GetFontAsset(std::string_view assetName)
{
    return Join(ResourcesPrefix, "Fonts/", assetName, ".otf");
}

std::string AssetUtility::GetShaderAsset(std::string_view assetName)
{
    return Join(ResourcesPrefix, "Shader/", assetName, ".shader");
}

std::string AssetUtility::GetAssetTable(std::string_view assetName)
{
    return Join(ResourcesPrefix, "Configs/", assetName, ".xml");
}

// Scenes lie outside ResourcesPrefix, so BuiltinResources::ResourcePathOf does not strip their
// folder.
std::string AssetUtility::GetSceneAsset(std::string_view assetName)
{
    return Join(ScenesPrefix, assetName, ".", SceneExtension);
}

// BuiltinResources::Load composes the same form of name when it looks for a template.
std::string AssetUtility::GetUIPrefab(std::string_view assetName)
{
    return Join(ResourcesPrefix, "Prefabs/UI/", assetName, ".", TemplateExtension);
}

} // namespace Quindle
