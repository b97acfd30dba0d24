// Creates, finds, updates and destroys the named state machines of every owner.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/fsm/Fsm.h"

namespace framework
{

class FsmManager
{
public:
    FsmManager() = default;
    ~FsmManager();
    FsmManager(const FsmManager&) = delete;
    FsmManager& operator=(const FsmManager&) = delete;

    // Creates a machine named `name` (may be empty) for `owner`, with one state of each type, each
    // initialised in the order given. Null, with an error, when the owner is missing, there is no state,
    // a state type repeats or the owner type already has a machine of that name; the states then go
    // back to the reference pool.
    template <typename T>
    Fsm<T>* CreateFsm(std::string name, T* owner, std::vector<std::unique_ptr<FsmState<T>>> states)
    {
        std::string problem;
        if (!owner)
            problem = "owner is invalid";
        else if (states.empty())
            problem = "states is invalid";
        else if (Find(typeid(T), name))
            problem = "already exist";
        else
        {
            for (std::size_t i = 0; i < states.size() && problem.empty(); ++i)
            {
                if (!states[i])
                    problem = "a state is invalid";
                else
                    for (std::size_t j = 0; j < i; ++j)
                        if (states[j] && typeid(*states[j]) == typeid(*states[i]))
                            problem = "state '" + TypeName(typeid(*states[i])) + "' is already exist";
            }
        }
        if (!problem.empty())
        {
            engine::Log::Error("Can not create fsm '" + FullName(typeid(T), name) + "': " + problem + ".");
            for (auto& s : states)
                ReferencePool::Release(std::move(s));
            return nullptr;
        }
        auto fsm = std::make_unique<Fsm<T>>(name, owner, std::move(states));
        Fsm<T>* raw = fsm.get();
        m_byName[{std::type_index(typeid(T)), name}] = raw;
        m_fsms.push_back(std::move(fsm));
        raw->InitStates();
        return raw;
    }

    template <typename T, typename... States>
    Fsm<T>* CreateFsm(std::string name, T* owner, std::unique_ptr<States>... states)
    {
        std::vector<std::unique_ptr<FsmState<T>>> list;
        (list.push_back(std::move(states)), ...);
        return CreateFsm<T>(std::move(name), owner, std::move(list));
    }

    template <typename T> bool HasFsm(const std::string& name = {}) const
    {
        return Find(typeid(T), name) != nullptr;
    }
    template <typename T> Fsm<T>* GetFsm(const std::string& name = {}) const
    {
        return static_cast<Fsm<T>*>(Find(typeid(T), name));
    }
    FsmBase* GetFsm(std::type_index ownerType, const std::string& name = {}) const
    {
        return Find(ownerType, name);
    }
    std::vector<FsmBase*> GetAllFsms() const;
    int Count() const { return static_cast<int>(m_byName.size()); }

    // Leaves the current state (with isShutdown), destroys the states and forgets the machine. Safe from
    // inside the machine's own callbacks: the objects are freed once no callback of theirs is running.
    template <typename T> bool DestroyFsm(const std::string& name = {})
    {
        return DestroyFsm(Find(typeid(T), name));
    }
    bool DestroyFsm(FsmBase* fsm);

    // Updates every running machine, in creation order. A machine whose engine-object owner has been
    // destroyed is destroyed instead of updated, so no state runs for an owner that is gone.
    void Update(float elapsedSeconds, float realElapsedSeconds);
    void Shutdown();

private:
    using Key = std::pair<std::type_index, std::string>;

    static std::string FullName(std::type_index type, const std::string& name);
    FsmBase* Find(std::type_index type, const std::string& name) const;
    void FreeFinished();

    std::vector<std::unique_ptr<FsmBase>> m_fsms;
    std::map<Key, FsmBase*> m_byName;
    // Destroyed machines waiting until no callback of theirs runs any more.
    std::vector<std::unique_ptr<FsmBase>> m_destroyed;
    int m_updating = 0;
};

} // namespace framework
