// Events of the configuration manager's reads.
#pragma once

#include <memory>
#include <string>

#include "framework/core/UserData.h"
#include "framework/event/GameEventArgs.h"

namespace framework
{

struct LoadConfigSuccessEventArgs : GameEventArgsOf<LoadConfigSuccessEventArgs>
{
    std::string configAssetName;
    float duration = 0;
    UserData userData;

    static std::unique_ptr<LoadConfigSuccessEventArgs> Create(std::string assetName, float duration,
                                                              UserData userData)
    {
        auto e = ReferencePool::Acquire<LoadConfigSuccessEventArgs>();
        e->configAssetName = std::move(assetName);
        e->duration = duration;
        e->userData = std::move(userData);
        return e;
    }
    void Clear() override
    {
        configAssetName.clear();
        duration = 0;
        userData.reset();
    }
};

struct LoadConfigFailureEventArgs : GameEventArgsOf<LoadConfigFailureEventArgs>
{
    std::string configAssetName;
    std::string errorMessage;
    UserData userData;

    static std::unique_ptr<LoadConfigFailureEventArgs> Create(std::string assetName, std::string error,
                                                              UserData userData)
    {
        auto e = ReferencePool::Acquire<LoadConfigFailureEventArgs>();
        e->configAssetName = std::move(assetName);
        e->errorMessage = std::move(error);
        e->userData = std::move(userData);
        return e;
    }
    void Clear() override
    {
        configAssetName.clear();
        errorMessage.clear();
        userData.reset();
    }
};

} // namespace framework
