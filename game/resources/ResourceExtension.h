// Loads of assets addressed by asset id: the asset table turns the id into the asset name.
#pragma once

#include <memory>

#include "framework/resource/IResourceManager.h"
#include "game/resources/AssetTableRegistry.h"
#include "game/resources/ResourceLoaderComponent.h"

namespace Quindle
{

// An id without an entry does nothing: no load, no callback, a null result, no message.
class ResourceExtension
{
public:
    static constexpr int DefaultPriority = 0;

    // The resource manager of the framework's resource mode (the built-in loader in the shipped game);
    // without a framework, the built-in loader.
    static framework::IResourceManager* CurrentResourceManager();

    static framework::HasAssetResult HasAsset(framework::IResourceManager& resComponent, int assetId);

    static void LoadAsset(framework::IResourceManager& resComponent, int assetId,
                          framework::AssetType assetType, int priority,
                          std::shared_ptr<const framework::LoadAssetCallbacks> callbacks,
                          framework::UserData userData = {});
    static void LoadAsset(framework::IResourceManager& resComponent, int assetId, int priority,
                          std::shared_ptr<const framework::LoadAssetCallbacks> callbacks,
                          framework::UserData userData = {})
    {
        LoadAsset(resComponent, assetId, framework::AssetType::Any, priority, std::move(callbacks),
                  std::move(userData));
    }
    static void LoadAsset(framework::IResourceManager& resComponent, int assetId,
                          framework::AssetType assetType,
                          std::shared_ptr<const framework::LoadAssetCallbacks> callbacks,
                          framework::UserData userData = {})
    {
        LoadAsset(resComponent, assetId, assetType, DefaultPriority, std::move(callbacks),
                  std::move(userData));
    }
    static void LoadAsset(framework::IResourceManager& resComponent, int assetId,
                          std::shared_ptr<const framework::LoadAssetCallbacks> callbacks,
                          framework::UserData userData = {})
    {
        LoadAsset(resComponent, assetId, framework::AssetType::Any, DefaultPriority, std::move(callbacks),
                  std::move(userData));
    }

    // Loads at once through the current resource manager (the resource component passed to the other forms
    // is not needed); null when the id has no entry or nothing is there.
    template <typename T> static std::shared_ptr<const T> LoadAssetSync(int assetId)
    {
        auto info = AssetTableRegistry::AssetInfoByAssetID(assetId);
        if (!info) return nullptr;
        framework::IResourceManager* manager = CurrentResourceManager();
        if (auto* loader = dynamic_cast<ResourceLoaderComponent*>(manager))
            return loader->LoadAssetSync<T>(info->ProjectPath());
        return manager ? manager->LoadAssetSync(info->ProjectPath(), AssetTypeOf<T>()).template Get<T>()
                       : nullptr;
    }
};

} // namespace Quindle
