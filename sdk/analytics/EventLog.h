// The analytics and attribution services of a desktop build: every event the services are sent, appended as
// one JSON line to a file in the data folder by a writer thread, flushed at least once a second.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace sdk::analytics
{

using Params = std::vector<std::pair<std::string, std::string>>;

class EventLog
{
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    // At most this much of the newest events is lost when the process is killed.
    static constexpr double FlushSeconds = 1.0;

    // Opens (appends to) `file`; the folder is made when missing.
    explicit EventLog(std::filesystem::path file);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Queues one line {"ts":…,"service":…,"event":…,"params":{…}}; never blocks on the file.
    void Append(std::string_view service, std::string_view event, const Params& params);
    template <typename Map>
    void AppendMap(std::string_view service, std::string_view event, const Map& params)
    {
        Params copy;
        copy.reserve(params.size());
        for (const auto& [k, v] : params)
            copy.emplace_back(k, v);
        AppendOwned(service, event, std::move(copy));
    }
    void AppendOwned(std::string_view service, std::string_view event, Params params);

    // Waits until everything queued so far is written and flushed.
    void Flush();

    const std::filesystem::path& Path() const { return m_path; }
    bool IsOpen() const { return m_file != nullptr; }
    std::uint64_t Appended() const;
    std::uint64_t Written() const;

private:
    struct Line
    {
        std::int64_t ts = 0;
        std::string service;
        std::string event;
        Params params;
    };
    void Run();
    void WriteBatch(std::vector<Line>& batch);

    std::filesystem::path m_path;
    std::FILE* m_file = nullptr;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::vector<Line> m_queue;
    std::uint64_t m_appended = 0;
    std::uint64_t m_written = 0;
    bool m_flushWanted = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace sdk::analytics
