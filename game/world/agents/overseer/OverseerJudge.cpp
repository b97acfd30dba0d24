// At a patrol point: a shout point of a belt with a sleeper is judged (turn, shout, slap, walk on after 2 s);
// any other point sends the overseer on at once.
#include "framework/fsm/Fsm.h"
#include "game/world/agents/overseer/Overseer.h"
#include "game/world/agents/overseer/OverseerStates.h"

namespace Quindle
{

void OverseerJudge::OnEnter(OverseerFsm& fsm)
{
    Overseer* o = fsm.Owner();
    if (o && !o->CheckSleepWorkerAndHit()) o->CheckNavNext(false);
}

void OverseerJudge::OnUpdate(OverseerFsm& fsm, float, float)
{
    Overseer* o = fsm.Owner();
    if (!o) return;
    o->OnFsmUpdateChangeAction(OverseerState::OverseerWait, [&] { ChangeState<OverseerWait>(fsm); });
    o->OnFsmUpdateChangeAction(OverseerState::OverseerMove, [&] { ChangeState<OverseerMove>(fsm); });
    o->OnFsmUpdateChangeAction(OverseerState::OverseerBack, [&] { ChangeState<OverseerBack>(fsm); });
    o->OnFsmUpdateChangeAction(OverseerState::OverseerNone, [&] { ChangeState<OverseerNone>(fsm); });
}

} // namespace Quindle
