// A few values the maker can change without a new build: defaults in code, replaced by the fetched ones
// once the remote-configuration service has fetched and activated them.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/core/MonoSingleton.h"
#include "sdk/remoteconfig/RemoteConfigSdk.h"

namespace Quindle
{

class RemoteConfigManager : public MonoSingleton<RemoteConfigManager>
{
public:
    static constexpr const char* kDefaultPower = "kDefaultPower";
    static constexpr const char* kInterstitialAdsInterval = "kInterstitialAdsInterval";
    static constexpr const char* kEvaluationShouldShow = "kEvaluationShouldShow";
    static constexpr const char* kSelfAdVideo = "kSelfAdVideo";
    static constexpr int defaultPower = 30;
    static constexpr int defaultInterstitialInterval = 60;

    void Init() {}
    std::string GetStringValue(const std::string& key) const;
    std::int64_t GetLongValue(const std::string& key) const;
    int DefaultPower() const;
    int InterstitialAdsInterval() const;
    const std::string& EvaluationShouldShow() const { return evaluationShouldShow; }
    bool IsInitialized() const { return isInitialized; }
    void FetchDataAsync();
    // How this run's fetch ended ("pending" until it has; "unavailable" when the service cannot run), and why
    // it failed, for the run's report.
    std::string FetchOutcome() const;
    const std::string& FetchProblem() const { return m_lastFetch.error; }

protected:
    void Start() override;

private:
    void OnDependencyChecked(sdk::remoteconfig::DependencyStatus status);
    void InitializeRemoteConfig();
    void OnFetchComplete(const sdk::remoteconfig::FetchInfo& info);
    int IntValue(const char* key, int fallback) const;

    sdk::remoteconfig::DependencyStatus dependencyStatus =
        sdk::remoteconfig::DependencyStatus::UnavailableOther;
    std::map<std::string, std::string> defaults;
    bool isInitialized = false;
    std::string evaluationShouldShow;
    sdk::remoteconfig::FetchInfo m_lastFetch;
    bool m_fetched = false;
};

} // namespace Quindle
