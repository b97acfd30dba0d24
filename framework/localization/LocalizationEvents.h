// Events of the localization manager's dictionary reads.
#pragma once

#include <memory>
#include <string>

#include "framework/core/UserData.h"
#include "framework/event/GameEventArgs.h"

namespace framework
{

// Carries the outcome of a dictionary read to event listeners, as one type for success and one for
// failure. In both, Create takes an object from the reference pool and fills every field, and
// Clear puts the fields back to their empty state so that a reused object shows nothing of an
// earlier read. A field added to either type therefore has to be set in Create and reset in Clear.
struct LoadDictionarySuccessEventArgs : GameEventArgsOf<LoadDictionarySuccessEventArgs>
{
    std::string dictionaryAssetName;
    float duration = 0;
    UserData userData;

    // The strings and the user data are taken by value and moved on, so a caller that passes
    // temporaries pays for no copy.
    static std::unique_ptr<LoadDictionarySuccessEventArgs> Create(std::string assetName, float duration,
                                                                  UserData userData)
    {
        auto e = ReferencePool::Acquire<LoadDictionarySuccessEventArgs>();
        e->dictionaryAssetName = std::move(assetName);
        e->duration = duration;
        e->userData = std::move(userData);
        return e;
    }
    void Clear() override
    {
        dictionaryAssetName.clear();
        duration = 0;
        // Drops this event's hold on the caller's data, which a pooled object would otherwise keep
        // while it lies unused.
        userData.reset();
    }
};

struct LoadDictionaryFailureEventArgs : GameEventArgsOf<LoadDictionaryFailureEventArgs>
{
    std::string dictionaryAssetName;
    std::string errorMessage;
    UserData userData;

    static std::unique_ptr<LoadDictionaryFailureEventArgs> Create(std::string assetName, std::string error,
                                                                  UserData userData)
    {
        auto e = ReferencePool::Acquire<LoadDictionaryFailureEventArgs>();
        e->dictionaryAssetName = std::move(assetName);
        e->errorMessage = std::move(error);
        e->userData = std::move(userData);
        return e;
    }
    void Clear() override
    {
        dictionaryAssetName.clear();
        errorMessage.clear();
        userData.reset();
    }
};

} // namespace framework
