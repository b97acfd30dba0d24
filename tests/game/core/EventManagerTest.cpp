// The integer event bus: call order, duplicate and owner rules, changes during a notification, arguments.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"

using namespace Quindle;
using EventDelegate = EventManager::EventDelegate;

namespace
{
// Registers listeners under integer ids, announces those ids and compares the recorded calls with
// the expected ones. Most listeners push a name to a log, so a test sees both the order and the
// number of calls. How a delegate is made (a plain callable, a member bound to an object or a
// callable declared for a target) decides what it is equal to, and both duplicate checks and
// removal rest on that. Components serve as owners and targets where a test needs one to be
// destroyed while the bus still holds an entry for it.
struct Form : engine::Component
{
};

// A plain object outside the engine, with two operations so that a test can vary the member and
// the object separately. The log pointer must be set before either operation is called; an
// instance without it can serve only as a target for comparison.
struct Listener
{
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnEvent(const EventArgList&) { log->push_back(name); }
    void OnOther(const EventArgList&) { log->push_back(name + ".other"); }
};

struct Cell : engine::Component
{
    // Points to a counter outside the component, so the number of calls can still be read once the
    // component is destroyed.
    int* calls = nullptr;
    void OnCurrencyChange(const EventArgList&) { ++*calls; }
};

class Game_EventManager : public ::testing::Test
{
protected:
    // Every call makes a new callable, different from earlier ones even when the name is the same.
    // A test that wants to add the same listener twice or remove it must keep the returned
    // delegate.
    EventDelegate Logger(const std::string& name)
    {
        return EventDelegate([this, name](const EventArgList&) { log.push_back(name); });
    }
    Form& MakeForm(const char* name) { return engine::GameObject::Create(name)->AddComponent<Form>(); }

    // Declared before the bus, so it is constructed first and destroyed last, and the bus lets go
    // of its entries while the engine still exists.
    engine::Engine engine;
    EventManager bus;
    std::vector<std::string> log;
};
} // namespace

