// The procedure machine: the registered procedures, the entrance procedure and the current one.
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "framework/procedure/ProcedureBase.h"

namespace framework
{

class FsmManager;

class ProcedureManager
{
public:
    ProcedureManager() = default;
    ~ProcedureManager();
    ProcedureManager(const ProcedureManager&) = delete;
    ProcedureManager& operator=(const ProcedureManager&) = delete;

    // Builds the machine with these procedures (each one's init runs now). False, with an error, when
    // it exists already or the procedures are not valid (see FsmManager::CreateFsm).
    bool Initialize(FsmManager& fsmManager, std::vector<std::unique_ptr<ProcedureBase>> procedures);
    template <typename... Procedures>
    bool Initialize(FsmManager& fsmManager, std::unique_ptr<Procedures>... procedures)
    {
        std::vector<std::unique_ptr<ProcedureBase>> list;
        (list.push_back(std::move(procedures)), ...);
        return Initialize(fsmManager, std::move(list));
    }
    bool IsInitialized() const { return m_fsm != nullptr; }

    // Enters the entrance procedure.
    template <typename T> bool StartProcedure() { return StartProcedure(typeid(T)); }
    bool StartProcedure(std::type_index type);

    template <typename T> bool HasProcedure() const { return m_fsm && m_fsm->HasState<T>(); }
    template <typename T> T* GetProcedure() const { return m_fsm ? m_fsm->GetState<T>() : nullptr; }
    ProcedureBase* CurrentProcedure() const;
    // Seconds of game time since the current procedure was entered.
    float CurrentProcedureTime() const { return m_fsm ? m_fsm->CurrentStateTime() : 0.0f; }
    ProcedureOwner* ProcedureFsm() const { return m_fsm; }

    // Destroys the machine (the current procedure leaves with isShutdown).
    void Shutdown();

private:
    FsmManager* m_fsmManager = nullptr;
    ProcedureOwner* m_fsm = nullptr;
};

} // namespace framework
