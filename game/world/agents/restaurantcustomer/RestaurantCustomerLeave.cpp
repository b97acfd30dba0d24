// Out of the door, and back to the pool.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/fsm/Fsm.h"
#include "game/world/agents/restaurantcustomer/RestaurantCustomer.h"
#include "game/world/agents/restaurantcustomer/RestaurantCustomerStates.h"
#include "game/world/stores/Restaurant.h"

namespace Quindle
{

// Ends a diner's visit in one entry step: the seat is given back, the restaurant is told, the
// money bubble is hidden and the walk out begins. The state requests no successor, because the
// walk's arrival callback recycles the diner.
void RestaurantCustomerLeave::OnEnter(RestaurantCustomerFsm& fsm)
{
    RestaurantCustomer* diner = fsm.Owner();
    if (!diner) return;
    // Needed here as well as in RestaurantCustomerPay, since RestaurantCustomerWaitOrder can come
    // straight here without paying.
    diner->FreeSeat();
    Restaurant* store = diner->Store();
    if (store) store->OnCustomerLeave(*diner);
    if (engine::GameObject* money = diner->MoneyBubble.Get()) money->SetActive(false);
    // With no store or leave point the target is the diner's own position, so the walk that
    // carries the recycling callback is still requested.
    engine::Transform* exit = store ? store->CustomerLeavePoint.Get() : nullptr;
    diner->PlayAnimaNormal("Run");
    engine::Ref<RestaurantCustomer> self(diner);
    // Recycling always comes from the walk's end, never from inside this state's own entry.
    diner->SetNavMeshAgentMove(exit ? exit->GetPosition() : diner->GetTransform().GetPosition(),
                               [self]
                               {
                                   RestaurantCustomer* d = self.Get();
                                   if (!d) return;
                                   d->StopNavMeshAgentMove();
                                   if (Restaurant* s = d->Store())
                                       s->RecycleCustomer(*d);
                                   else
                                       d->DoRecycle();
                               });
}

} // namespace Quindle
