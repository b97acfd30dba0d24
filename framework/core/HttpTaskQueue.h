// The queue behind the download and web request managers: waiting tasks by priority, a few running at once.
#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/Http.h"

namespace framework
{

// TTask carries `int serialId`, `engine::HttpHandle handle` and answers Tag() and Priority(). The manager
// derives from the queue, makes its tasks, starts them over the HTTP client and reports their outcomes;
// the queue keeps the agents' count, the waiting order and the running set.
template <typename TTask> class HttpTaskQueue
{
public:
    float Timeout() const { return m_timeout; }
    void SetTimeout(float seconds) { m_timeout = seconds > 0 ? seconds : 0; }
    int TotalAgentCount() const { return m_agentCount; }
    // How many tasks run at once (at least 1).
    void SetAgentCount(int count) { m_agentCount = count > 0 ? count : 1; }
    int WorkingAgentCount() const { return static_cast<int>(m_running.size()); }
    int FreeAgentCount() const
    {
        return m_agentCount > WorkingAgentCount() ? m_agentCount - WorkingAgentCount() : 0;
    }
    int WaitingTaskCount() const { return static_cast<int>(m_waiting.size()); }

protected:
    explicit HttpTaskQueue(int agentCount) : m_agentCount(agentCount) {}
    ~HttpTaskQueue() = default;

    int NextSerialId() { return ++m_serial; }
    // Behind every waiting task of the same or a higher priority. Returns the task's serial id.
    int Enqueue(std::unique_ptr<TTask> task)
    {
        const int serialId = task->serialId;
        auto at = std::find_if(m_waiting.begin(), m_waiting.end(),
                               [&](const auto& t) { return t->Priority() < task->Priority(); });
        m_waiting.insert(at, std::move(task));
        return serialId;
    }
    // Hands waiting tasks, first first, to `start` while agents are free.
    template <typename TStart> void StartWaiting(TStart&& start)
    {
        while (!m_waiting.empty() && FreeAgentCount() > 0)
        {
            std::unique_ptr<TTask> task = std::move(m_waiting.front());
            m_waiting.pop_front();
            start(std::move(task));
        }
    }
    // Counts the task as running; the caller sets its handle through the reference.
    TTask& AddRunning(std::unique_ptr<TTask> task)
    {
        TTask& running = *task;
        const int serialId = task->serialId;
        m_running.emplace(serialId, std::move(task));
        return running;
    }
    // The finished task, out of the running set; null when it was removed meanwhile.
    std::unique_ptr<TTask> TakeRunning(int serialId)
    {
        auto it = m_running.find(serialId);
        if (it == m_running.end()) return nullptr;
        std::unique_ptr<TTask> task = std::move(it->second);
        m_running.erase(it);
        return task;
    }
    // Drops a waiting task or cancels a running one; false when neither.
    bool RemoveTask(int serialId)
    {
        auto w = std::find_if(m_waiting.begin(), m_waiting.end(),
                              [&](const auto& t) { return t->serialId == serialId; });
        if (w != m_waiting.end())
        {
            m_waiting.erase(w);
            return true;
        }
        auto r = m_running.find(serialId);
        if (r == m_running.end()) return false;
        engine::Http::Cancel(r->second->handle);
        m_running.erase(r);
        return true;
    }
    int RemoveTasks(const std::string& tag)
    {
        std::vector<int> ids;
        for (const auto& t : m_waiting)
            if (t->Tag() == tag) ids.push_back(t->serialId);
        for (const auto& [id, t] : m_running)
            if (t->Tag() == tag) ids.push_back(id);
        for (int id : ids)
            RemoveTask(id);
        return static_cast<int>(ids.size());
    }
    void RemoveAllTasks()
    {
        m_waiting.clear();
        for (auto& [id, t] : m_running)
            engine::Http::Cancel(t->handle);
        m_running.clear();
    }
    const std::map<int, std::unique_ptr<TTask>>& RunningTasks() const { return m_running; }
    const std::deque<std::unique_ptr<TTask>>& WaitingTasks() const { return m_waiting; }

private:
    float m_timeout = 30.0f;
    int m_agentCount = 1;
    int m_serial = 0;
    std::deque<std::unique_ptr<TTask>> m_waiting;
    std::map<int, std::unique_ptr<TTask>> m_running;
};

} // namespace framework
