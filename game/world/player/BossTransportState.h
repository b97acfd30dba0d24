// The character rides a vehicle; back to idle when asked.
#pragma once

#include "framework/fsm/FsmState.h"

namespace Quindle
{

class Boss;

class BossTransportState : public framework::FsmState<Boss>
{
protected:
    void OnUpdate(framework::Fsm<Boss>& fsm, float elapsed, float realElapsed) override;
};

} // namespace Quindle
