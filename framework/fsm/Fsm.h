// A named state machine of one owner, with one state object per state type.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/core/TypeName.h"
#include "framework/fsm/FsmBase.h"
#include "framework/fsm/FsmState.h"

namespace framework
{

// Runs one current state out of a fixed set, found by exact type. Start enters the first state,
// Update advances the state's clock and calls it, and ChangeState leaves one state for another.
// FsmManager drives creation and the end: InitStates after registering the machine, Shutdown to
// leave and destroy the states, then ReleaseStates once m_busy is zero. The calls into states are
// wrapped in Busy, so a state that destroys its own machine is not freed while its callback runs.
template <typename T> class Fsm final : public FsmBase
{
public:
    using State = FsmState<T>;

    // Made by FsmManager::CreateFsm; the states are checked there.
    Fsm(std::string name, T* owner, std::vector<std::unique_ptr<State>> states)
        : FsmBase(std::move(name)), m_owner(owner), m_states(std::move(states))
    {
        if constexpr (std::is_base_of_v<engine::Object, T>)
        {
            if (owner) m_ownerLife = static_cast<const engine::Object*>(owner)->Life();
        }
    }
    ~Fsm() override = default;

    // The owner; null once an engine object owner has been destroyed.
    T* Owner() const { return OwnerIsGone() ? nullptr : m_owner; }
    std::type_index OwnerType() const override { return typeid(T); }
    const char* OwnerTypeName() const override
    {
        static const std::string name = TypeName(typeid(T));
        return name.c_str();
    }
    int FsmStateCount() const override { return static_cast<int>(m_states.size()); }
    bool IsRunning() const override { return m_current != nullptr; }
    State* CurrentState() const { return m_current; }
    std::string CurrentStateName() const override
    {
        return m_current ? TypeName(typeid(*m_current)) : std::string();
    }

    template <typename TState> bool HasState() const { return GetState<TState>() != nullptr; }
    // Find matches the exact dynamic type, so the cast holds; asking for a base class of a state
    // gives null.
    template <typename TState> TState* GetState() const { return static_cast<TState*>(Find(typeid(TState))); }
    State* GetState(std::type_index type) const { return Find(type); }
    std::vector<State*> GetAllStates() const
    {
        std::vector<State*> out;
        for (const auto& s : m_states)
            out.push_back(s.get());
        return out;
    }

    // Enters TState; refused (false, with an error) when the machine runs already or lacks the state.
    template <typename TState> bool Start() { return Start(typeid(TState)); }
    bool Start(std::type_index type)
    {
        if (m_destroyed || IsRunning())
        {
            engine::Log::Error("Fsm '" + FullName() + "' is running or destroyed, can not start again.");
            return false;
        }
        State* state = Find(type);
        if (!state)
        {
            engine::Log::Error("Fsm '" + FullName() + "' can not start state '" + TypeName(type) +
                               "' which is not exist.");
            return false;
        }
        m_currentStateTime = 0;
        // Set before OnEnter, so OnEnter itself may already call ChangeState.
        m_current = state;
        Busy busy(*this);
        state->OnEnter(*this);
        return true;
    }

    // Leaves the current state and enters TState; for the states' own use (FsmState::ChangeState).
    template <typename TState> bool ChangeState() { return ChangeState(typeid(TState)); }
    bool ChangeState(std::type_index type)
    {
        if (!m_current || m_destroyed)
        {
            engine::Log::Error("Fsm '" + FullName() + "' is not running, can not change state.");
            return false;
        }
        State* state = Find(type);
        if (!state)
        {
            engine::Log::Error("Fsm '" + FullName() + "' can not change to state '" + TypeName(type) +
                               "' which is not exist.");
            return false;
        }
        Busy busy(*this);
        m_current->OnLeave(*this, false);
        // Reset between the two calls: after 2.5 seconds in a state its OnLeave still reads 2.5,
        // while the next OnEnter reads 0. Naming the current state's own type leaves and re-enters
        // it.
        m_currentStateTime = 0;
        m_current = state;
        m_current->OnEnter(*this);
        return true;
    }

    void Update(float elapsedSeconds, float realElapsedSeconds) override
    {
        if (!m_current || m_destroyed) return;
        // Added before the callback, so with steps of 0.5 the first OnUpdate reads 0.5, not 0.
        m_currentStateTime += elapsedSeconds;
        Busy busy(*this);
        m_current->OnUpdate(*this, elapsedSeconds, realElapsedSeconds);
    }

private:
    friend class FsmManager;

    // CreateFsm calls this after registering the machine, so OnInit can look it up by name;
    // ChangeState is refused until a state is current.
    void InitStates()
    {
        Busy busy(*this);
        for (auto& s : m_states)
            s->OnInit(*this);
    }

    // Counts nested callbacks: an OnUpdate that calls ChangeState makes it 2.
    // FsmManager::FreeFinished releases a machine only at 0.
    struct Busy
    {
        explicit Busy(Fsm& f) : fsm(f) { ++fsm.m_busy; }
        ~Busy() { --fsm.m_busy; }
        Fsm& fsm;
    };

    State* Find(std::type_index type) const
    {
        for (const auto& s : m_states)
            if (std::type_index(typeid(*s)) == type) return s.get();
        return nullptr;
    }

    void Shutdown() override
    {
        if (m_destroyed) return;
        MarkGone(); // first, so a state that asks for a change while leaving is refused
        Busy busy(*this);
        if (m_current)
        {
            m_current->OnLeave(*this, true);
            m_current = nullptr;
        }
        // Runs for states that were never entered too, and before ClearData, so OnDestroy can
        // still read the named data.
        for (auto& s : m_states)
            s->OnDestroy(*this);
        ClearData();
        m_currentStateTime = 0;
    }

    // Kept apart from Shutdown because a state's callback may still be on the stack at that point.
    void ReleaseStates() override
    {
        for (auto& s : m_states)
            ReferencePool::Release(std::move(s));
        m_states.clear();
    }

    bool OwnerIsGone() const override
    {
        if constexpr (std::is_base_of_v<engine::Object, T>)
        {
            return !m_ownerLife.Alive();
        }
        // Other owner types carry no life token, so their machines must be destroyed before the
        // owner goes.
        return false;
    }

    T* m_owner;
    engine::LifeToken m_ownerLife;
    std::vector<std::unique_ptr<State>> m_states;
    State* m_current = nullptr;
};

} // namespace framework
