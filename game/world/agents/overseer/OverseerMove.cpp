// Walking a leg of the patrol; at its end the overseer judges the point it reached.
#include "framework/fsm/Fsm.h"
#include "game/world/agents/overseer/Overseer.h"
#include "game/world/agents/overseer/OverseerStates.h"

namespace Quindle
{

void OverseerMove::OnEnter(OverseerFsm& fsm)
{
    if (Overseer* o = fsm.Owner()) o->PlayAnimaNormal("Run");
}

void OverseerMove::OnUpdate(OverseerFsm& fsm, float, float)
{
    Overseer* o = fsm.Owner();
    if (!o) return;
    if (o->Arrived()) o->ChangeFsmState(OverseerState::OverseerJudge);
    o->OnFsmUpdateChangeAction(OverseerState::OverseerJudge, [&] { ChangeState<OverseerJudge>(fsm); });
    o->OnFsmUpdateChangeAction(OverseerState::OverseerNone, [&] { ChangeState<OverseerNone>(fsm); });
}

} // namespace Quindle
