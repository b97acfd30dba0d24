// Appends service events as JSON lines, off the main thread.
#include "sdk/analytics/EventLog.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/time/Calendar.h"

namespace sdk::analytics
{

// Queues events under a mutex and lets one writer thread turn them into JSON lines. Appending
// stamps and queues a line; Run swaps the whole queue out, writes it with the mutex released, then
// advances the count that Flush waits on. The queue, both counts and both flags are guarded by
// m_mutex. The file is opened before the thread starts and closed after it is joined, so the
// writer uses it without the lock.
EventLog::EventLog(std::filesystem::path file) : m_path(std::move(file))
{
    std::error_code ec;
    // A bare file name has no parent folder to make. A failure here is not reported itself; it
    // shows up as the open below failing.
    if (m_path.has_parent_path()) std::filesystem::create_directories(m_path.parent_path(), ec);
    m_file = std::fopen(m_path.string().c_str(), "ab");
    if (!m_file)
        engine::Log::Error("the analytics file " + m_path.string() +
                           " could not be opened; events are dropped");
    m_thread = std::thread([this] { Run(); });
}

EventLog::~EventLog()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the lock, so the writer cannot check its condition, miss the wake-up and then
        // sleep. The join has to come before the close, because the last batch is still being
        // written.
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
    if (m_file) std::fclose(m_file);
}

void EventLog::Append(std::string_view service, std::string_view event, const Params& params)
{
    AppendOwned(service, event, params);
}

void EventLog::AppendOwned(std::string_view service, std::string_view event, Params params)
{
    Line line;
    line.ts = engine::Calendar::NowUnixMilliseconds();
    line.service.assign(service);
    line.event.assign(event);
    line.params = std::move(params);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.push_back(std::move(line));
    ++m_appended;
}

void EventLog::Flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Lines appended after this point do not lengthen the wait: with 10 appended and 7 written, it
    // ends once 10 are written.
    const std::uint64_t target = m_appended;
    m_flushWanted = true;
    m_wake.notify_all();
    m_done.wait(lock, [&] { return m_written >= target || m_stop; });
}

std::uint64_t EventLog::Appended() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_appended;
}

std::uint64_t EventLog::Written() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_written;
}

void EventLog::WriteBatch(std::vector<Line>& batch)
{
    if (!m_file) return;
    std::string out;
    out.reserve(batch.size() * 160);
    for (Line& line : batch)
    {
        // Starts as an object so that an event without parameters writes {} and not null. A
        // repeated key keeps its first position and its last value.
        nlohmann::ordered_json params = nlohmann::ordered_json::object();
        for (auto& [k, v] : line.params)
            params[k] = std::move(v);
        nlohmann::ordered_json j;
        j["ts"] = line.ts;
        j["service"] = std::move(line.service);
        j["event"] = std::move(line.event);
        j["params"] = std::move(params);
        // Values come from the game and the player; one that is not valid text is written replaced, not lost.
        out += j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), m_file);
    std::fflush(m_file);
}

void EventLog::Run()
{
    std::vector<Line> batch;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        // Appending does not notify, so ordinary events are picked up by this timeout, 1.0 / 4 =
        // 0.25 seconds; only Flush and the destructor cut it short.
        m_wake.wait_for(lock, std::chrono::duration<double>(FlushSeconds / 4),
                        [&] { return m_stop || m_flushWanted; });
        batch.swap(m_queue);
        // Read together with the swap: a stop that arrives during the write is seen on the next
        // pass, after the queue has been taken once more.
        const bool stopping = m_stop;
        m_flushWanted = false;
        lock.unlock();
        const std::size_t n = batch.size();
        if (n) WriteBatch(batch);
        batch.clear();
        lock.lock();
        // Counts the batch even when no file is open, otherwise Flush would wait for lines that
        // never get written.
        m_written += n;
        m_done.notify_all();
        if (stopping && m_queue.empty()) return;
    }
}

} // namespace sdk::analytics
