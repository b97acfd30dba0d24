// Base of the framework's typed event args: each args class has its own static event id.
#pragma once

#include "framework/pool/ReferencePool.h"

namespace framework
{

namespace detail
{
int NextEventId();
}

class GameEventArgs : public IReference
{
public:
    virtual int Id() const = 0;
};

// Derive event args as `struct MyEventArgs : GameEventArgsOf<MyEventArgs> { ... }`; subscribers then use
// MyEventArgs::EventId(). Ids are handed out on first use, so they are unique within a run but not fixed
// across runs: never store them.
template <typename T> class GameEventArgsOf : public GameEventArgs
{
public:
    static int EventId()
    {
        static const int id = detail::NextEventId();
        return id;
    }
    int Id() const final { return EventId(); }
};

} // namespace framework
