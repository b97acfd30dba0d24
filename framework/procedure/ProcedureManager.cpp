// The procedure machine built on the state-machine manager.
#include "framework/procedure/ProcedureManager.h"

#include "framework/fsm/FsmManager.h"

namespace framework
{

ProcedureManager::~ProcedureManager()
{
    Shutdown();
}

bool ProcedureManager::Initialize(FsmManager& fsmManager,
                                  std::vector<std::unique_ptr<ProcedureBase>> procedures)
{
    if (m_fsm)
    {
        engine::Log::Error("Procedure manager is already initialized.");
        for (auto& p : procedures)
            ReferencePool::Release(std::move(p));
        return false;
    }
    std::vector<std::unique_ptr<FsmState<ProcedureManager>>> states;
    for (auto& p : procedures)
        states.push_back(std::move(p));
    m_fsm = fsmManager.CreateFsm<ProcedureManager>({}, this, std::move(states));
    if (m_fsm) m_fsmManager = &fsmManager;
    return m_fsm != nullptr;
}

bool ProcedureManager::StartProcedure(std::type_index type)
{
    if (!m_fsm)
    {
        engine::Log::Error("You must initialize procedure first.");
        return false;
    }
    return m_fsm->Start(type);
}

ProcedureBase* ProcedureManager::CurrentProcedure() const
{
    return m_fsm ? static_cast<ProcedureBase*>(m_fsm->CurrentState()) : nullptr;
}

void ProcedureManager::Shutdown()
{
    if (m_fsm && m_fsmManager) m_fsmManager->DestroyFsm(m_fsm);
    m_fsm = nullptr;
    m_fsmManager = nullptr;
}

} // namespace framework
