// Id-to-name resolution in front of the resource manager.
#include "game/resources/ResourceExtension.h"

#include "framework/core/FrameworkRoot.h"

namespace Quindle
{

// Turns asset ids into project paths through the asset table and passes the request to a resource
// manager. The framework's manager is used whenever a framework root exists, even if it is null;
// the built-in loader steps in only without a root.
framework::IResourceManager* ResourceExtension::CurrentResourceManager()
{
    if (framework::FrameworkRoot* root = framework::FrameworkRoot::Current())
        return root->Base().GetResourceManager();
    return ResourceLoaderComponent::Current();
}

framework::HasAssetResult ResourceExtension::HasAsset(framework::IResourceManager& resComponent, int assetId)
{
    auto info = AssetTableRegistry::AssetInfoByAssetID(assetId);
    // Answered from the table alone; the manager is not asked about an unknown id.
    if (!info) return framework::HasAssetResult::NotExist;
    return resComponent.HasAsset(info->ProjectPath());
}

void ResourceExtension::LoadAsset(framework::IResourceManager& resComponent, int assetId,
                                  framework::AssetType assetType, int priority,
                                  std::shared_ptr<const framework::LoadAssetCallbacks> callbacks,
                                  framework::UserData userData)
{
    auto info = AssetTableRegistry::AssetInfoByAssetID(assetId);
    // Callers waiting on a callback get no answer for an unknown id.
    if (!info) return;
    resComponent.LoadAsset(info->ProjectPath(), assetType, priority, std::move(callbacks),
                           std::move(userData));
}

} // namespace Quindle
