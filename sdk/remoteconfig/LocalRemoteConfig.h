// The remote configuration of a desktop build: a fetch reads the override file in the data folder, a
// flat JSON object of key to value; without the file the fetch fails as it does without a network, and a
// damaged one (not JSON, a number out of range, a key given twice, too big) fails it as a bad answer would.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "sdk/remoteconfig/RemoteConfigSdk.h"

namespace sdk::remoteconfig
{

class LocalRemoteConfig final : public IRemoteConfig
{
public:
    static constexpr const char* kFileName = "remote_config.json";
    static constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

    explicit LocalRemoteConfig(std::filesystem::path dataDir) : m_dataDir(std::move(dataDir)) {}

    void SetDependencyStatus(DependencyStatus status) { m_status = status; }
    void SetFetchSeconds(double seconds) { m_fetchSeconds = seconds; }

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetDefaults(const std::map<std::string, std::string>& defaults) override { m_defaults = defaults; }
    void Fetch(double cacheExpirationSeconds, std::function<void(const FetchInfo&)> done) override;
    void Activate(std::function<void(bool changed)> done) override;
    ConfigValue GetValue(const std::string& key) const override;
    FetchInfo Info() const override { return m_info; }
    void Update(double realSeconds) override;

private:
    void ReadFile();

    std::filesystem::path m_dataDir;
    DependencyStatus m_status = DependencyStatus::Available;
    double m_fetchSeconds = 0.2;
    std::map<std::string, std::string> m_defaults;
    std::map<std::string, std::string> m_fetched;
    std::map<std::string, std::string> m_active;
    FetchInfo m_info;
    struct Pending
    {
        double remaining = 0;
        std::function<void()> run;
    };
    std::deque<Pending> m_pending;
};

} // namespace sdk::remoteconfig
