// The shout state: kept in the machine, left for a walk.
#include "framework/fsm/Fsm.h"
#include "game/world/agents/overseer/Overseer.h"
#include "game/world/agents/overseer/OverseerStates.h"

namespace Quindle
{

void OverseerShout::OnUpdate(OverseerFsm& fsm, float, float)
{
    if (Overseer* o = fsm.Owner())
        o->OnFsmUpdateChangeAction(OverseerState::OverseerMove, [&] { ChangeState<OverseerMove>(fsm); });
}

} // namespace Quindle
