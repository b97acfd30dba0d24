// Walking to the seat; on arrival the diner waits for its order.
#include "engine/core/Transform.h"
#include "framework/fsm/Fsm.h"
#include "game/world/agents/restaurantcustomer/RestaurantCustomer.h"
#include "game/world/agents/restaurantcustomer/RestaurantCustomerStates.h"
#include "game/world/stores/StoreSeat.h"

namespace Quindle
{

// Walks the diner to the seat that TakeRandomSeat stored in MySeat before this state was
// requested. The arrival callback only requests the waiting state, and OnUpdate makes the change,
// so the switch happens inside the machine's own update.
void RestaurantCustomerMoveToSeat::OnEnter(RestaurantCustomerFsm& fsm)
{
    RestaurantCustomer* diner = fsm.Owner();
    StoreSeat* seat = diner ? diner->MySeat.Get() : nullptr;
    engine::Transform* sit = seat ? seat->SitPosition.Get() : nullptr;
    // MySeat and its sit position have to be set before entry: the arrival callback is what
    // requests the next state, and without a target no walk starts.
    if (!sit) return;
    // The callback can come later than this call, so it holds a Ref and tests it rather than
    // keeping the raw pointer.
    engine::Ref<RestaurantCustomer> self(diner);
    diner->SetNavMeshAgentMove(sit->GetPosition(), sit->GetEulerAngles(),
                               [self]
                               {
                                   RestaurantCustomer* d = self.Get();
                                   if (!d) return;
                                   d->StopNavMeshAgentMove();
                                   d->ChangeFsmState(RestaurantCustomerState::RestaurantCustomerWaitOrder);
                               });
}

void RestaurantCustomerMoveToSeat::OnUpdate(RestaurantCustomerFsm& fsm, float, float)
{
    RestaurantCustomer* diner = fsm.Owner();
    if (!diner) return;
    diner->PlayAnimaNormal("Run");
    diner->OnFsmUpdateChangeAction(RestaurantCustomerState::RestaurantCustomerWaitOrder,
                                   [&] { ChangeState<RestaurantCustomerWaitOrder>(fsm); });
}

} // namespace Quindle