TEST_F(Game_EventManager, ListenersAreCalledNewestFirst)
{
    bus.AddEventListener(203, Logger("A"));
    bus.AddEventListener(203, Logger("B"));
    bus.AddEventListener(203, Logger("C"));
    // This id is not announced, so its name would appear in the log only if the ids shared one
    // list.
    bus.AddEventListener(204, Logger("other id"));
    bus.NotifyEvent(203);
    EXPECT_EQ(log, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(Game_EventManager, SameMemberOnSameObjectIsOneListener)
{
    Listener a{&log, "a"}, b{&log, "b"};
    bus.AddEventListener(203, EventDelegate::Bind<&Listener::OnEvent>(&a));
    bus.AddEventListener(203, EventDelegate::Bind<&Listener::OnEvent>(&a)); // ignored
    bus.AddEventListener(203, EventDelegate::Bind<&Listener::OnOther>(&a)); // another operation
    bus.AddEventListener(203, EventDelegate::Bind<&Listener::OnEvent>(&b)); // another object
    bus.NotifyEvent(203);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a.other", "a"}));

    log.clear();
    // No stored delegate is needed for removal: a fresh Bind of the same member and object equals
    // the registered one. The other operation on a and the same operation on b stay.
    bus.RemoveEventListener(203, EventDelegate::Bind<&Listener::OnEvent>(&a));
    bus.NotifyEvent(203);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a.other"}));
}

TEST_F(Game_EventManager, CallableIdentity)
{
    // A plain callable is only equal to its copies; a callable declared for a target is equal to any
    // other of the same type for that target.
    EventDelegate plain = Logger("plain");
    bus.AddEventListener(203, plain);
    bus.AddEventListener(203, Logger("plain")); // a different callable
    Listener owner;
    // The lambda is written in one place so that each call yields the same closure type. Two
    // lambdas with identical text would have two types, and the second would count as another
    // listener.
    auto make = [&](Listener* target)
    { return EventDelegate::From(target, [this](const EventArgList&) { log.push_back("from"); }); };
    bus.AddEventListener(203, make(&owner));
    bus.AddEventListener(203, make(&owner)); // ignored
    bus.NotifyEvent(203);
    EXPECT_EQ(log, (std::vector<std::string>{"from", "plain", "plain"}));

    log.clear();
    // Takes out only the copy of this delegate. The other callable logs the same word but is not
    // equal to it, so one "plain" remains.
    bus.RemoveEventListener(203, plain);
    bus.RemoveEventListener(203, make(&owner));
    bus.NotifyEvent(203);
    EXPECT_EQ(log, (std::vector<std::string>{"plain"}));
}

TEST_F(Game_EventManager, OwnerRulesWhenAdding)
{
    Form& formA = MakeForm("A");
    Form& formB = MakeForm("B");
    EventDelegate f = Logger("f");

    // When a form is named, a duplicate needs the same callback and the same form, so these three
    // adds leave two entries and f runs twice.
    bus.AddUIEventListener(&formA, 300, f);
    bus.AddUIEventListener(&formA, 300, f); // same form: ignored
    bus.AddUIEventListener(&formB, 300, f); // another form: a second entry
    bus.NotifyEvent(300);
    EXPECT_EQ(log.size(), 2u);

    // Without owner, the callback already present for a form is enough.
    log.clear();
    bus.AddEventListener(301, Logger("unused"));
    bus.AddUIEventListener(&formA, 302, f);
    bus.AddEventListener(302, f);
    bus.NotifyEvent(302);
    EXPECT_EQ(log, (std::vector<std::string>{"f"}));
    log.clear();
    bus.RemoveUIEventListener(&formA, 302, f);
    bus.NotifyEvent(302);
    EXPECT_TRUE(log.empty()) << "only the form's entry existed";
}

TEST_F(Game_EventManager, RemovingWithoutOwnerTakesTheNewestWhateverItsOwner)
{
    Form& formA = MakeForm("A");
    Form& formB = MakeForm("B");
    Listener l{&log, "l"};
    const EventDelegate f = EventDelegate::Bind<&Listener::OnEvent>(&l);
    bus.AddUIEventListener(&formA, 300, f);
    bus.AddUIEventListener(&formB, 300, f);

    bus.RemoveEventListener(300, f);           // formB's entry
    // Naming a form must not fall back on an entry of another form. If it did, formA's entry would
    // go here and the log would stay empty.
    bus.RemoveUIEventListener(&formB, 300, f); // nothing left for B
    bus.NotifyEvent(300);
    EXPECT_EQ(log.size(), 1u);

    log.clear();
    bus.RemoveUIEventListener(&formA, 300, f);
    bus.RemoveEventListener(300, f); // not registered any more: nothing happens
    bus.RemoveEventListener(999, f); // id never used
    bus.NotifyEvent(300);
    bus.NotifyEvent(999);
    EXPECT_TRUE(log.empty());
}

TEST_F(Game_EventManager, DestroyedFormCountsAsNoOwner)
{
    Form& form = MakeForm("A");
    // Taken while the form is alive. The plain reference dangles after the destruction, but this
    // handle can still be tested and passed to the bus.
    engine::Ref<engine::Object> formRef(&form);
    const EventDelegate f = Logger("f");
    bus.AddUIEventListener(formRef, 300, f);
    // Destroy only requests the end of the object; the engine step that follows carries it out, so
    // the handle is checked after that step.
    engine::Destroy(&form.GetGameObject());
    engine.Step(0.016);
    ASSERT_FALSE(formRef);

    // The entry was made for a form that is now gone. With no live owner to compare, the removal
    // takes the newest entry with this callback, which is that one.
    bus.RemoveUIEventListener(formRef, 300, f); // as if no owner was named
    bus.NotifyEvent(300);
    EXPECT_TRUE(log.empty());
}

TEST_F(Game_EventManager, ListenerOnDestroyedComponentIsNeverCalled)
{
    int calls = 0;
    auto& cell = engine::GameObject::Create("cell")->AddComponent<Cell>();
    cell.calls = &calls;
    bus.AddEventListener(203, EventDelegate::Bind<&Cell::OnCurrencyChange>(&cell));
    bus.NotifyEvent(203);
    EXPECT_EQ(calls, 1);

    // Nobody unregisters the cell, so its entry is still there at the next notification and the
    // bus must notice by itself that the target is gone.
    engine::Destroy(&cell.GetGameObject());
    engine.Step(0.016);
    bus.NotifyEvent(203);
    EXPECT_EQ(calls, 1);

    // A new cell registers normally, wherever it lives in memory.
    auto& next = engine::GameObject::Create("cell")->AddComponent<Cell>();
    next.calls = &calls;
    // The new cell may get the address of the old one. If the address alone were the identity,
    // this add could be taken for a repeat of the dead entry and ignored.
    bus.AddEventListener(203, EventDelegate::Bind<&Cell::OnCurrencyChange>(&next));
    bus.NotifyEvent(203);
    EXPECT_EQ(calls, 2);
}

TEST_F(Game_EventManager, ListenerRemovingItselfDoesNotDisturbOlderOnes)
{
    bus.AddEventListener(203, Logger("oldest"));
    bus.AddEventListener(203, Logger("older"));
    EventDelegate self;
    // The variable is declared first because the lambda captures it by reference and reads it only
    // when called. By then it holds the registered delegate, so the removal finds its entry.
    self = EventDelegate(
        [this, &self](const EventArgList&)
        {
            // The callable goes on using its captures after this removal, so it must outlive its
            // entry in the list.
            bus.RemoveEventListener(203, self);
            log.push_back("self");
        });
    bus.AddEventListener(203, self);
    bus.AddEventListener(203, Logger("newest"));

    // Two older listeners are still to come when the entry in the middle disappears. Neither may
    // be skipped or called twice.
    bus.NotifyEvent(203);
    EXPECT_EQ(log, (std::vector<std::string>{"newest", "self", "older", "oldest"}));
    log.clear();
    bus.NotifyEvent(203);
    EXPECT_EQ(log, (std::vector<std::string>{"newest", "older", "oldest"}));
}

TEST_F(Game_EventManager, ChangesToOtherListenersDuringANotification)
{
    // Chosen behaviour: a listener added during a notification waits for the next one; an older
    // listener removed during it is not called any more.
    const EventDelegate older = Logger("older");
    const EventDelegate late = Logger("late");
    bus.AddEventListener(203, older);
    // Added after the older listener and therefore called before it, so the removal comes just
    // ahead of that listener's turn.
    bus.AddEventListener(203, EventDelegate(
                                  [&](const EventArgList&)
                                  {
                                      log.push_back("changer");
                                      bus.RemoveEventListener(203, older);
                                      bus.AddEventListener(203, late);
                                  }));
    bus.NotifyEvent(203);
    EXPECT_EQ(log, (std::vector<std::string>{"changer"}));
    log.clear();
    // The changer runs again: its removal finds nothing and its second add of the late listener is
    // ignored as a duplicate. The late listener is now the newest, so it comes first.
    bus.NotifyEvent(203);
    EXPECT_EQ(log, (std::vector<std::string>{"late", "changer"}));
}

TEST_F(Game_EventManager, NestedNotificationOfTheSameId)
{
    int depth = 0;
    bus.AddEventListener(203, Logger("inner-or-outer"));
    bus.AddEventListener(203, EventDelegate(
                                  [&](const EventArgList&)
                                  {
                                      // Only the first call announces again, which limits the
                                      // nesting to one level. The inner run calls this listener
                                      // with depth 1 and then the logger, and the outer run then
                                      // reaches the logger too, which makes two entries.
                                      if (depth++ == 0) bus.NotifyEvent(203);
                                  }));
    bus.NotifyEvent(203);
    EXPECT_EQ(log.size(), 2u);
}

// A listener that throws is reported with the event id; the announcer goes on and the older listeners still
// get their call.
TEST_F(Game_EventManager, AThrowingListenerIsReportedAndTheOthersAreCalled)
{
    std::vector<std::string> reports;
    // The hook writes into a local vector, so it must be removed before that vector goes out of
    // scope; the returned number is what RemoveHook needs.
    const int hook = engine::Log::AddHook(
        [&](engine::LogLevel level, std::string_view message, std::string_view)
        {
            if (level == engine::LogLevel::Exception) reports.emplace_back(message);
        });
    bus.AddEventListener(203, Logger("older"));
    bus.AddEventListener(203,
                         EventDelegate([](const EventArgList&) { throw std::runtime_error("broken cell"); }));
    // An int does not derive from std::exception, so a handler for that type alone would let it
    // through. It has no message to quote and gets a report of its own.
    bus.AddEventListener(203, EventDelegate([](const EventArgList&) { throw 7; }));
    EventDelegate selfRemover;
    selfRemover = EventDelegate([&](const EventArgList&) { bus.RemoveEventListener(203, selfRemover); });
    bus.AddEventListener(203, selfRemover);
    EXPECT_NO_THROW(bus.NotifyEvent(203));
    EXPECT_EQ(log, (std::vector<std::string>{"older"}));
    ASSERT_EQ(reports.size(), 2u);
    // Reports follow the call order, newest first, so the thrown int comes before the runtime
    // error although it was registered later.
    EXPECT_NE(reports[0].find("Event 203: a listener threw something that is not an exception"),
              std::string::npos)
        << reports[0];
    EXPECT_NE(reports[1].find("Event 203: a listener threw: broken cell"), std::string::npos) << reports[1];

    // The bus is whole afterwards: the self-removal took effect and the next notification runs again.
    bus.AddEventListener(203, Logger("after"));
    EXPECT_NO_THROW(bus.NotifyEvent(203));
    engine::Log::RemoveHook(hook);
    EXPECT_EQ(log, (std::vector<std::string>{"older", "after", "older"}));
    // Throwing does not unregister a listener: both throw again in the second notification, and 2
    // + 2 reports are held.
    EXPECT_EQ(reports.size(), 4u);
}

TEST_F(Game_EventManager, ArgumentsArriveAsAnnounced)
{
    auto& building = engine::GameObject::Create("building")->AddComponent<Form>();
    std::vector<std::string> seen;
    // The text is copied into a string of its own, since the list is compared only after the
    // notification has returned.
    bus.AddEventListener(
        Constant::Event::OnPurchaseSuccess,
        EventDelegate([&](const EventArgList& args) { seen.push_back(std::string(args[0].AsString())); }));
    bus.AddEventListener(Constant::Event::ShowInfiniteStackBtn,
                         EventDelegate(
                             [&](const EventArgList& args)
                             {
                                 seen.push_back(args.size() == 2 && args[0].AsBool() &&
                                                        args[1].AsObject<Form>() == &building
                                                    ? "stack"
                                                    : "bad");
                             }));
    bus.AddEventListener(Constant::Event::ExplosionSingleTile,
                         EventDelegate(
                             [&](const EventArgList& args)
                             {
                                 const auto cell = args[0].AsVector2Int();
                                 seen.push_back(std::to_string(cell.x) + "," + std::to_string(cell.y));
                             }));
    bus.AddEventListener(Constant::Event::LoadingProcess,
                         EventDelegate(
                             [&](const EventArgList& args)
                             {
                                 // Missing or mismatched arguments read as the fallback.
                                 seen.push_back(std::to_string(args[0].AsFloat()) + "/" +
                                                std::to_string(args[5].AsInt(-1)) + "/" +
                                                std::to_string(args[0].AsInt(-2)));
                             }));

    bus.NotifyEvent(Constant::Event::OnPurchaseSuccess, {"quindle.gems.small"});
    bus.NotifyEvent(Constant::Event::ShowInfiniteStackBtn, {true, &building});
    bus.NotifyEvent(Constant::Event::ExplosionSingleTile, {engine::Vector2Int{3, 7}});
    // Only one float is passed. Index 0 reads as 0.5, printed with six decimals; index 5 lies past
    // the end and gives -1; asking the float for an int gives -2, not a converted 0.
    bus.NotifyEvent(Constant::Event::LoadingProcess, {0.5f});
    EXPECT_EQ(seen, (std::vector<std::string>{"quindle.gems.small", "stack", "3,7", "0.500000/-1/-2"}));
}

TEST_F(Game_EventManager, BecomeVipPassesNoArrayWhereOthersPassAnEmptyOne)
{
    std::vector<bool> nullArrays;
    // Both forms report empty and both allow index 0, so a listener may read an argument without
    // checking first. Only IsNull tells them apart.
    const EventDelegate probe(
        [&](const EventArgList& args)
        {
            nullArrays.push_back(args.IsNull());
            EXPECT_TRUE(args.empty());
            EXPECT_TRUE(args[0].IsEmpty());
        });
    bus.AddEventListener(Constant::Event::BecomeVip, probe);
    bus.AddEventListener(Constant::Event::CurrencyChange, probe);
    bus.NotifyEvent(Constant::Event::BecomeVip, EventArgList::None());
    bus.NotifyEvent(Constant::Event::CurrencyChange);
    EXPECT_EQ(nullArrays, (std::vector<bool>{true, false}));
}

TEST_F(Game_EventManager, TheSharedBusIsOneObject)
{
    // Starts without an instance that another test may have left behind. The fixture's own bus is
    // a separate object and is not affected.
    EventManager::DestroyInstance();
    EventManager& first = EventManager::Instance();
    EXPECT_EQ(&first, &EventManager::Instance());
    EXPECT_TRUE(EventManager::HasInstance());
    EventManager::DestroyInstance();
}
