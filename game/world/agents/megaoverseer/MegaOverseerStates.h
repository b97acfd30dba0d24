// The mega overseer's three states (one file each): searching for a sleeper, walking to its target, and
// shouting at it.
#pragma once

#include <vector>

#include "engine/time/TimerService.h"
#include "framework/fsm/FsmState.h"

namespace Quindle
{

class ConveyorBelt;
class MegaOverseer;
using MegaOverseerFsm = framework::Fsm<MegaOverseer>;

class MegaOverseerSearch : public framework::FsmState<MegaOverseer>
{
public:
    // The belts with workers that the last search went through.
    std::vector<ConveyorBelt*> UseBelts;

    void StartSeaching(MegaOverseerFsm& fsm);
    void Clear() override;

protected:
    void OnEnter(MegaOverseerFsm& fsm) override;
    void OnUpdate(MegaOverseerFsm& fsm, float elapsed, float realElapsed) override;
    void OnLeave(MegaOverseerFsm& fsm, bool isShutdown) override;
    void OnDestroy(MegaOverseerFsm& fsm) override;

private:
    void CancelTimers();

    engine::TimerHandle timer, timerReSeaching;
};

class MegaOverseerMove : public framework::FsmState<MegaOverseer>
{
protected:
    void OnEnter(MegaOverseerFsm& fsm) override;
    void OnUpdate(MegaOverseerFsm& fsm, float elapsed, float realElapsed) override;
};

class MegaOverseerShout : public framework::FsmState<MegaOverseer>
{
protected:
    void OnEnter(MegaOverseerFsm& fsm) override;
    void OnUpdate(MegaOverseerFsm& fsm, float elapsed, float realElapsed) override;
};

} // namespace Quindle
