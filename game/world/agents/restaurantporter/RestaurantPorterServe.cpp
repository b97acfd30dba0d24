// Handing the dishes over at the seat, one per 100 ms, while the diner waits and still needs the waiter's
// goods.
#include "framework/fsm/Fsm.h"
#include "game/world/agents/restaurantcustomer/RestaurantCustomer.h"
#include "game/world/agents/restaurantporter/RestaurantPorter.h"
#include "game/world/agents/restaurantporter/RestaurantPorterStates.h"
#include "game/world/kernel/ResourceItem.h"

namespace Quindle
{

// Stands the waiter still and hands over its load, at most one dish per update. An empty load ends
// in waiting; a diner that is gone or needs nothing more sends the waiter on to the next table.
void RestaurantPorterServe::OnEnter(RestaurantPorterFsm& fsm)
{
    if (RestaurantPorter* waiter = fsm.Owner()) waiter->SetIdle();
}

void RestaurantPorterServe::OnUpdate(RestaurantPorterFsm& fsm, float, float)
{
    RestaurantPorter* waiter = fsm.Owner();
    if (!waiter) return;
    RestaurantCustomer* diner = waiter->servingCustomer.Get();
    // Tested before the diner: with two dishes for an order of three, the waiter leaves after the
    // second, and the diner can be found again for the third.
    if (waiter->CarriedCount() < 1)
    {
        waiter->servingCustomer.Reset();
        waiter->ChangeFsmState(RestaurantPorterState::RestaurantWaitOrderState);
    }
    else if (diner && diner->CustomerCurrentState() == RestaurantCustomerState::RestaurantCustomerWaitOrder &&
             waiter->Need(diner) > 0)
    {
        // No item may come back; the waiter then stays and tries again on the next update.
        if (ResourceItem* item = waiter->ReduceStackItem(ItemCollectType::Stack)) diner->ServeOrder(*item);
    }
    else
    {
        // Cleared so that RestaurantPorterMoveToTable sees a new diner and starts a walk with the
        // dishes left.
        waiter->servingCustomer.Reset();
        waiter->ChangeFsmState(RestaurantPorterState::RestaurantMoveToTable);
    }
    waiter->OnFsmUpdateChangeAction(RestaurantPorterState::RestaurantMoveToTable,
                                    [&] { ChangeState<RestaurantPorterMoveToTable>(fsm); }) ||
        waiter->OnFsmUpdateChangeAction(RestaurantPorterState::RestaurantWaitOrderState,
                                        [&] { ChangeState<RestaurantPorterWaitOrderState>(fsm); });
}

} // namespace Quindle
