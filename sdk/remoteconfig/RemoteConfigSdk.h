// The remote-configuration service: defaults, a fetch from the server, activation, and typed reads.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace sdk::remoteconfig
{

enum class DependencyStatus
{
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

enum class LastFetchStatus
{
    Success,
    Failure,
    Pending,
};

enum class FetchFailureReason
{
    Invalid,
    Throttled,
    Error,
};

struct FetchInfo
{
    LastFetchStatus status = LastFetchStatus::Pending;
    FetchFailureReason failure = FetchFailureReason::Invalid;
    std::string error;
};

enum class ValueSource
{
    Static,  // no default, no server value
    Default, // the game's default
    Remote,  // fetched and activated
};

struct ConfigValue
{
    std::string text;
    ValueSource source = ValueSource::Static;
};

class IRemoteConfig
{
public:
    virtual ~IRemoteConfig() = default;
    // Each asynchronous step calls back from Update on the main thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetDefaults(const std::map<std::string, std::string>& defaults) = 0;
    virtual void Fetch(double cacheExpirationSeconds, std::function<void(const FetchInfo&)> done) = 0;
    virtual void Activate(std::function<void(bool changed)> done) = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    virtual FetchInfo Info() const = 0;
    virtual void Update(double realSeconds) = 0;
};

} // namespace sdk::remoteconfig
