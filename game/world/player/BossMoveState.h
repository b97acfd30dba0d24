// The character runs; back to idle when asked.
#pragma once

#include "framework/fsm/FsmState.h"

namespace Quindle
{

class Boss;

class BossMoveState : public framework::FsmState<Boss>
{
protected:
    void OnEnter(framework::Fsm<Boss>& fsm) override;
    void OnUpdate(framework::Fsm<Boss>& fsm, float elapsed, float realElapsed) override;
};

} // namespace Quindle
