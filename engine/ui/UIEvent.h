// Listener lists of UI controls: add returns a token to remove the listener by.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine::ui
{

template <typename... Args> class UIEvent
{
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener)
    {
        const int id = m_nextId++;
        m_listeners.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(int id)
    {
        for (auto& l : m_listeners)
            if (l.id == id) l.fn = nullptr;
        m_dirty = true;
    }
    void RemoveAllListeners()
    {
        for (auto& l : m_listeners)
            l.fn = nullptr;
        m_dirty = true;
    }
    int ListenerCount() const
    {
        int n = 0;
        for (const auto& l : m_listeners)
            n += l.fn ? 1 : 0;
        return n;
    }
    // Listeners added while invoking are called from the next invocation on.
    void Invoke(Args... args)
    {
        const std::size_t n = m_listeners.size();
        for (std::size_t i = 0; i < n && i < m_listeners.size(); ++i)
            if (auto fn = m_listeners[i].fn) fn(args...);
        if (m_dirty)
        {
            std::erase_if(m_listeners, [](const Entry& e) { return !e.fn; });
            m_dirty = false;
        }
    }

private:
    struct Entry
    {
        int id;
        Listener fn;
    };
    std::vector<Entry> m_listeners;
    int m_nextId = 1;
    bool m_dirty = false;
};

} // namespace engine::ui
