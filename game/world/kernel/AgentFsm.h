// The state machine of a walking character and its requests: asking for a state stores true under the state's
// name in the machine's data; the current state's update takes, in its own order, the requests it honours and
// changes state. A request for the state asked for last is dropped; other requests wait until a state that
// honours them runs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "framework/fsm/Fsm.h"
#include "framework/fsm/FsmManager.h"

namespace Quindle
{

template <typename Owner, typename State> class AgentFsm
{
public:
    using NameOf = const char* (*)(State);

    // `dropPrevious`: a new request also withdraws the one asked for before it (the store characters);
    // otherwise earlier requests stay until taken (the porters, like the player's character).
    AgentFsm(NameOf name, bool dropPrevious) : m_name(name), m_dropPrevious(dropPrevious) {}

    template <typename... States>
    bool Create(std::string name, Owner* owner, std::unique_ptr<States>... states)
    {
        if (!m_manager) m_manager = std::make_unique<framework::FsmManager>();
        Destroy();
        m_fsm = m_manager->CreateFsm<Owner>(std::move(name), owner, std::move(states)...);
        return m_fsm != nullptr;
    }
    // Ends the machine (its current state leaves); the last request is kept, as a pooled character's is.
    void Destroy()
    {
        if (m_fsm && m_manager) m_manager->DestroyFsm(m_fsm);
        m_fsm = nullptr;
    }
    bool Exists() const { return m_fsm != nullptr; }
    bool IsRunning() const { return m_fsm && m_fsm->IsRunning(); }
    framework::Fsm<Owner>* Machine() const { return m_fsm; }

    template <typename TState> bool Start() { return m_fsm && m_fsm->template Start<TState>(); }

    State Last() const { return m_last; }
    void SetLast(State s) { m_last = s; }

    void Request(State s)
    {
        if (s == m_last) return;
        if (m_fsm && m_dropPrevious) m_fsm->RemoveData(m_name(m_last));
        m_last = s;
        if (m_fsm) m_fsm->SetData(m_name(s), framework::VarBool(true));
    }
    // When the request for `s` waits, takes it and runs `action` (which changes the state).
    bool Take(State s, const std::function<void()>& action)
    {
        if (!m_fsm) return false;
        const char* name = m_name(s);
        auto* value = m_fsm->template GetData<framework::VarBool>(name);
        if (!value || !value->Value) return false;
        m_fsm->RemoveData(name);
        action();
        return true;
    }
    bool Pending(State s) const
    {
        if (!m_fsm) return false;
        auto* value = m_fsm->template GetData<framework::VarBool>(m_name(s));
        return value && value->Value;
    }

    void Update(float elapsed, float realElapsed)
    {
        if (m_manager) m_manager->Update(elapsed, realElapsed);
    }
    std::string CurrentStateName() const { return m_fsm ? m_fsm->CurrentStateName() : std::string(); }

private:
    std::unique_ptr<framework::FsmManager> m_manager;
    framework::Fsm<Owner>* m_fsm = nullptr;
    State m_last{};
    NameOf m_name;
    bool m_dropPrevious;
};

} // namespace Quindle
