// Adding, removing and notifying the listeners of the integer event bus.
#include "game/core/EventManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace Quindle
{

EventManager::EventEntity::EventEntity(EventDelegate _func, engine::Ref<engine::Object> _uiGui)
    : func(std::move(_func)), uiGui(std::move(_uiGui))
{
}

void EventManager::AddEventListener(int eventId, EventDelegate eventFunc)
{
    AddEventListenerImpl(eventId, std::move(eventFunc), {});
}

void EventManager::AddUIEventListener(engine::Ref<engine::Object> uiGui, int eventId, EventDelegate eventFunc)
{
    AddEventListenerImpl(eventId, std::move(eventFunc), uiGui);
}

void EventManager::RemoveEventListener(int eventId, const EventDelegate& eventFunc)
{
    RemoveEventListenerImpl(eventId, eventFunc, {});
}

void EventManager::RemoveUIEventListener(engine::Ref<engine::Object> uiGui, int eventId,
                                         const EventDelegate& eventFunc)
{
    RemoveEventListenerImpl(eventId, eventFunc, uiGui);
}

bool EventManager::Matches(const EventEntity& entry, const EventDelegate& eventFunc,
                           const engine::Ref<engine::Object>& uiGui)
{
    // An entry bound to a destroyed object no longer exists: a new object at the same address must
    // not be mistaken for it.
    if (entry.removed || !entry.func.IsCallable()) return false;
    if (uiGui && !(entry.uiGui == uiGui)) return false;
    return entry.func == eventFunc;
}

bool EventManager::IsHasEventDelegate(const EventList& list, const EventDelegate& eventFunc,
                                      const engine::Ref<engine::Object>& uiGui)
{
    return std::any_of(list.entries.begin(), list.entries.end(),
                       [&](const EventEntity& e) { return Matches(e, eventFunc, uiGui); });
}

void EventManager::AddEventListenerImpl(int eventId, EventDelegate eventFunc,
                                        engine::Ref<engine::Object> uiGui)
{
    if (!eventFunc) return;
    EventList& list = eventHash[eventId];
    if (list.notifying == 0) Compact(list);
    if (IsHasEventDelegate(list, eventFunc, uiGui)) return;
    list.entries.emplace_back(std::move(eventFunc), std::move(uiGui));
}

bool EventManager::RemoveEventDelegate(int /*eventId*/, EventList& list, const EventDelegate& eventFunc,
                                       const engine::Ref<engine::Object>& uiGui)
{
    for (std::size_t i = list.entries.size(); i-- > 0;)
    {
        EventEntity& e = list.entries[i];
        if (!Matches(e, eventFunc, uiGui)) continue;
        if (list.notifying > 0)
        {
            // The entry may be the very listener that is running: keep it in place until the end.
            e.removed = true;
            list.dirty = true;
        }
        else
        {
            list.entries.erase(list.entries.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return true;
    }
    return false;
}

void EventManager::RemoveEventListenerImpl(int eventId, const EventDelegate& eventFunc,
                                           const engine::Ref<engine::Object>& uiGui)
{
    auto it = eventHash.find(eventId);
    if (it == eventHash.end()) return;
    RemoveEventDelegate(eventId, it->second, eventFunc, uiGui);
}

void EventManager::Compact(EventList& list)
{
    std::erase_if(list.entries, [](const EventEntity& e) { return e.removed || !e.func.IsCallable(); });
    list.dirty = false;
}

void EventManager::NotifyEvent(int eventId, EventArgList args)
{
    if (m_observer) m_observer(eventId, args);
    auto it = eventHash.find(eventId);
    if (it == eventHash.end()) return;
    EventList& list = it->second;

    // Indices are fixed at the start: listeners added meanwhile wait for the next notification, and
    // removed ones are skipped but stay in place until the outermost notification ends.
    struct Depth
    {
        EventList& list;
        explicit Depth(EventList& l) : list(l) { ++list.notifying; }
        ~Depth()
        {
            if (--list.notifying == 0 && list.dirty) Compact(list);
        }
    } depth(list);

    for (std::size_t i = list.entries.size(); i-- > 0;)
    {
        const EventEntity& e = list.entries[i];
        if (e.removed || !e.func.IsCallable()) continue;
        const auto thunk = e.func.GetThunk();
        void* const data = e.func.GetData();
        // One listener that fails must not cost the older ones their call: the fault is reported (the
        // exception report also reaches analytics) and the notification goes on.
        try
        {
            thunk(data, args);
        }
        catch (const std::exception& ex)
        {
            engine::Log::Exception("Event " + std::to_string(eventId) + ": a listener threw: " + ex.what());
        }
        catch (...)
        {
            engine::Log::Exception("Event " + std::to_string(eventId) +
                                   ": a listener threw something that is not an exception");
        }
    }
}

} // namespace Quindle
