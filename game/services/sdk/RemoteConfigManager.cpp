// Remote configuration over the remote-configuration service.
#include "game/services/sdk/RemoteConfigManager.h"

#include <charconv>

#include "engine/core/Log.h"
#include "game/services/ServiceHub.h"

namespace Quindle
{

namespace
{
// Brings in the remote values through a chain of callbacks: Start asks the service to check its
// dependencies, an Available result registers the defaults and starts a fetch, and a successful
// fetch is activated before its evaluation text is read. The service is looked up anew at each
// step and may be null, which ends the chain there. The callbacks hold a Ref and test it, so a
// late answer does nothing once the manager is gone. Until values arrive, the integer getters
// return the constants in code.
constexpr const char* kDefaultEvaluation =
    R"({"ios":{"version":0,"should_show":false},"android":{"version":0,"should_show":false}})";
}

void RemoteConfigManager::Start()
{
    // Set before the service is looked up, so EvaluationShouldShow gives readable JSON even when
    // there is no service.
    evaluationShouldShow = kDefaultEvaluation;
    sdk::remoteconfig::IRemoteConfig* config = ServiceHub::RemoteConfig();
    if (!config) return;
    engine::Ref<RemoteConfigManager> self = this;
    config->CheckAndFixDependencies(
        [self](sdk::remoteconfig::DependencyStatus status)
        {
            if (RemoteConfigManager* m = self.Get()) m->OnDependencyChecked(status);
        });
}

void RemoteConfigManager::OnDependencyChecked(sdk::remoteconfig::DependencyStatus status)
{
    dependencyStatus = status;
    // With another status isInitialized stays false: GetStringValue then returns empty text and
    // the integer getters return their fallbacks.
    if (status == sdk::remoteconfig::DependencyStatus::Available)
        InitializeRemoteConfig();
    else
        engine::Log::Warning("remote configuration is unavailable; the defaults hold for this run");
}

void RemoteConfigManager::InitializeRemoteConfig()
{
    // The defaults map holds text, so 30 is stored as "30"; IntValue turns it back into a number.
    defaults[kDefaultPower] = std::to_string(defaultPower);
    defaults[kInterstitialAdsInterval] = std::to_string(defaultInterstitialInterval);
    if (sdk::remoteconfig::IRemoteConfig* config = ServiceHub::RemoteConfig()) config->SetDefaults(defaults);
    FetchDataAsync();
    // Opens GetStringValue to callers; it marks the defaults as handed over, not the fetch as
    // finished.
    isInitialized = true;
}

void RemoteConfigManager::FetchDataAsync()
{
    sdk::remoteconfig::IRemoteConfig* config = ServiceHub::RemoteConfig();
    if (!config) return;
    engine::Ref<RemoteConfigManager> self = this;
    // An expiration of zero: the server is asked every time.
    config->Fetch(0,
                  [self](const sdk::remoteconfig::FetchInfo& info)
                  {
                      if (RemoteConfigManager* m = self.Get()) m->OnFetchComplete(info);
                  });
}

std::string RemoteConfigManager::FetchOutcome() const
{
    // dependencyStatus starts as UnavailableOther, so this is also the answer until the dependency
    // check reports.
    if (dependencyStatus != sdk::remoteconfig::DependencyStatus::Available && !isInitialized)
        return "unavailable";
    if (!m_fetched) return "pending";
    switch (m_lastFetch.status)
    {
    case sdk::remoteconfig::LastFetchStatus::Success:
        return "success";
    case sdk::remoteconfig::LastFetchStatus::Failure:
        return "failure";
    case sdk::remoteconfig::LastFetchStatus::Pending:
        break;
    }
    return "pending";
}

void RemoteConfigManager::OnFetchComplete(const sdk::remoteconfig::FetchInfo& info)
{
    m_lastFetch = info;
    // A Pending report does not count as an ended fetch, so FetchOutcome goes on saying "pending".
    m_fetched = info.status != sdk::remoteconfig::LastFetchStatus::Pending;
    sdk::remoteconfig::IRemoteConfig* config = ServiceHub::RemoteConfig();
    if (!config) return;
    switch (info.status)
    {
    case sdk::remoteconfig::LastFetchStatus::Success:
    {
        engine::Ref<RemoteConfigManager> self = this;
        config->Activate(
            [self](bool)
            {
                RemoteConfigManager* m = self.Get();
                if (!m) return;
                const std::string evaluation = m->GetStringValue(kEvaluationShouldShow);
                // An empty text keeps the value set in Start.
                if (!evaluation.empty()) m->evaluationShouldShow = evaluation;
            });
        break;
    }
    case sdk::remoteconfig::LastFetchStatus::Failure:
        engine::Log::Info("remote configuration fetch failed: " + info.error);
        break;
    case sdk::remoteconfig::LastFetchStatus::Pending:
        break;
    }
}

std::string RemoteConfigManager::GetStringValue(const std::string& key) const
{
    if (!isInitialized) return {};
    sdk::remoteconfig::IRemoteConfig* config = ServiceHub::RemoteConfig();
    return config ? config->GetValue(key).text : std::string();
}

std::int64_t RemoteConfigManager::GetLongValue(const std::string& key) const
{
    sdk::remoteconfig::IRemoteConfig* config = ServiceHub::RemoteConfig();
    if (!config) return 0;
    const std::string text = config->GetValue(key).text;
    std::int64_t value = 0;
    // On failure from_chars leaves value at 0. Text after the digits is ignored here: "12ab" gives
    // 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

int RemoteConfigManager::IntValue(const char* key, int fallback) const
{
    const std::string text = GetStringValue(key);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one int: "45" gives 45, while "45s", "" and "99999999999" give the
    // fallback.
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() ? value : fallback;
}

int RemoteConfigManager::DefaultPower() const
{
    return IntValue(kDefaultPower, defaultPower);
}

int RemoteConfigManager::InterstitialAdsInterval() const
{
    return IntValue(kInterstitialAdsInterval, defaultInterstitialInterval);
}

} // namespace Quindle
