// Base of the procedures: the states of the state machine that runs the application's life.
#pragma once

#include "framework/fsm/Fsm.h"

namespace framework
{

class ProcedureManager;

// The machine a procedure runs in; its named data carries values between procedures ("NextSceneId").
using ProcedureOwner = Fsm<ProcedureManager>;

class ProcedureBase : public FsmState<ProcedureManager>
{
protected:
    void OnInit(ProcedureOwner& procedureOwner) override { FsmState::OnInit(procedureOwner); }
    void OnEnter(ProcedureOwner& procedureOwner) override { FsmState::OnEnter(procedureOwner); }
    void OnUpdate(ProcedureOwner& procedureOwner, float elapsedSeconds, float realElapsedSeconds) override
    {
        FsmState::OnUpdate(procedureOwner, elapsedSeconds, realElapsedSeconds);
    }
    void OnLeave(ProcedureOwner& procedureOwner, bool isShutdown) override
    {
        FsmState::OnLeave(procedureOwner, isShutdown);
    }
    void OnDestroy(ProcedureOwner& procedureOwner) override { FsmState::OnDestroy(procedureOwner); }
};

} // namespace framework
