// At the target: a sleeper is turned to, shouted at and slapped; then, or at once when nobody sleeps there,
// the claim is given back and the search starts again.
#include "framework/fsm/Fsm.h"
#include "game/world/agents/megaoverseer/MegaOverseer.h"
#include "game/world/agents/megaoverseer/MegaOverseerStates.h"

namespace Quindle
{

void MegaOverseerShout::OnEnter(MegaOverseerFsm& fsm)
{
    if (MegaOverseer* o = fsm.Owner())
    {
        o->PlayAnimaNormal("Idle");
        o->CheckSleepWorkerAndHit();
    }
}

void MegaOverseerShout::OnUpdate(MegaOverseerFsm& fsm, float, float)
{
    MegaOverseer* o = fsm.Owner();
    if (!o) return;
    o->OnFsmUpdateChangeAction(MegaOverseerState::MegaOverseerSearch,
                               [&]
                               {
                                   o->ReleaseTarget();
                                   ChangeState<MegaOverseerSearch>(fsm);
                               });
}

} // namespace Quindle
