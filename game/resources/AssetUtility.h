// The asset names of the files the game addresses by name: configuration, tables, dictionaries, scenes,
// forms.
#pragma once

#include <string>
#include <string_view>

namespace Quindle
{

class AssetUtility
{
public:
    // Where the built-in resources lie; the built-in loader strips it to get a resource path.
    static constexpr std::string_view ResourcesPrefix = "Assets/GameMain/Resources/";
    static constexpr std::string_view ScenesPrefix = "Assets/GameMain/Scenes/";
    // Our engine's file extensions of object templates and scenes.
    static constexpr std::string_view TemplateExtension = "prefab";
    static constexpr std::string_view SceneExtension = "scene";

    // Prefix + "Configs/<name>." + ("bytes" or "csv").
    static std::string GetConfigAsset(std::string_view assetName, bool fromBytes);
    // Prefix + "DataTables/<name>." + ("bytes" or "txt").
    static std::string GetDataTableAsset(std::string_view assetName, bool fromBytes);
    // Prefix + "Configs/<name>." + ("bytes" or "txt").
    static std::string GetJsonConfigAsset(std::string_view assetName, bool fromBytes);
    // Prefix + "Localization/<name>." + ("bytes" or "csv").
    static std::string GetDictionaryAsset(std::string_view assetName, bool fromBytes);
    static std::string GetFontAsset(std::string_view assetName);
    static std::string GetShaderAsset(std::string_view assetName);
    // Prefix + "Configs/<name>.xml".
    static std::string GetAssetTable(std::string_view assetName);
    // "Assets/GameMain/Scenes/<name>.scene".
    static std::string GetSceneAsset(std::string_view assetName);
    // Prefix + "Prefabs/UI/<name>.prefab".
    static std::string GetUIPrefab(std::string_view assetName);
};

} // namespace Quindle
