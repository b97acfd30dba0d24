// Walking to the storage of the waiter's goods; with no such storage it goes back to its post to wait.
#include "engine/core/Transform.h"
#include "framework/fsm/Fsm.h"
#include "game/world/agents/restaurantporter/RestaurantPorter.h"
#include "game/world/agents/restaurantporter/RestaurantPorterStates.h"
#include "game/world/agents/storeporter/StorePorter.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/stores/StoreGoods.h"

namespace Quindle
{

// Sends the waiter to a storage and watches the distance itself, with no arrival callback. Each
// update makes sure there is a target, walks towards it and requests loading once within reach;
// with no target it requests the waiting state.
void RestaurantPorterMoveToStorage::OnEnter(RestaurantPorterFsm& fsm)
{
    // Dropping the old target forces a fresh search on every entry.
    if (RestaurantPorter* waiter = fsm.Owner()) waiter->targetGoodsStorage.Reset();
}

void RestaurantPorterMoveToStorage::OnUpdate(RestaurantPorterFsm& fsm, float, float)
{
    RestaurantPorter* waiter = fsm.Owner();
    if (!waiter) return;
    // Searches only while there is no target, which also covers a storage that disappears during
    // the walk.
    if (!waiter->targetGoodsStorage) waiter->FindTargetGoodsStorage();
    if (GoodsStorage* storage = waiter->targetGoodsStorage.Get())
    {
        const engine::Vector3 at = StoreGoods::StoragePosition(*storage);
        waiter->SetNavMeshAgentMove(at);
        waiter->SetRunning();
        // The waiter stops short of the storage point, as soon as it is closer than StorageReach;
        // at exactly that distance it walks on.
        if (engine::Vector3::Distance(waiter->GetTransform().GetPosition(), at) < StorePorter::StorageReach)
        {
            waiter->StopNavMeshAgentMove();
            waiter->ChangeFsmState(RestaurantPorterState::RestaurantWaitStorage);
        }
    }
    else
    {
        waiter->StopNavMeshAgentMove();
        waiter->ChangeFsmState(RestaurantPorterState::RestaurantWaitOrderState);
    }
    // At most one of the two changes is made per update.
    waiter->OnFsmUpdateChangeAction(RestaurantPorterState::RestaurantWaitStorage,
                                    [&] { ChangeState<RestaurantPorterWaitStorage>(fsm); }) ||
        waiter->OnFsmUpdateChangeAction(RestaurantPorterState::RestaurantWaitOrderState,
                                        [&] { ChangeState<RestaurantPorterWaitOrderState>(fsm); });
}

} // namespace Quindle
