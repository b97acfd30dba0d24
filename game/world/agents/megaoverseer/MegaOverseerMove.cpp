// Walking to the target worker (or home when there is none); near its end it shouts.
#include "framework/fsm/Fsm.h"
#include "game/world/agents/megaoverseer/MegaOverseer.h"
#include "game/world/agents/megaoverseer/MegaOverseerStates.h"
#include "game/world/lines/Worker.h"

namespace Quindle
{

void MegaOverseerMove::OnEnter(MegaOverseerFsm& fsm)
{
    MegaOverseer* o = fsm.Owner();
    if (!o) return;
    o->PlayAnimaNormal("Run");
    const Worker* target = o->SleepWorkerFind.Get();
    o->SetNavMeshAgentMove(target ? MegaOverseer::GetWorkerShoutPoint(*target) : o->OverseerInitPos);
}

void MegaOverseerMove::OnUpdate(MegaOverseerFsm& fsm, float, float)
{
    MegaOverseer* o = fsm.Owner();
    if (!o) return;
    if (o->Arrived())
    {
        o->StopWalking();
        o->ChangeFsmState(MegaOverseerState::MegaOverseerShout);
    }
    o->OnFsmUpdateChangeAction(MegaOverseerState::MegaOverseerShout,
                               [&] { ChangeState<MegaOverseerShout>(fsm); });
}

} // namespace Quindle
