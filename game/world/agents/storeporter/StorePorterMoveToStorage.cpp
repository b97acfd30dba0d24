// Walking to the storage of the porter's goods; a porter whose goods no storage keeps any more goes back to
// its post instead of running on the spot.
#include "engine/core/Transform.h"
#include "framework/fsm/Fsm.h"
#include "game/world/agents/storeporter/StorePorter.h"
#include "game/world/agents/storeporter/StorePorterStates.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/stores/StoreGoods.h"

namespace Quindle
{

// Sends the porter running to a goods storage and picks the next state by what it finds. Entering
// drops the storage chosen earlier, so the first update searches anew. Each update steers to the
// storage's position again; within StorageReach the porter stops and asks for the loading state,
// and with no storage found it stops and asks for the waiting state.
void StorePorterMoveToStorage::OnEnter(StorePorterFsm& fsm)
{
    if (StorePorter* porter = fsm.Owner()) porter->targetGoodsStorage.Reset();
}

void StorePorterMoveToStorage::OnUpdate(StorePorterFsm& fsm, float, float)
{
    StorePorter* porter = fsm.Owner();
    if (!porter) return;
    porter->SetRunning();
    if (!porter->targetGoodsStorage) porter->FindTargetGoodsStorage();
    if (GoodsStorage* storage = porter->targetGoodsStorage.Get())
    {
        const engine::Vector3 at = StoreGoods::StoragePosition(*storage);
        porter->SetNavMeshAgentMove(at);
        if (engine::Vector3::Distance(porter->GetTransform().GetPosition(), at) < StorePorter::StorageReach)
        {
            porter->StopNavMeshAgentMove();
            porter->ChangeFsmState(StorePorterState::StorePorterWaitStorage);
        }
    }
    else
    {
        porter->StopNavMeshAgentMove();
        porter->ChangeFsmState(StorePorterState::StorePorterWait);
    }
    // The second check runs only if the first returns false, so one update does not try both state
    // changes.
    porter->OnFsmUpdateChangeAction(StorePorterState::StorePorterWaitStorage,
                                    [&] { ChangeState<StorePorterWaitStorage>(fsm); }) ||
        porter->OnFsmUpdateChangeAction(StorePorterState::StorePorterWait,
                                        [&] { ChangeState<StorePorterWait>(fsm); });
}

} // namespace Quindle
