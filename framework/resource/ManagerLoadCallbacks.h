// Asset-load callbacks that hand a manager's own load record back to it, once, while the manager lives.
#pragma once

#include <memory>
#include <string>

#include "framework/core/UserData.h"
#include "framework/resource/ResourceTypes.h"

namespace framework
{

// The entity, UI and sound managers pass a std::shared_ptr<TLoading> as the user data of every load and
// hold `self` for as long as they take answers; a load that finishes after the manager is gone (or its
// `self` was reset) is dropped. A failure reaches the manager as one message naming `what` ("entity"),
// the asset, the status and the loader's error.
template <typename TManager, typename TLoading>
std::shared_ptr<const LoadAssetCallbacks> MakeManagerLoadCallbacks(
    const std::shared_ptr<TManager*>& self, const std::string& what,
    void (TManager::*onSuccess)(const std::string&, const Asset&, float, const TLoading&),
    void (TManager::*onFailure)(const std::string&, const std::string&, const TLoading&))
{
    std::weak_ptr<TManager*> weak = self;
    auto callbacks = std::make_shared<LoadAssetCallbacks>();
    callbacks->success = [weak, onSuccess](const std::string& name, const Asset& asset, float duration,
                                           const UserData& userData)
    {
        auto manager = weak.lock();
        const auto* loading = UserDataAs<std::shared_ptr<TLoading>>(userData);
        if (manager && loading && *loading) ((*manager)->*onSuccess)(name, asset, duration, **loading);
    };
    callbacks->failure = [weak, onFailure, what](const std::string& name, LoadResourceStatus status,
                                                 const std::string& error, const UserData& userData)
    {
        auto manager = weak.lock();
        const auto* loading = UserDataAs<std::shared_ptr<TLoading>>(userData);
        if (manager && loading && *loading)
            ((*manager)->*onFailure)(name,
                                     "Load " + what + " failure, asset name '" + name + "', status '" +
                                         ToString(status) + "', error message '" + error + "'.",
                                     **loading);
    };
    return callbacks;
}

} // namespace framework
