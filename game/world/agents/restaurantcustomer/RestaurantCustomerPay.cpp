// Up from the seat and to the counter, where the bill is paid.
#include "engine/core/Transform.h"
#include "framework/fsm/Fsm.h"
#include "game/world/agents/restaurantcustomer/RestaurantCustomer.h"
#include "game/world/agents/restaurantcustomer/RestaurantCustomerStates.h"
#include "game/world/stores/Restaurant.h"

namespace Quindle
{

// Frees the seat as soon as the diner gets up, then walks it to the pay point, where the arrival
// callback pays the bill and requests leaving. OnUpdate waits for that request and changes the
// state.
void RestaurantCustomerPay::OnEnter(RestaurantCustomerFsm& fsm)
{
    RestaurantCustomer* diner = fsm.Owner();
    if (!diner) return;
    // Done before the walk, so another diner can be given the seat while this one is still on its
    // way to pay.
    diner->FreeSeat();
    Restaurant* store = diner ? diner->Store() : nullptr;
    if (store) store->OnCustomerLeave(*diner);
    diner->PlayAnimaNormal("Run");
    engine::Ref<RestaurantCustomer> self(diner);
    diner->SetNavMeshAgentMove(store ? store->PayPoint() : diner->GetTransform().GetPosition(),
                               [self]
                               {
                                   RestaurantCustomer* d = self.Get();
                                   if (!d) return;
                                   d->StopNavMeshAgentMove();
                                   // Payment happens on arrival and not on entry; a diner that is
                                   // gone by then pays nothing. The leave request follows it.
                                   d->PayOrder();
                                   d->ChangeFsmState(RestaurantCustomerState::RestaurantCustomerLeave);
                               });
}

void RestaurantCustomerPay::OnUpdate(RestaurantCustomerFsm& fsm, float, float)
{
    RestaurantCustomer* diner = fsm.Owner();
    if (!diner) return;
    diner->OnFsmUpdateChangeAction(RestaurantCustomerState::RestaurantCustomerLeave,
                                   [&] { ChangeState<RestaurantCustomerLeave>(fsm); });
}

} // namespace Quindle
