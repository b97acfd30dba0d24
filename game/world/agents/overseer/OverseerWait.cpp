// Waiting on the platform until a launch sends the overseer out.
#include "framework/fsm/Fsm.h"
#include "game/world/agents/overseer/Overseer.h"
#include "game/world/agents/overseer/OverseerStates.h"

namespace Quindle
{

void OverseerWait::OnUpdate(OverseerFsm& fsm, float, float)
{
    Overseer* o = fsm.Owner();
    if (!o) return;
    o->OnFsmUpdateChangeAction(OverseerState::OverseerMove, [&] { ChangeState<OverseerMove>(fsm); });
    o->OnFsmUpdateChangeAction(OverseerState::OverseerJudge, [&] { ChangeState<OverseerJudge>(fsm); });
    o->OnFsmUpdateChangeAction(OverseerState::OverseerNone, [&] { ChangeState<OverseerNone>(fsm); });
}

} // namespace Quindle
