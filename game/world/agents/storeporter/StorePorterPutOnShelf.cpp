// Putting the load on the shelf, one item per 100 ms, until the shelf is full or the hands are empty.
#include "framework/fsm/Fsm.h"
#include "game/world/agents/storeporter/StorePorter.h"
#include "game/world/agents/storeporter/StorePorterStates.h"
#include "game/world/stores/StoreShelf.h"

namespace Quindle
{

void StorePorterPutOnShelf::OnEnter(StorePorterFsm& fsm)
{
    if (StorePorter* porter = fsm.Owner()) porter->SetIdle();
}

void StorePorterPutOnShelf::OnUpdate(StorePorterFsm& fsm, float, float)
{
    StorePorter* porter = fsm.Owner();
    if (!porter) return;
    StoreShelf* shelf = porter->targetShelf.Get();
    if (!shelf || shelf->IsFull() || porter->CarriedCount() == 0)
        porter->ChangeFsmState(StorePorterState::StorePorterWait);
    else
        shelf->PutOnByPorter(*porter);
    porter->OnFsmUpdateChangeAction(StorePorterState::StorePorterWait,
                                    [&] { ChangeState<StorePorterWait>(fsm); });
}

} // namespace Quindle
