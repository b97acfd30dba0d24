// The character slaps a worker awake: back to idle after 1.2 s.
#pragma once

#include "framework/fsm/FsmState.h"

namespace Quindle
{

class Boss;

class BossHitWorkerState : public framework::FsmState<Boss>
{
public:
    static constexpr float Seconds = 1.2f;

protected:
    void OnUpdate(framework::Fsm<Boss>& fsm, float elapsed, float realElapsed) override;
};

} // namespace Quindle
