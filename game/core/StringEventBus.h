// Events named by text, each with one multicast handler taking a sender and an argument record.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Delegate.h"

namespace Quindle
{

// Base of the argument records of string-named events; an event without arguments passes none.
struct StringEventArgs
{
    virtual ~StringEventArgs() = default;
};

template <typename TSender> class StringEventBus
{
public:
    using Handler = Delegate<TSender, const StringEventArgs*>;

    StringEventBus() = default;
    StringEventBus(const StringEventBus&) = delete;
    StringEventBus& operator=(const StringEventBus&) = delete;

    // Appends the handler; one subscribed twice is called twice and must be unsubscribed twice.
    void Subscribe(const std::string& eventID, Handler func)
    {
        if (!func) return;
        auto it = m_handlers.find(eventID);
        auto list = it == m_handlers.end() ? std::make_shared<List>() : std::make_shared<List>(*it->second);
        list->push_back(std::move(func));
        m_handlers[eventID] = std::move(list);
    }

    // Takes out the last occurrence; a name left without handlers is dropped.
    void Unsubscribe(std::string_view eventID, const Handler& func)
    {
        auto it = m_handlers.find(eventID);
        if (it == m_handlers.end()) return;
        const List& current = *it->second;
        auto found = std::find(current.rbegin(), current.rend(), func);
        if (found == current.rend()) return;
        if (current.size() == 1)
        {
            m_handlers.erase(it);
            return;
        }
        auto list = std::make_shared<List>(current);
        list->erase(list->begin() + (std::distance(found, current.rend()) - 1));
        it->second = std::move(list);
    }

    // Calls the handlers in subscription order. Like a multicast delegate, the call works on the
    // handlers as they were when it began: subscribing or unsubscribing meanwhile changes later calls.
    void Dispatch(std::string_view eventID, TSender dispatcher, const StringEventArgs* targetEvent)
    {
        auto it = m_handlers.find(eventID);
        if (it == m_handlers.end()) return;
        const std::shared_ptr<const List> snapshot = it->second;
        for (const Handler& h : *snapshot)
            h(dispatcher, targetEvent);
    }

    void Dispose() { m_handlers.clear(); }

    bool HasEvent(std::string_view eventID) const { return m_handlers.find(eventID) != m_handlers.end(); }

private:
    using List = std::vector<Handler>;
    // Handler lists are never changed in place, so a running dispatch keeps its own.
    std::map<std::string, std::shared_ptr<const List>, std::less<>> m_handlers;
};

} // namespace Quindle
