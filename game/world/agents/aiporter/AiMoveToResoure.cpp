// Walking to the claimed storage, which loads the porter when it stands in it.
#include "engine/core/Transform.h"
#include "framework/fsm/Fsm.h"
#include "game/world/agents/aiporter/AIPorter.h"
#include "game/world/agents/aiporter/AIPorterStates.h"
#include "game/world/lines/GoodsStorage.h"

namespace Quindle
{

// Sends the porter to its claimed storage and passes it on to delivery once it is near the end of
// its path. Nothing here checks that it was loaded: AiMoveToSettlement asks for a new search when
// the stack is empty.
void AiMoveToResoure::OnEnter(AIPorterFsm& fsm)
{
    AIPorter* porter = fsm.Owner();
    if (!porter) return;
    porter->PlayAnimaNormal("Run");
    if (GoodsStorage* storage = porter->goodsStorageFind.Get())
        porter->SetNavMeshAgentMove(storage->GetTransform().GetPosition());
}

void AiMoveToResoure::OnUpdate(AIPorterFsm& fsm, float, float)
{
    AIPorter* porter = fsm.Owner();
    if (!porter) return;
    if (porter->NearPathEnd(AIPorter::ArriveDistance))
        porter->ChangeFsmState(AIPorterState::AiMoveToSettlement);
    // The request made just above can be taken in this same update; the || lets one change at most
    // go through.
    porter->OnFsmUpdateChangeAction(AIPorterState::AiMoveToSettlement,
                                    [&] { ChangeState<AiMoveToSettlement>(fsm); }) ||
        porter->OnFsmUpdateChangeAction(AIPorterState::AiNoneState, [&] { ChangeState<AiNoneState>(fsm); });
}

} // namespace Quindle
