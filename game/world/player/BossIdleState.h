// The character stands: a vehicle's idle pose; leaves for running or riding when asked.
#pragma once

#include "framework/fsm/FsmState.h"

namespace Quindle
{

class Boss;

class BossIdleState : public framework::FsmState<Boss>
{
protected:
    void OnEnter(framework::Fsm<Boss>& fsm) override;
    void OnUpdate(framework::Fsm<Boss>& fsm, float elapsed, float realElapsed) override;
};

} // namespace Quindle
