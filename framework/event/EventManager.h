// The typed event pool: subscribers by event id, events fired now or queued for the next update.
#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "framework/event/EventHandler.h"
#include "framework/event/GameEventArgs.h"

namespace framework
{

class EventManager
{
public:
    EventManager() = default;
    ~EventManager();
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    // False (and nothing changes) for an empty handler or one already subscribed to this id.
    bool Subscribe(int id, EventHandler handler);
    // False when the handler is not subscribed to this id.
    bool Unsubscribe(int id, const EventHandler& handler);
    bool Check(int id, const EventHandler& handler) const;
    int Count(int id) const;

    // Queues the event; it is delivered by the next Update, so a subscriber added after the call and
    // before that update still gets it. Safe to call from any thread. The args go back to the reference
    // pool after delivery.
    void Fire(const void* sender, std::unique_ptr<GameEventArgs> e);
    // Delivers at once, inside the call.
    void FireNow(const void* sender, std::unique_ptr<GameEventArgs> e);
    // Events waiting for the next update.
    int QueuedCount() const;

    // Delivers the events queued before this call, in the order they were fired. Events fired by the
    // handlers wait for the next update.
    void Update(float elapsedSeconds, float realElapsedSeconds);
    // Drops queued events and every subscription.
    void Shutdown();

private:
    struct Entry
    {
        EventHandler handler;
        bool removed = false;
    };
    struct Queued
    {
        const void* sender;
        std::unique_ptr<GameEventArgs> args;
    };

    void Dispatch(const void* sender, std::unique_ptr<GameEventArgs> e);
    void Compact();

    // Lists keep their nodes in place while handlers subscribe during a delivery.
    std::unordered_map<int, std::list<Entry>> m_handlers;
    int m_dispatchDepth = 0;
    bool m_needsCompact = false;
    mutable std::mutex m_queueMutex;
    std::vector<Queued> m_queue;
    std::vector<Queued> m_delivering;
};

} // namespace framework
