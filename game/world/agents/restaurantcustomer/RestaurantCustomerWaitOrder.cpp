// Seated: the order is taken, the dishes come and are eaten; the eating asks for the bill.
#include "engine/core/Transform.h"
#include "framework/fsm/Fsm.h"
#include "game/world/agents/restaurantcustomer/RestaurantCustomer.h"
#include "game/world/agents/restaurantcustomer/RestaurantCustomerStates.h"
#include "game/world/stores/StoreSeat.h"

namespace Quindle
{

// Has the order taken on entry, then keeps the diner on its seat until paying or leaving is
// requested from outside this state.
void RestaurantCustomerWaitOrder::OnEnter(RestaurantCustomerFsm& fsm)
{
    if (RestaurantCustomer* diner = fsm.Owner()) diner->TakeOrder();
}

void RestaurantCustomerWaitOrder::OnUpdate(RestaurantCustomerFsm& fsm, float, float)
{
    RestaurantCustomer* diner = fsm.Owner();
    if (!diner) return;
    // The position is written again on every update, so the diner is put back on the sit position
    // if something moved it. A missing seat or sit position leaves it where it is.
    if (StoreSeat* seat = diner->MySeat.Get())
        if (engine::Transform* sit = seat->SitPosition.Get())
            diner->GetTransform().SetPosition(sit->GetPosition());
    // Paying is tried first; the leave request is looked at only when no change to paying was
    // made.
    diner->OnFsmUpdateChangeAction(RestaurantCustomerState::RestaurantCustomerPay,
                                   [&] { ChangeState<RestaurantCustomerPay>(fsm); }) ||
        diner->OnFsmUpdateChangeAction(RestaurantCustomerState::RestaurantCustomerLeave,
                                       [&] { ChangeState<RestaurantCustomerLeave>(fsm); });
}

} // namespace Quindle
