// Doing nothing until asked to search.
#include "framework/fsm/Fsm.h"
#include "game/world/agents/aiporter/AIPorter.h"
#include "game/world/agents/aiporter/AIPorterStates.h"

namespace Quindle
{

// Polls on each update for a requested change to AiSearchState, the one state it can leave for;
// without an owner the update does nothing.
void AiNoneState::OnUpdate(AIPorterFsm& fsm, float, float)
{
    if (AIPorter* porter = fsm.Owner())
        porter->OnFsmUpdateChangeAction(AIPorterState::AiSearchState,
                                        [&] { ChangeState<AiSearchState>(fsm); });
}

} // namespace Quindle
