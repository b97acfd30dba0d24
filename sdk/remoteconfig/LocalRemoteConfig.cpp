// The remote configuration of a desktop build.
#include "sdk/remoteconfig/LocalRemoteConfig.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/formats/Json.h"

namespace sdk::remoteconfig
{

void LocalRemoteConfig::CheckAndFixDependencies(std::function<void(DependencyStatus)> done)
{
    const DependencyStatus status = m_status;
    m_pending.push_back({0, [done, status]
                         {
                             if (done) done(status);
                         }});
}

void LocalRemoteConfig::ReadFile()
{
    const std::filesystem::path file = m_dataDir / kFileName;
    std::ifstream in(file);
    if (!in)
    {
        m_info = {LastFetchStatus::Failure, FetchFailureReason::Error,
                  "no connection to the configuration server"};
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const std::optional<nlohmann::json> parsed = engine::Json::Parse(text.str(), file.string(), &error);
    if (!parsed || !parsed->is_object())
    {
        m_info = {LastFetchStatus::Failure, FetchFailureReason::Invalid,
                  parsed ? file.string() + ": not a JSON object" : error};
        engine::Log::Error(m_info.error);
        return;
    }
    m_fetched.clear();
    // Text that is not UTF-8 is kept with replacement characters rather than refused by the writer.
    for (const auto& [key, value] : parsed->items())
        m_fetched[key] = value.is_string() ? value.get<std::string>() : engine::Json::Dump(value);
    m_info = {LastFetchStatus::Success, FetchFailureReason::Invalid, {}};
}

void LocalRemoteConfig::Fetch(double, std::function<void(const FetchInfo&)> done)
{
    m_info.status = LastFetchStatus::Pending;
    m_pending.push_back({m_fetchSeconds, [this, done]
                         {
                             ReadFile();
                             if (done) done(m_info);
                         }});
}

void LocalRemoteConfig::Activate(std::function<void(bool)> done)
{
    m_pending.push_back({0, [this, done]
                         {
                             const bool changed = m_active != m_fetched;
                             m_active = m_fetched;
                             if (done) done(changed);
                         }});
}

ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const
{
    if (const auto it = m_active.find(key); it != m_active.end()) return {it->second, ValueSource::Remote};
    if (const auto it = m_defaults.find(key); it != m_defaults.end())
        return {it->second, ValueSource::Default};
    return {};
}

void LocalRemoteConfig::Update(double realSeconds)
{
    // Steps finish in the order they were asked, each no earlier than its delay.
    while (!m_pending.empty())
    {
        Pending& p = m_pending.front();
        p.remaining -= realSeconds;
        realSeconds = 0;
        if (p.remaining > 0) break;
        auto run = std::move(p.run);
        m_pending.pop_front();
        run();
    }
}

} // namespace sdk::remoteconfig
