// Waiting in the queue: one place up whenever the place ahead is free; the head takes the first free seat.
#include "engine/core/Transform.h"
#include "framework/fsm/Fsm.h"
#include "game/world/agents/restaurantcustomer/RestaurantCustomer.h"
#include "game/world/agents/restaurantcustomer/RestaurantCustomerStates.h"
#include "game/world/stores/Restaurant.h"

namespace Quindle
{

namespace
{
// Moves a queued diner up the restaurant's CustomersInLine, whose slots match LinePositions index
// by index. OnUpdate finds the diner's slot, then either shifts it one place forward or, at the
// head, claims a seat and asks for the walk there.
void WalkToPlace(RestaurantCustomer& diner)
{
    engine::Transform* place = diner.MyLinePosition.Get();
    if (!place) return;
    diner.PlayAnimaNormal("Run");
    engine::Ref<RestaurantCustomer> self(&diner);
    diner.SetNavMeshAgentMove(place->GetPosition(), place->GetEulerAngles(),
                              [self]
                              {
                                  if (RestaurantCustomer* d = self.Get()) d->PlayAnimaNormal("Idle");
                              });
}
} // namespace

void RestaurantCustomerWaitInLine::OnEnter(RestaurantCustomerFsm& fsm)
{
    if (RestaurantCustomer* diner = fsm.Owner()) WalkToPlace(*diner);
}

void RestaurantCustomerWaitInLine::OnUpdate(RestaurantCustomerFsm& fsm, float, float)
{
    RestaurantCustomer* diner = fsm.Owner();
    Restaurant* store = diner ? diner->Store() : nullptr;
    if (!diner || !store) return;
    auto& line = store->CustomersInLine;
    // The size stands for "not in the line": a diner without a slot then neither moves up nor
    // takes a seat.
    std::size_t i = line.size();
    for (std::size_t k = 0; k < line.size(); ++k)
        if (line[k].Get() == diner) i = k;
    // One place per update at most. With the diner in slot 2 and slot 1 empty, slot 2 is cleared,
    // slot 1 gets the diner and the walk goes to LinePositions[1]; the one behind can then move
    // into slot 2.
    if (i < line.size() && i > 0 && !line[i - 1])
    {
        line[i].Reset();
        line[i - 1] = diner;
        diner->MyLinePosition = store->LinePositions[i - 1];
        WalkToPlace(*diner);
    }
    else if (i == 0 && TakeRandomSeat(*diner))
    {
        // The seat is already claimed here, so the head's slot is released at once and the next
        // diner can step up during the walk.
        diner->MyLinePosition.Reset();
        line[0].Reset();
        diner->ChangeFsmState(RestaurantCustomerState::RestaurantCustomerMoveToSeat);
    }
    diner->OnFsmUpdateChangeAction(RestaurantCustomerState::RestaurantCustomerMoveToSeat,
                                   [&] { ChangeState<RestaurantCustomerMoveToSeat>(fsm); });
}

} // namespace Quindle
