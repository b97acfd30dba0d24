// The AI porter's six states (one file each): searching for goods, walking to a storage, walking to the
// truck, waiting to be unloaded, doing nothing, waiting to be hired.
#pragma once

#include "engine/time/TimerService.h"
#include "framework/fsm/FsmState.h"

namespace Quindle
{

// Declares the steps of the porter's round, which runs from search to storage, to the delivery
// point, to the wait there. A step is left when its own update takes a request made through
// ChangeFsmState, so requests can come from the porter as well as from the states. InitFsm makes a
// separate set for each porter, so fields kept in a state belong to one porter.
class AIPorter;
using AIPorterFsm = framework::Fsm<AIPorter>;

class AiSearchState : public framework::FsmState<AIPorter>
{
public:
    float actionTime = 0;
    float interWaitTime = 1;

protected:
    void OnEnter(AIPorterFsm& fsm) override;
    void OnUpdate(AIPorterFsm& fsm, float elapsed, float realElapsed) override;
    void OnLeave(AIPorterFsm& fsm, bool isShutdown) override;

private:
    void Search(AIPorter& porter);
    engine::TimerHandle timer;
};

class AiMoveToResoure : public framework::FsmState<AIPorter>
{
protected:
    void OnEnter(AIPorterFsm& fsm) override;
    void OnUpdate(AIPorterFsm& fsm, float elapsed, float realElapsed) override;
};

class AiMoveToSettlement : public framework::FsmState<AIPorter>
{
protected:
    void OnEnter(AIPorterFsm& fsm) override;
    void OnUpdate(AIPorterFsm& fsm, float elapsed, float realElapsed) override;
};

class AiWaitSettlement : public framework::FsmState<AIPorter>
{
protected:
    void OnInit(AIPorterFsm& fsm) override;
    void OnUpdate(AIPorterFsm& fsm, float elapsed, float realElapsed) override;
};

// Overrides only the update, so entering it leaves the path and clip as the previous state set
// them.
class AiNoneState : public framework::FsmState<AIPorter>
{
protected:
    void OnUpdate(AIPorterFsm& fsm, float elapsed, float realElapsed) override;
};

class AiWaitLaunchState : public framework::FsmState<AIPorter>
{
protected:
    void OnEnter(AIPorterFsm& fsm) override;
    void OnUpdate(AIPorterFsm& fsm, float elapsed, float realElapsed) override;
    void OnLeave(AIPorterFsm& fsm, bool isShutdown) override;
};

} // namespace Quindle
