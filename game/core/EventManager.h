// The game's integer-id event bus: announcers and listeners meet by event id, newest listener first.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Delegate.h"
#include "game/core/EventArg.h"
#include "game/core/Singleton.h"

namespace Quindle
{

class EventManager : public Singleton<EventManager>
{
public:
    using EventDelegate = Delegate<const EventArgList&>;

    // One listener: its callback and the form that owns it, if any.
    struct EventEntity
    {
        EventEntity(EventDelegate _func, engine::Ref<engine::Object> _uiGui);

        EventDelegate func;
        engine::Ref<engine::Object> uiGui;
        // Taken out while a notification of its id was running; dropped once that notification ends.
        bool removed = false;
    };

    EventManager() = default;

    void AddEventListener(int eventId, EventDelegate eventFunc);
    // The owner is the form (or any engine object) that removes its listeners when it closes. An owner
    // that has been destroyed counts as no owner.
    void AddUIEventListener(engine::Ref<engine::Object> uiGui, int eventId, EventDelegate eventFunc);
    void RemoveEventListener(int eventId, const EventDelegate& eventFunc);
    void RemoveUIEventListener(engine::Ref<engine::Object> uiGui, int eventId,
                               const EventDelegate& eventFunc);

    // Calls the listeners of the id, newest first. The argument view must outlive the call only.
    void NotifyEvent(int eventId, EventArgList args);
    // An empty argument array.
    void NotifyEvent(int eventId) { NotifyEvent(eventId, EventArgList()); }
    void NotifyEvent(int eventId, std::initializer_list<EventArg> args)
    {
        NotifyEvent(eventId, EventArgList(std::span<const EventArg>(args.begin(), args.size())));
    }

    // Sees every notification before its listeners do, listened to or not (the run's event log); one at a
    // time, an empty function removes it.
    using Observer = std::function<void(int eventId, const EventArgList& args)>;
    void SetObserver(Observer observer) { m_observer = std::move(observer); }

private:
    struct EventList
    {
        std::vector<EventEntity> entries;
        int notifying = 0; // nesting depth of notifications of this id
        bool dirty = false;
    };

    void AddEventListenerImpl(int eventId, EventDelegate eventFunc, engine::Ref<engine::Object> uiGui);
    void RemoveEventListenerImpl(int eventId, const EventDelegate& eventFunc,
                                 const engine::Ref<engine::Object>& uiGui);
    static bool IsHasEventDelegate(const EventList& list, const EventDelegate& eventFunc,
                                   const engine::Ref<engine::Object>& uiGui);
    static bool RemoveEventDelegate(int eventId, EventList& list, const EventDelegate& eventFunc,
                                    const engine::Ref<engine::Object>& uiGui);
    static bool Matches(const EventEntity& entry, const EventDelegate& eventFunc,
                        const engine::Ref<engine::Object>& uiGui);
    static void Compact(EventList& list);

    // A list, once made for an id, stays (node-based, so a list stays put while others are added).
    std::unordered_map<int, EventList> eventHash;
    Observer m_observer;
};

} // namespace Quindle
