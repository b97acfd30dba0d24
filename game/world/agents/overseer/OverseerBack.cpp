// Walking back to the platform once the time is up and the circuit is over.
#include "framework/fsm/Fsm.h"
#include "game/world/agents/overseer/Overseer.h"
#include "game/world/agents/overseer/OverseerStates.h"

namespace Quindle
{

void OverseerBack::OnEnter(OverseerFsm& fsm)
{
    if (Overseer* o = fsm.Owner()) o->PlayAnimaNormal("Run");
}

void OverseerBack::OnUpdate(OverseerFsm& fsm, float, float)
{
    Overseer* o = fsm.Owner();
    if (!o) return;
    if (o->Arrived())
    {
        o->BackArriveStop();
        o->ChangeFsmState(OverseerState::OverseerWait);
        Overseer::SetOverSeerGoOnPatrolNum(-1);
    }
    o->OnFsmUpdateChangeAction(OverseerState::OverseerWait, [&] { ChangeState<OverseerWait>(fsm); });
    o->OnFsmUpdateChangeAction(OverseerState::OverseerNone, [&] { ChangeState<OverseerNone>(fsm); });
}

} // namespace Quindle
