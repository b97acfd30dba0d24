// No state yet: only a request to wait leads on.
#include "framework/fsm/Fsm.h"
#include "game/world/agents/overseer/Overseer.h"
#include "game/world/agents/overseer/OverseerStates.h"

namespace Quindle
{

void OverseerNone::OnUpdate(OverseerFsm& fsm, float, float)
{
    if (Overseer* o = fsm.Owner())
        o->OnFsmUpdateChangeAction(OverseerState::OverseerWait, [&] { ChangeState<OverseerWait>(fsm); });
}

} // namespace Quindle
