// A state of a state machine owned by a T: init, enter, update, leave and destroy steps.
#pragma once

#include "framework/pool/ReferencePool.h"

namespace framework
{

template <typename T> class Fsm;

// States are usually taken from the reference pool (ReferencePool::Acquire<MyState>()) and go back to it
// when their machine is destroyed; Clear must then forget anything of the earlier machine.
template <typename T> class FsmState : public IReference
{
public:
    void Clear() override {}

protected:
    friend class Fsm<T>;

    // Once, when the machine is created.
    virtual void OnInit(Fsm<T>& /*fsm*/) {}
    virtual void OnEnter(Fsm<T>& /*fsm*/) {}
    // Each frame while current, with the game time and the real time that passed.
    virtual void OnUpdate(Fsm<T>& /*fsm*/, float /*elapsedSeconds*/, float /*realElapsedSeconds*/) {}
    // `isShutdown` is true when the machine is being destroyed rather than changing state.
    virtual void OnLeave(Fsm<T>& /*fsm*/, bool /*isShutdown*/) {}
    // Once, when the machine is destroyed.
    virtual void OnDestroy(Fsm<T>& /*fsm*/) {}

    // Leaves this state for TState at once: this state's leave and TState's enter run inside the call.
    template <typename TState> bool ChangeState(Fsm<T>& fsm) { return fsm.template ChangeState<TState>(); }
};

} // namespace framework
