// The overseer's six states (one file each): none, waiting on the platform, walking a leg, judging a belt,
// walking back, and a shout state the machine keeps though no request leads to it.
#pragma once

#include "framework/fsm/FsmState.h"

namespace Quindle
{

class Overseer;
using OverseerFsm = framework::Fsm<Overseer>;

class OverseerNone : public framework::FsmState<Overseer>
{
protected:
    void OnUpdate(OverseerFsm& fsm, float elapsed, float realElapsed) override;
};

class OverseerWait : public framework::FsmState<Overseer>
{
protected:
    void OnUpdate(OverseerFsm& fsm, float elapsed, float realElapsed) override;
};

class OverseerMove : public framework::FsmState<Overseer>
{
public:
    bool waitForChangeState = true;

protected:
    void OnEnter(OverseerFsm& fsm) override;
    void OnUpdate(OverseerFsm& fsm, float elapsed, float realElapsed) override;
};

class OverseerJudge : public framework::FsmState<Overseer>
{
protected:
    void OnEnter(OverseerFsm& fsm) override;
    void OnUpdate(OverseerFsm& fsm, float elapsed, float realElapsed) override;
};

class OverseerBack : public framework::FsmState<Overseer>
{
public:
    bool waitForChangeState = true;

protected:
    void OnEnter(OverseerFsm& fsm) override;
    void OnUpdate(OverseerFsm& fsm, float elapsed, float realElapsed) override;
};

class OverseerShout : public framework::FsmState<Overseer>
{
protected:
    void OnUpdate(OverseerFsm& fsm, float elapsed, float realElapsed) override;
};

} // namespace Quindle
