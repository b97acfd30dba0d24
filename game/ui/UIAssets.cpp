// Asset names of the UI by id.
#include "game/ui/UIAssets.h"

#include "engine/core/Template.h"
#include "engine/scene2d/Sprite.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/resource/IResourceManager.h"
#include "game/core/UIServices.h"
#include "game/datatables/DRUIForm.h"
#include "game/resources/AssetInfo.h"
#include "game/resources/AssetTableRegistry.h"

namespace Quindle
{

namespace
{
// Resolves UI asset ids to project paths and loads templates and sprites from them. The one
// resolver kept here is shared by the whole program, and AssetNameOf asks it first, then the asset
// table, then the form rows. LoadTemplateSync builds on that answer, while LoadResourceSprite
// makes its path from a resource name and needs no id.
UIAssets::Resolver& CurrentResolver()
{
    static UIAssets::Resolver resolver;
    return resolver;
}

std::optional<std::string> FromFormRows(int assetId)
{
    framework::DataTableManager* tables = UIServices::DataTable();
    if (!tables) return std::nullopt;
    const auto* table = tables->GetDataTable<DRUIForm>();
    const DRUIForm* row = table ? table->GetDataRow(assetId) : nullptr;
    // A row with an empty name counts as no row; otherwise a path ending in "/.prefab" would
    // result.
    if (!row || row->AssetName().empty()) return std::nullopt;
    return UIAssets::FormAssetName(row->AssetName());
}
} // namespace

std::string UIAssets::FormAssetName(std::string_view formAssetName)
{
    return "Assets/GameMain/Resources/Prefabs/UI/" + std::string(formAssetName) + ".prefab";
}

std::optional<std::string> UIAssets::AssetNameOf(int assetId)
{
    // A resolver's answer is final, even an empty one. Passing an empty function to SetResolver
    // brings the normal lookup back.
    if (const Resolver& resolver = CurrentResolver()) return resolver(assetId);
    // Once the asset table is loaded it alone answers; an id it lacks has no asset.
    if (AssetTableRegistry::HasProviders())
    {
        const auto info = AssetTableRegistry::AssetInfoByAssetID(assetId);
        if (!info) return std::nullopt;
        return info->ProjectPath();
    }
    return FromFormRows(assetId);
}

void UIAssets::SetResolver(Resolver resolver)
{
    CurrentResolver() = std::move(resolver);
}

std::shared_ptr<const engine::Template> UIAssets::LoadTemplateSync(int assetId)
{
    const auto name = AssetNameOf(assetId);
    if (!name) return nullptr;
    // Once a resource manager is set its result stands, with no second try among the registered
    // templates.
    if (framework::IResourceManager* resources = UIServices::Resource())
        return resources->LoadAssetSync(*name, framework::AssetType::Template).Template();
    return engine::Templates::Find(*name);
}

std::shared_ptr<const engine::Sprite> UIAssets::LoadResourceSprite(const std::string& resourcePath)
{
    framework::IResourceManager* resources = UIServices::Resource();
    // An empty path would otherwise ask for a file named just ".png".
    if (!resources || resourcePath.empty()) return nullptr;
    const std::string name = "Assets/GameMain/Resources/" + resourcePath + ".png";
    return resources->LoadAssetSync(name, framework::AssetType::Sprite).Get<engine::Sprite>();
}

} // namespace Quindle
