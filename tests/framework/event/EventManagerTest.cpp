// Typed event pool: delivery on the next update, handler identity, changes during delivery, args pooled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event/EventManager.h"

using namespace framework;

namespace
{
// The id comes from the GameEventArgsOf base, which takes the class itself as its parameter, so
// each args class has an id of its own without declaring one.
struct PingEventArgs : GameEventArgsOf<PingEventArgs>
{
    int value = 0;
    // Pooled args are handed out again, so a field added here must be reset here too or it carries
    // over into a later event.
    void Clear() override { value = 0; }
    static std::unique_ptr<PingEventArgs> Create(int v)
    {
        // The args come from the pool and not from a plain new, because the tests below count what
        // the pool has lent out and got back.
        auto e = ReferencePool::Acquire<PingEventArgs>();
        e->value = v;
        return e;
    }
};
struct PongEventArgs : GameEventArgsOf<PongEventArgs>
{
    void Clear() override {}
};

struct Listener
{
    std::vector<int> got;
    void OnPing(const void*, const GameEventArgs& e)
    {
        // The cast is unchecked, so this method may be subscribed only under
        // PingEventArgs::EventId().
        got.push_back(static_cast<const PingEventArgs&>(e).value);
    }
};

class Framework_Event : public ::testing::Test
{
protected:
    // The reference pool is static and outlives each fixture, so exact counts such as "2 unused"
    // hold only when a test starts from an empty pool.
    void SetUp() override { ReferencePool::ClearAll(); }
    void TearDown() override { ReferencePool::ClearAll(); }
    EventManager events;
};
} // namespace

TEST_F(Framework_Event, IdsDifferPerArgsClass)
{
    EXPECT_NE(PingEventArgs::EventId(), PongEventArgs::EventId());
    EXPECT_EQ(PingEventArgs::Create(1)->Id(), PingEventArgs::EventId());
}

TEST_F(Framework_Event, FireIsDeliveredOnTheNextUpdateInOrderAndArgsReturnToThePool)
{
    Listener listener;
    events.Fire(nullptr, PingEventArgs::Create(1));
    // Subscribing after the fire and before the update still gets the event.
    ASSERT_TRUE(events.Subscribe(PingEventArgs::EventId(), {&listener, &Listener::OnPing}));
    events.Fire(nullptr, PingEventArgs::Create(2));
    EXPECT_TRUE(listener.got.empty());
    EXPECT_EQ(events.QueuedCount(), 2);

    events.Update(0.016f, 0.016f);
    EXPECT_EQ(listener.got, (std::vector<int>{1, 2}));
    // The second args were acquired while the first were still queued, so the pool had to make two
    // objects. After delivery none is in use and both lie unused.
    EXPECT_EQ(ReferencePool::GetInfo<PingEventArgs>().usingReferenceCount, 0);
    EXPECT_EQ(ReferencePool::GetInfo<PingEventArgs>().unusedReferenceCount, 2);

    // FireNow needs no Update: the listener has the value 3 as soon as the call returns.
    events.FireNow(nullptr, PingEventArgs::Create(3));
    EXPECT_EQ(listener.got.back(), 3);
}

TEST_F(Framework_Event, MemberHandlersCompareByOwnerAndMethodLambdasByToken)
{
    Listener a, b;
    const int id = PingEventArgs::EventId();
    EXPECT_TRUE(events.Subscribe(id, {&a, &Listener::OnPing}));
    EXPECT_FALSE(events.Subscribe(id, {&a, &Listener::OnPing})); // same handler again
    EXPECT_TRUE(events.Subscribe(id, {&b, &Listener::OnPing}));
    int calls = 0;
    // The wrapper is kept in a variable because a lambda has no owner and method to compare by.
    // Unsubscribing works only with this same handler.
    EventHandler lambda([&](const void*, const GameEventArgs&) { ++calls; });
    EXPECT_TRUE(events.Subscribe(id, lambda));
    // A newly made wrapper matches nothing subscribed, so the call is refused and the count stays
    // at 3: a, b and the first lambda.
    EXPECT_FALSE(events.Unsubscribe(id, EventHandler([](const void*, const GameEventArgs&) {})));
    EXPECT_EQ(events.Count(id), 3);

    EXPECT_TRUE(events.Unsubscribe(id, {&a, &Listener::OnPing}));
    EXPECT_TRUE(events.Unsubscribe(id, lambda));
    events.FireNow(nullptr, PingEventArgs::Create(5));
    EXPECT_TRUE(a.got.empty());
    EXPECT_EQ(b.got, std::vector<int>{5});
    EXPECT_EQ(calls, 0);
}

TEST_F(Framework_Event, HandlersMayChangeSubscriptionsAndFireDuringDelivery)
{
    const int id = PingEventArgs::EventId();
    std::vector<std::string> log;
    // The two handlers are declared before the one that captures them by reference and uses them
    // during delivery.
    EventHandler second([&](const void*, const GameEventArgs&) { log.push_back("second"); });
    EventHandler added([&](const void*, const GameEventArgs&) { log.push_back("added"); });
    EventHandler first(
        [&](const void*, const GameEventArgs& e)
        {
            log.push_back("first");
            // Only the event with value 1 makes changes. Without this test the event with value 2
            // would fire another one, and every update would leave one queued.
            if (static_cast<const PingEventArgs&>(e).value == 1)
            {
                events.Unsubscribe(id, second); // not yet called: skipped
                events.Subscribe(id, added);    // added during delivery: waits for the next event
                events.Fire(nullptr, PingEventArgs::Create(2));
            }
        });
    events.Subscribe(id, first);
    events.Subscribe(id, second);

    events.Fire(nullptr, PingEventArgs::Create(1));
    events.Update(0, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_EQ(events.QueuedCount(), 1); // fired by a handler: next update
    // The second event carries 2, so "first" only logs, and "added", subscribed during the
    // previous delivery, now gets its first call.
    events.Update(0, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "added"}));
}

TEST_F(Framework_Event, ShutdownDropsQueuedEventsBackToThePool)
{
    events.Fire(nullptr, PingEventArgs::Create(1));
    // No Update has run, so the args are still owned by the queue. Shutdown gives them back
    // without delivering them, which leaves one unused object in the pool.
    events.Shutdown();
    EXPECT_EQ(events.QueuedCount(), 0);
    EXPECT_EQ(ReferencePool::GetInfo<PingEventArgs>().unusedReferenceCount, 1);
}
