// The resource manager behind every framework manager that loads assets, scenes or data files.
#pragma once

#include <memory>
#include <string>

#include "framework/resource/ResourceTypes.h"

namespace framework
{

// The game installs its loader of built-in resources as the implementation. Callbacks may be called
// inside the call (a cached asset, a data file read at once) or on a later frame, always on the main
// thread. A null callback set means nobody wants the outcome: nothing is loaded and nothing is called.
class IResourceManager
{
public:
    virtual ~IResourceManager() = default;

    // Whether and how the asset can be had: as an asset (LoadAsset) or as bytes (LoadBinary).
    virtual HasAssetResult HasAsset(const std::string& assetName) = 0;
    virtual void LoadAsset(const std::string& assetName, AssetType assetType, int priority,
                           std::shared_ptr<const LoadAssetCallbacks> callbacks, UserData userData) = 0;
    // Loads at once; empty when there is nothing under the name.
    virtual Asset LoadAssetSync(const std::string& assetName, AssetType assetType) = 0;
    virtual void UnloadAsset(const Asset& asset) = 0;

    virtual void LoadScene(const std::string& sceneAssetName, int priority,
                           std::shared_ptr<const LoadSceneCallbacks> callbacks, UserData userData) = 0;
    virtual void UnloadScene(const std::string& sceneAssetName,
                             std::shared_ptr<const UnloadSceneCallbacks> callbacks, UserData userData) = 0;

    virtual void LoadBinary(const std::string& binaryAssetName,
                            std::shared_ptr<const LoadBinaryCallbacks> callbacks, UserData userData) = 0;
    // Where a binary asset lies on disk, for readers that open files themselves.
    virtual std::string GetBinaryPath(const std::string& binaryAssetName) = 0;

    virtual const std::string& ReadOnlyPath() const = 0;
    virtual void SetReadOnlyPath(const std::string& path) = 0;
    virtual const std::string& ReadWritePath() const = 0;
    virtual void SetReadWritePath(const std::string& path) = 0;
};

} // namespace framework
