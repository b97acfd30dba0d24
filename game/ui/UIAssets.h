// Asset ids of the UI to asset names, and templates loaded by id at once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{
struct Template;
struct Sprite;
} // namespace engine

namespace Quindle
{

class UIAssets
{
public:
    // Where the form templates live: "Assets/GameMain/Resources/Prefabs/UI/" + name + ".prefab".
    static std::string FormAssetName(std::string_view formAssetName);

    // The project path of an asset id, from the asset table once it is loaded. Before that (tools, tests
    // without the table) a form id resolves through its UI form row (the row's asset name under the form
    // folder) and any other id has no entry. A resolver set here answers instead of both.
    static std::optional<std::string> AssetNameOf(int assetId);
    using Resolver = std::function<std::optional<std::string>(int assetId)>;
    static void SetResolver(Resolver resolver);

    // The template of an asset id, loaded at once through the resource manager (or straight from the
    // registered templates while no resource manager is set); null when there is none.
    static std::shared_ptr<const engine::Template> LoadTemplateSync(int assetId);

    // A sprite of the built-in resources by its resource path ("LocalizationImage/English/Play"), loaded at
    // once from "Assets/GameMain/Resources/<path>.png"; null when there is none.
    static std::shared_ptr<const engine::Sprite> LoadResourceSprite(const std::string& resourcePath);
};

} // namespace Quindle
