// Statuses and callback sets of the resource manager's loads.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "framework/core/UserData.h"
#include "framework/resource/Asset.h"

namespace framework
{

enum class LoadResourceStatus
{
    Success = 0,
    NotExist = 1,
    NotReady = 2,
    DependencyError = 3,
    TypeError = 4,
    AssetError = 5,
};

enum class HasAssetResult
{
    NotExist = 0,
    NotReady = 1,
    AssetOnDisk = 2,  // load it as an asset (LoadAsset)
    BinaryOnDisk = 4, // read it as bytes (LoadBinary)
};

const char* ToString(LoadResourceStatus status);

// Every member may be left empty; an empty one is simply not called.
struct LoadAssetCallbacks
{
    std::function<void(const std::string& assetName, const Asset& asset, float duration,
                       const UserData& userData)>
        success;
    std::function<void(const std::string& assetName, LoadResourceStatus status,
                       const std::string& errorMessage, const UserData& userData)>
        failure;
    std::function<void(const std::string& assetName, float progress, const UserData& userData)> update;
};

struct LoadSceneCallbacks
{
    std::function<void(const std::string& sceneAssetName, float duration, const UserData& userData)> success;
    std::function<void(const std::string& sceneAssetName, LoadResourceStatus status,
                       const std::string& errorMessage, const UserData& userData)>
        failure;
    std::function<void(const std::string& sceneAssetName, float progress, const UserData& userData)> update;
    std::function<void(const std::string& sceneAssetName, const std::string& dependencyAssetName,
                       int loadedCount, int totalCount, const UserData& userData)>
        dependencyAsset;
};

struct UnloadSceneCallbacks
{
    std::function<void(const std::string& sceneAssetName, const UserData& userData)> success;
    std::function<void(const std::string& sceneAssetName, const UserData& userData)> failure;
};

struct LoadBinaryCallbacks
{
    std::function<void(const std::string& binaryAssetName, std::span<const std::uint8_t> bytes,
                       float duration, const UserData& userData)>
        success;
    std::function<void(const std::string& binaryAssetName, LoadResourceStatus status,
                       const std::string& errorMessage, const UserData& userData)>
        failure;
};

} // namespace framework
