// Waiting at the truck until it has taken everything.
#include "framework/fsm/Fsm.h"
#include "game/world/agents/aiporter/AIPorter.h"
#include "game/world/agents/aiporter/AIPorterStates.h"

namespace Quindle
{

// Checks the porter's load on each update, asks for AiSearchState once nothing is carried, and
// carries out a requested change to searching or to doing nothing.
void AiWaitSettlement::OnInit(AIPorterFsm& fsm)
{
    if (AIPorter* porter = fsm.Owner()) porter->PlayAnimaNormal("Idle");
}

void AiWaitSettlement::OnUpdate(AIPorterFsm& fsm, float, float)
{
    AIPorter* porter = fsm.Owner();
    if (!porter) return;
    if (porter->GetResourceItemsCount() == 0) porter->ChangeFsmState(AIPorterState::AiSearchState);
    // Polled after the request above; the || stops at the first change made, so one update does
    // not switch twice.
    porter->OnFsmUpdateChangeAction(AIPorterState::AiSearchState, [&] { ChangeState<AiSearchState>(fsm); }) ||
        porter->OnFsmUpdateChangeAction(AIPorterState::AiNoneState, [&] { ChangeState<AiNoneState>(fsm); });
}

} // namespace Quindle
