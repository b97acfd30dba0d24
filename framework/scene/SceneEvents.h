// Events of the scene manager's loads and unloads.
#pragma once

#include <memory>
#include <string>

#include "framework/core/UserData.h"
#include "framework/event/GameEventArgs.h"

namespace framework
{

struct LoadSceneSuccessEventArgs : GameEventArgsOf<LoadSceneSuccessEventArgs>
{
    std::string sceneAssetName;
    float duration = 0;
    UserData userData;
    void Clear() override
    {
        sceneAssetName.clear();
        duration = 0;
        userData.reset();
    }
};

struct LoadSceneFailureEventArgs : GameEventArgsOf<LoadSceneFailureEventArgs>
{
    std::string sceneAssetName;
    std::string errorMessage;
    UserData userData;
    void Clear() override
    {
        sceneAssetName.clear();
        errorMessage.clear();
        userData.reset();
    }
};

struct LoadSceneUpdateEventArgs : GameEventArgsOf<LoadSceneUpdateEventArgs>
{
    std::string sceneAssetName;
    float progress = 0; // 0 to 1
    UserData userData;
    void Clear() override
    {
        sceneAssetName.clear();
        progress = 0;
        userData.reset();
    }
};

struct LoadSceneDependencyAssetEventArgs : GameEventArgsOf<LoadSceneDependencyAssetEventArgs>
{
    std::string sceneAssetName;
    std::string dependencyAssetName;
    int loadedCount = 0;
    int totalCount = 0;
    UserData userData;
    void Clear() override
    {
        sceneAssetName.clear();
        dependencyAssetName.clear();
        loadedCount = totalCount = 0;
        userData.reset();
    }
};

struct UnloadSceneSuccessEventArgs : GameEventArgsOf<UnloadSceneSuccessEventArgs>
{
    std::string sceneAssetName;
    UserData userData;
    void Clear() override
    {
        sceneAssetName.clear();
        userData.reset();
    }
};

struct UnloadSceneFailureEventArgs : GameEventArgsOf<UnloadSceneFailureEventArgs>
{
    std::string sceneAssetName;
    UserData userData;
    void Clear() override
    {
        sceneAssetName.clear();
        userData.reset();
    }
};

} // namespace framework
