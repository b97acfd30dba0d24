// Walking to the seat of the diner that waited longest, turning to another one when it takes the lead.
#include "engine/core/Transform.h"
#include "framework/fsm/Fsm.h"
#include "game/world/agents/restaurantcustomer/RestaurantCustomer.h"
#include "game/world/agents/restaurantporter/RestaurantPorter.h"
#include "game/world/agents/restaurantporter/RestaurantPorterStates.h"
#include "game/world/stores/StoreSeat.h"

namespace Quindle
{

// Asks FindNextCustomer again on every update and starts a walk only when the answer differs from
// servingCustomer. The arrival callback requests serving, and having nobody left to serve requests
// waiting.
void RestaurantPorterMoveToTable::OnUpdate(RestaurantPorterFsm& fsm, float, float)
{
    RestaurantPorter* waiter = fsm.Owner();
    if (!waiter) return;
    RestaurantCustomer* next = waiter->FindNextCustomer();
    if (!next)
        waiter->ChangeFsmState(RestaurantPorterState::RestaurantWaitOrderState);
    else
    {
        // This comparison is also what starts the first walk, as the state has no entry step.
        // RestaurantPorterServe therefore clears servingCustomer before coming back here. If
        // another waiter completes the current diner's order, the answer changes and the walk is
        // redirected.
        if (next != waiter->servingCustomer.Get())
        {
            waiter->servingCustomer = next;
            StoreSeat* seat = next->MySeat.Get();
            engine::Transform* serve = seat ? seat->ServePosition.Get() : nullptr;
            engine::Ref<RestaurantPorter> self(waiter);
            // Without a seat or serve position the waiter walks to the diner itself.
            waiter->SetNavMeshAgentMove(serve ? serve->GetPosition() : next->GetTransform().GetPosition(),
                                        [self]
                                        {
                                            if (RestaurantPorter* w = self.Get())
                                                w->ChangeFsmState(RestaurantPorterState::RestaurantServe);
                                        });
        }
        waiter->SetRunning();
    }
    waiter->OnFsmUpdateChangeAction(RestaurantPorterState::RestaurantWaitOrderState,
                                    [&] { ChangeState<RestaurantPorterWaitOrderState>(fsm); }) ||
        waiter->OnFsmUpdateChangeAction(RestaurantPorterState::RestaurantServe,
                                        [&] { ChangeState<RestaurantPorterServe>(fsm); });
}

} // namespace Quindle
