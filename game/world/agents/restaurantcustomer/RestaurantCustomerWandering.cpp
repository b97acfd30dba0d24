// Wandering between random points of the dining room, a second's pause at each; a free seat is taken at once
// while nobody queues, and the wanderer nearest to the queue's tail joins the queue when every seat is taken.
#include <algorithm>
#include <random>

#include "engine/core/Transform.h"
#include "framework/fsm/Fsm.h"
#include "game/world/agents/restaurantcustomer/RestaurantCustomer.h"
#include "game/world/agents/restaurantcustomer/RestaurantCustomerStates.h"
#include "game/world/agents/storecustomer/CustomerOrder.h"
#include "game/world/kernel/Floor.h"
#include "game/world/stores/Restaurant.h"
#include "game/world/stores/StoreGoods.h"
#include "game/world/stores/StoreSeat.h"

namespace Quindle
{

// Moves the diner between wander points and decides when it stops wandering. Each update first
// handles arrival and the pause, then tries for a free seat, then for a place in the queue. Seats
// and queue slots are claimed on the shared store objects before the state change, so diners
// updated later already see them as taken.
std::vector<StoreSeat*> FreeSeats(const World* world)
{
    std::vector<StoreSeat*> free;
    for (StoreSeat* seat : StoreGoods::Seats(world))
        if (!seat->CustomerOnSeat) free.push_back(seat);
    return free;
}

bool TakeRandomSeat(RestaurantCustomer& diner)
{
    const std::vector<StoreSeat*> free = FreeSeats(diner.world());
    // Also guards the range below: both its ends are inclusive, and size() - 1 would wrap around
    // for an empty list.
    if (free.empty()) return false;
    std::uniform_int_distribution<std::size_t> pick(0, free.size() - 1);
    StoreSeat* seat = free[pick(CustomerOrder::Random())];
    // Seat and diner point at each other from here on. CustomerOnSeat is what FreeSeats tests, so
    // the seat is out of the choice before the diner has reached it.
    seat->CustomerOnSeat = &diner;
    diner.MySeat = seat;
    diner.ChairId = seat->buildingId;
    return true;
}

void RestaurantCustomerWandering::OnEnter(RestaurantCustomerFsm& fsm)
{
    if (RestaurantCustomer* diner = fsm.Owner()) Step(*diner);
}

// Starts one walk, on entry and again after each pause. The callback only raises a flag on the
// diner, and OnUpdate does the rest; without a wander area the target is the diner's own position.
void RestaurantCustomerWandering::Step(RestaurantCustomer& diner)
{
    // A negative value means that no pause is running.
    m_pause = -1;
    Restaurant* store = diner.Store();
    RandomArea* area = store ? store->CustomerWanderArea.Get() : nullptr;
    diner.PlayAnimaNormal("Run");
    m_walking = true;
    engine::Ref<RestaurantCustomer> self(&diner);
    // The arrival reaches the diner; the pause is counted by this state only while the diner still wanders.
    diner.SetNavMeshAgentMove(area ? area->GetPosition() : diner.GetTransform().GetPosition(),
                              [self]
                              {
                                  if (RestaurantCustomer* d = self.Get()) d->wanderArrived = true;
                              });
}

void RestaurantCustomerWandering::OnUpdate(RestaurantCustomerFsm& fsm, float elapsed, float)
{
    RestaurantCustomer* diner = fsm.Owner();
    Restaurant* store = diner ? diner->Store() : nullptr;
    if (!diner || !store) return;
    if (m_walking && diner->wanderArrived)
    {
        diner->wanderArrived = false;
        m_walking = false;
        diner->PlayAnimaNormal("Idle");
        m_pause = PauseSeconds;
    }
    else if (m_pause > 0 && (m_pause -= elapsed) <= 0)
        Step(*diner);
    // Diners in the queue go first: a wanderer takes a seat directly only while every slot is
    // empty.
    const bool queueEmpty = std::all_of(store->CustomersInLine.begin(), store->CustomersInLine.end(),
                                        [](const auto& c) { return !c; });
    if (!diner->MySeat && queueEmpty && TakeRandomSeat(*diner))
        diner->ChangeFsmState(RestaurantCustomerState::RestaurantCustomerMoveToSeat);
    if (diner->OnFsmUpdateChangeAction(RestaurantCustomerState::RestaurantCustomerMoveToSeat,
                                       [&] { ChangeState<RestaurantCustomerMoveToSeat>(fsm); }))
        return;
    // A diner that holds a seat or a place must not claim another. The last slot has to be free,
    // which keeps the index computed below inside the line.
    if (!diner->MySeat && !diner->MyLinePosition && store->FindNearestCustomerToLine() == diner &&
        !store->CustomersInLine.empty() && !store->CustomersInLine.back())
    {
        std::size_t place = 0;
        // Searches from the tail for the last taken slot and joins right behind it. With slots 0
        // and 2 of five taken the place is 3, not the gap at 1, so nobody is overtaken;
        // RestaurantCustomerWaitInLine closes gaps. An empty line gives 0.
        for (std::size_t i = store->CustomersInLine.size(); i-- > 0;)
            if (store->CustomersInLine[i])
            {
                place = i + 1;
                break;
            }
        store->CustomersInLine[place] = diner;
        diner->MyLinePosition = store->LinePositions[place];
        diner->ChangeFsmState(RestaurantCustomerState::RestaurantCustomerWaitInLine);
    }
    diner->OnFsmUpdateChangeAction(RestaurantCustomerState::RestaurantCustomerWaitInLine,
                                   [&] { ChangeState<RestaurantCustomerWaitInLine>(fsm); });
}

void RestaurantCustomerWandering::OnLeave(RestaurantCustomerFsm& fsm, bool)
{
    // Clears the walk and pause data, so a later entry does not mistake an old arrival for its
    // own.
    m_pause = -1;
    m_walking = false;
    if (RestaurantCustomer* diner = fsm.Owner()) diner->wanderArrived = false;
}

} // namespace Quindle
