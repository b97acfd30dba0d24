// Loading dishes at the storage, one a frame; off to the table once it carries more than the diner needs or
// its hands are full.
#include "framework/fsm/Fsm.h"
#include "game/world/agents/restaurantporter/RestaurantPorter.h"
#include "game/world/agents/restaurantporter/RestaurantPorterStates.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/player/CarryItemHelper.h"
#include "game/world/stores/StoreGoods.h"

namespace Quindle
{

// Stands idle and fills the porter's hands while a customer is waiting. Each update asks anew for
// the customer, so the need compared is that of whoever is next now; with nobody next the porter
// returns to its post. A request filed in an update is taken at its end.
void RestaurantPorterWaitStorage::OnEnter(RestaurantPorterFsm& fsm)
{
    if (RestaurantPorter* waiter = fsm.Owner()) waiter->SetIdle();
}

void RestaurantPorterWaitStorage::OnUpdate(RestaurantPorterFsm& fsm, float, float)
{
    RestaurantPorter* waiter = fsm.Owner();
    if (!waiter) return;
    RestaurantCustomer* next = waiter->FindNextCustomer();
    if (!next)
        waiter->ChangeFsmState(RestaurantPorterState::RestaurantWaitOrderState);
    else
    {
        GoodsStorage* storage = waiter->targetGoodsStorage.Get();
        const bool handed = storage && StoreGoods::DeliverToStore(*storage, *waiter, waiter->GoodsList);
        const CarryItemHelper* carry = waiter->Carry();
        // Leaving is weighed just in an update that handed nothing over, so loading goes on while
        // the storage still gives. With a need of 2, a porter holding 3 then goes to the table;
        // holding 2 it stays, unless its hands are full.
        if (!handed && (waiter->Need(next) < waiter->CarriedCount() || (carry && carry->full())))
            waiter->ChangeFsmState(RestaurantPorterState::RestaurantMoveToTable);
    }
    waiter->OnFsmUpdateChangeAction(RestaurantPorterState::RestaurantWaitOrderState,
                                    [&] { ChangeState<RestaurantPorterWaitOrderState>(fsm); }) ||
        waiter->OnFsmUpdateChangeAction(RestaurantPorterState::RestaurantMoveToTable,
                                        [&] { ChangeState<RestaurantPorterMoveToTable>(fsm); });
}

} // namespace Quindle
