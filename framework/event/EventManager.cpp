// Delivery of the typed events, safe against handlers that subscribe, unsubscribe or fire while called.
#include "framework/event/EventManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace framework
{

// Keeps a list of handlers per event id and passes each event's args to them, either inside
// FireNow or from a queue that Update empties. Both paths end in Dispatch, which hands the args
// back to the reference pool afterwards. While m_dispatchDepth is above zero, handlers are only
// flagged as removed, and Compact erases them once the outermost delivery ends. The mutex guards
// m_queue alone, so calls other than Fire and QueuedCount belong on one thread.
EventManager::~EventManager()
{
    Shutdown();
}

bool EventManager::Subscribe(int id, EventHandler handler)
{
    if (!handler)
    {
        engine::Log::Error("Event handler is empty (event id " + std::to_string(id) + ").");
        return false;
    }
    // Check skips flagged entries, so a handler that unsubscribes and resubscribes during a
    // delivery gets a new node at the end.
    if (Check(id, handler)) return false;
    m_handlers[id].push_back(Entry{std::move(handler), false});
    return true;
}

bool EventManager::Unsubscribe(int id, const EventHandler& handler)
{
    auto it = m_handlers.find(id);
    if (it == m_handlers.end()) return false;
    for (auto e = it->second.begin(); e != it->second.end(); ++e)
    {
        if (e->removed || !(e->handler == handler)) continue;
        if (m_dispatchDepth > 0)
        {
            // The list may be walked right now; drop the node once the delivery is over.
            e->removed = true;
            m_needsCompact = true;
        }
        else
        {
            it->second.erase(e);
            if (it->second.empty()) m_handlers.erase(it);
        }
        return true;
    }
    return false;
}

bool EventManager::Check(int id, const EventHandler& handler) const
{
    auto it = m_handlers.find(id);
    if (it == m_handlers.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const Entry& e) { return !e.removed && e.handler == handler; });
}

int EventManager::Count(int id) const
{
    auto it = m_handlers.find(id);
    if (it == m_handlers.end()) return 0;
    return static_cast<int>(
        std::count_if(it->second.begin(), it->second.end(), [](const Entry& e) { return !e.removed; }));
}

void EventManager::Fire(const void* sender, std::unique_ptr<GameEventArgs> e)
{
    if (!e) return;
    std::lock_guard lock(m_queueMutex);
    m_queue.push_back(Queued{sender, std::move(e)});
}

void EventManager::FireNow(const void* sender, std::unique_ptr<GameEventArgs> e)
{
    if (!e) return;
    Dispatch(sender, std::move(e));
}

int EventManager::QueuedCount() const
{
    std::lock_guard lock(m_queueMutex);
    return static_cast<int>(m_queue.size());
}

void EventManager::Update(float, float)
{
    {
        // The lock covers just the swap: a handler that calls Fire during the delivery would
        // otherwise lock the same mutex twice.
        std::lock_guard lock(m_queueMutex);
        if (m_queue.empty()) return;
        m_delivering.swap(m_queue);
    }
    for (auto& q : m_delivering)
        Dispatch(q.sender, std::move(q.args));
    m_delivering.clear();
}

void EventManager::Dispatch(const void* sender, std::unique_ptr<GameEventArgs> e)
{
    auto it = m_handlers.find(e->Id());
    if (it != m_handlers.end())
    {
        ++m_dispatchDepth;
        // Subscribing to a new id may rehash the map, which invalidates `it` but not this
        // reference.
        std::list<Entry>& list = it->second;
        // Handlers added during this delivery sit after `last` and wait for the next event.
        auto last = list.empty() ? list.end() : std::prev(list.end());
        if (!list.empty())
        {
            for (auto node = list.begin();; ++node)
            {
                if (!node->removed) node->handler(sender, *e);
                if (node == last) break;
            }
        }
        --m_dispatchDepth;
        // A FireNow inside a handler raises the depth to 2 and drops it back to 1 here; the outer
        // loop may still stand on a flagged node, so nothing is erased until 0.
        if (m_dispatchDepth == 0 && m_needsCompact) Compact();
    }
    ReferencePool::Release(std::move(e));
}

void EventManager::Compact()
{
    m_needsCompact = false;
    for (auto it = m_handlers.begin(); it != m_handlers.end();)
    {
        it->second.remove_if([](const Entry& e) { return e.removed; });
        it = it->second.empty() ? m_handlers.erase(it) : std::next(it);
    }
}

void EventManager::Shutdown()
{
    std::vector<Queued> dropped;
    {
        std::lock_guard lock(m_queueMutex);
        dropped.swap(m_queue);
    }
    for (auto& q : dropped)
        ReferencePool::Release(std::move(q.args));
    if (m_dispatchDepth > 0)
    {
        // Clearing now would destroy the handler that is running; flagged entries are skipped
        // instead. If the first of three handlers calls this, the other two are not called.
        for (auto& [id, list] : m_handlers)
            for (auto& e : list)
                e.removed = true;
        m_needsCompact = true;
    }
    else
    {
        m_handlers.clear();
    }
}

} // namespace framework
