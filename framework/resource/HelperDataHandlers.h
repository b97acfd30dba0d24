// The reader handlers of a data manager that parses through its helper and reports on the event pool.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/Log.h"
#include "framework/event/EventManager.h"
#include "framework/resource/DataAssetReader.h"

namespace framework
{

// The configuration and localization managers read alike: the helper they hold at the time parses the
// asset or bytes and releases the asset; the outcome is fired (when there is an event manager) as
// TSuccessArgs::Create(name, duration, userData) or TFailureArgs::Create(name, error, userData), a
// failure also logged. `helper` and `eventManager` are the manager's own members, read at each call.
template <typename TSuccessArgs, typename TFailureArgs, typename TManager, typename THelper>
DataAssetReader::Handlers MakeHelperDataHandlers(TManager& manager, const std::unique_ptr<THelper>& helper,
                                                 EventManager* const& eventManager)
{
    TManager* self = &manager;
    const std::unique_ptr<THelper>* h = &helper;
    EventManager* const* events = &eventManager;
    return DataAssetReader::Handlers{
        [self, h](const std::string& name, const Asset& asset, const UserData& userData)
        { return *h && (*h)->ReadData(*self, name, asset, userData); },
        [self, h](const std::string& name, std::span<const std::uint8_t> bytes, const UserData& userData)
        { return *h && (*h)->ReadData(*self, name, bytes, userData); },
        [self, h](const Asset& asset)
        {
            if (*h) (*h)->ReleaseDataAsset(*self, asset);
        },
        [self, events](const std::string& name, float duration, const UserData& userData)
        {
            if (*events) (*events)->Fire(self, TSuccessArgs::Create(name, duration, userData));
        },
        [self, events](const std::string& name, const std::string& error, const UserData& userData)
        {
            engine::Log::Warning(error);
            if (*events) (*events)->Fire(self, TFailureArgs::Create(name, error, userData));
        },
        [h]() -> std::string
        {
            if constexpr (requires(const THelper& helper) { helper.LastError(); })
                return *h ? std::string((*h)->LastError()) : std::string();
            else
            {
                (void)h;
                return {};
            }
        }};
}

} // namespace framework
