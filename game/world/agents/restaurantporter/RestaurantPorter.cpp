// The waiter's machine and its choice of diner.
#include "game/world/agents/restaurantporter/RestaurantPorter.h"

#include <memory>
#include <string>

#include "game/world/agents/restaurantcustomer/RestaurantCustomer.h"
#include "game/world/agents/restaurantporter/RestaurantPorterStates.h"
#include "game/world/stores/StoreGoods.h"
#include "game/world/stores/StoreRows.h"
#include "game/world/stores/StoreSeat.h"

namespace Quindle
{

// Sets up the waiter's five-state machine, drives it on each update and picks the diner to serve.
// The states call FindNextCustomer and Need repeatedly instead of storing the answer, because
// orders shrink as dishes are served. Init has to come before the machine is used, and despawning
// destroys it.
const char* RestaurantPorterStateName(RestaurantPorterState state)
{
    switch (state)
    {
    case RestaurantPorterState::RestaurantWaitOrderState:
        return "RestaurantWaitOrderState";
    case RestaurantPorterState::RestaurantMoveToStorage:
        return "RestaurantMoveToStorage";
    case RestaurantPorterState::RestaurantWaitStorage:
        return "RestaurantWaitStorage";
    case RestaurantPorterState::RestaurantMoveToTable:
        return "RestaurantMoveToTable";
    case RestaurantPorterState::RestaurantServe:
        return "RestaurantServe";
    }
    // Reached only for a value outside the five enumerators.
    return "RestaurantWaitOrderState";
}

void RestaurantPorter::Init(int id, int level)
{
    BeginWork(id, level);
    // World level 2 and id 7 give the name "StorePorter_2_7".
    m_fsm.Create("StorePorter_" + std::to_string(StoreRows::WorldLevel()) + "_" + std::to_string(id), this,
                 std::make_unique<RestaurantPorterWaitOrderState>(),
                 std::make_unique<RestaurantPorterMoveToStorage>(),
                 std::make_unique<RestaurantPorterWaitStorage>(),
                 std::make_unique<RestaurantPorterMoveToTable>(), std::make_unique<RestaurantPorterServe>());
    // The enum value requested here and the state class started below have to stand for the same
    // state.
    ChangeFsmState(RestaurantPorterState::RestaurantWaitOrderState);
    m_fsm.Start<RestaurantPorterWaitOrderState>();
}

// Counts only goods in this waiter's GoodsList; a null diner needs 0, so callers can pass an empty
// reference's pointer.
int RestaurantPorter::Need(const RestaurantCustomer* diner) const
{
    return diner ? diner->GetOrderCount(GoodsList) : 0;
}

RestaurantCustomer* RestaurantPorter::FindNextCustomer() const
{
    RestaurantCustomer* best = nullptr;
    for (StoreSeat* seat : StoreGoods::Seats(world()))
    {
        // An empty seat, or one held by another kind of diner, gives null and is skipped.
        auto* diner = dynamic_cast<RestaurantCustomer*>(seat->CustomerOnSeat.Get());
        if (!diner || diner->CustomerCurrentState() != RestaurantCustomerState::RestaurantCustomerWaitOrder ||
            Need(diner) <= 0)
            continue;
        // The smallest timestamp wins, and a tie keeps the seat listed first: 12, 9.5, 9.5 picks
        // the second. Other waiters' choices are not considered, so two may head for the same
        // diner.
        if (!best || diner->TakeSeatTimestamp < best->TakeSeatTimestamp) best = diner;
    }
    return best;
}

void RestaurantPorter::OnUpdate(float delta)
{
    StoreWorker::OnUpdate(delta);
    m_fsm.Update(delta, delta);
}

void RestaurantPorter::OnDeSpawn(PrefabPoolManager& ppm)
{
    StoreWorker::OnDeSpawn(ppm);
    // Init creates the machine anew, so a waiter taken from the pool again needs Init first.
    m_fsm.Destroy();
    servingCustomer.Reset();
}

} // namespace Quindle
