// The remote configuration of a desktop build.
#include "sdk/remoteconfig/LocalRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/formats/FileUtil.h"
#include "engine/formats/Json.h"
#include "engine/formats/JsonParse.h"

namespace sdk::remoteconfig
{

// Serves configuration requests from a local file through one queue: checks, fetches and
// activations each push a step, and Update runs the steps in order, so a callback fires from
// Update and not from the call that asked. A fetch fills m_fetched, activation copies that into
// m_active, and reads try m_active before the defaults. The dependency status is captured when
// asked for, so setting another one later does not alter a queued answer.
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
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
    {
        m_info = {LastFetchStatus::Failure, FetchFailureReason::Error,
                  "no connection to the configuration server"};
        return;
    }
    // A damaged file is refused whole, with where it is wrong: the values fetched before (or the defaults)
    // hold, as they would after a server's bad answer.
    const auto refuse = [&](const std::string& why)
    {
        m_info = {LastFetchStatus::Failure, FetchFailureReason::Invalid,
                  file.string() + ": " + why + "; the remote configuration keeps the values it had"};
        engine::Log::Error(m_info.error);
    };
    const auto size = std::filesystem::file_size(file, ec);
    // Checked before the file is read into memory; exactly 65536 bytes still passes.
    if (ec || size > kMaxFileBytes)
    {
        refuse(ec ? "cannot be read"
                  : std::to_string(size) + " bytes, more than the " + std::to_string(kMaxFileBytes) +
                        " it may have");
        return;
    }
    std::string readError;
    const std::optional<std::string> text = engine::FileUtil::ReadAllText(file, &readError);
    if (!text)
    {
        refuse("cannot be read");
        return;
    }
    engine::JsonFailure failure;
    const std::optional<nlohmann::json> parsed = engine::ParseJsonUniqueKeys(*text, failure, 16);
    if (!parsed || !parsed->is_object())
    {
        refuse(parsed ? "not a JSON object of keys and values" : engine::Describe(failure));
        return;
    }
    // Collected apart from m_fetched, so a null under the last key drops the whole file and leaves
    // the earlier values untouched.
    std::map<std::string, std::string> fetched;
    for (const auto& [key, value] : parsed->items())
    {
        if (value.is_null())
        {
            refuse("\"" + key + "\" has no value");
            return;
        }
        // Text that is not UTF-8 is kept with replacement characters rather than refused by the writer.
        fetched[key] = value.is_string() ? value.get<std::string>() : engine::Json::Dump(value);
    }
    m_fetched = std::move(fetched);
    // Invalid also stands for "no failure" here, so the status has to be read before the reason.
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
                             // Compared before the copy makes the maps equal. Both are read when
                             // the step runs, so an Activate queued right behind a Fetch sees what
                             // that fetch brought.
                             const bool changed = m_active != m_fetched;
                             m_active = m_fetched;
                             if (done) done(changed);
                         }});
}

// Fetched values stay invisible here until activated. Activation replaces the whole map, so a key
// gone from the file falls back to its default, or to empty text with source Static.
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
        // Elapsed time counts for the front step only: with two 0.2-second fetches queued,
        // Update(0.5) finishes the first and leaves the second at 0.2.
        realSeconds = 0;
        if (p.remaining > 0) break;
        // Taken off the queue before it runs, because its callback may queue more steps or call
        // Update again.
        auto run = std::move(p.run);
        m_pending.pop_front();
        run();
    }
}

} // namespace sdk::remoteconfig
