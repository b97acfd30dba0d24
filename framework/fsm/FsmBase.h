// What every state machine has regardless of its owner type: name, running state and named data.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "framework/core/Variable.h"

namespace framework
{

class FsmManager;

// An engine object only for its liveness: an engine::Ref<Fsm<T>> kept by an owner reads as empty from
// the moment the machine is destroyed, so "missing or destroyed" is one safe test.
class FsmBase : public engine::Object
{
public:
    virtual ~FsmBase() = default;
    FsmBase(const FsmBase&) = delete;
    FsmBase& operator=(const FsmBase&) = delete;

    const std::string& Name() const { return m_name; }
    // The owner type's name and the machine's name, "Owner.Name" (just the type for an unnamed machine).
    std::string FullName() const;
    virtual std::type_index OwnerType() const = 0;
    virtual const char* OwnerTypeName() const = 0;
    virtual int FsmStateCount() const = 0;
    virtual bool IsRunning() const = 0;
    bool IsDestroyed() const { return m_destroyed; }
    virtual std::string CurrentStateName() const = 0;
    float CurrentStateTime() const { return m_currentStateTime; }

    // Named data of the machine. Names are never empty; an empty one is refused with an error.
    bool HasData(const std::string& name) const;
    Variable* GetData(const std::string& name) const;
    // The value under `name` when it holds a TVar (VarInt, VarString, ...), else null.
    template <typename TVar> TVar* GetData(const std::string& name) const
    {
        return dynamic_cast<TVar*>(GetData(name));
    }
    void SetData(const std::string& name, std::unique_ptr<Variable> data);
    template <typename TVar> void SetData(const std::string& name, TVar data)
    {
        SetData(name, std::unique_ptr<Variable>(std::make_unique<TVar>(std::move(data))));
    }
    bool RemoveData(const std::string& name);
    std::vector<std::string> GetAllDataNames() const;

    virtual void Update(float elapsedSeconds, float realElapsedSeconds) = 0;

protected:
    explicit FsmBase(std::string name) : m_name(std::move(name)) {}

    void ClearData() { m_data.clear(); }
    void MarkGone()
    {
        m_destroyed = true;
        MarkDead();
    }

    float m_currentStateTime = 0;
    bool m_destroyed = false;
    // State callbacks running on this machine's states; deleting it meanwhile waits (see FsmManager).
    int m_busy = 0;

private:
    friend class FsmManager;
    // Leaves the current state, destroys every state and hands the state objects back.
    virtual void Shutdown() = 0;
    virtual void ReleaseStates() = 0;
    // True when the owner was an engine object that has been destroyed since.
    virtual bool OwnerIsGone() const = 0;

    std::string m_name;
    std::map<std::string, std::unique_ptr<Variable>> m_data;
};

} // namespace framework
