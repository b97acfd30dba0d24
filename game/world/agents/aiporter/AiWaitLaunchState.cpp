// Standing on its platform until hired: no walking, no contacts.
#include "framework/fsm/Fsm.h"
#include "game/world/agents/aiporter/AIPorter.h"
#include "game/world/agents/aiporter/AIPorterStates.h"

namespace Quindle
{

// Switches the porter's agent and collider off on entry and on again when leaving, so the two
// calls must stay paired. In between, each update polls for a requested change to AiSearchState.
void AiWaitLaunchState::OnEnter(AIPorterFsm& fsm)
{
    AIPorter* porter = fsm.Owner();
    if (!porter) return;
    porter->SetAgentAndColliderEnabled(false);
    porter->PlayAnimaUpBody(false, "None", true);
}

void AiWaitLaunchState::OnUpdate(AIPorterFsm& fsm, float, float)
{
    if (AIPorter* porter = fsm.Owner())
        porter->OnFsmUpdateChangeAction(AIPorterState::AiSearchState,
                                        [&] { ChangeState<AiSearchState>(fsm); });
}

// Restored on leaving, whichever state follows, because the search needs a working agent to walk.
void AiWaitLaunchState::OnLeave(AIPorterFsm& fsm, bool)
{
    if (AIPorter* porter = fsm.Owner()) porter->SetAgentAndColliderEnabled(true);
}

} // namespace Quindle
