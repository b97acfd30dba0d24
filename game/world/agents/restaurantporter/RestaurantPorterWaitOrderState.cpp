// At the post: back to it, then a look a few times a second for the diner that waited longest for its goods.
#include "engine/core/Transform.h"
#include "framework/fsm/Fsm.h"
#include "game/world/agents/restaurantporter/RestaurantPorter.h"
#include "game/world/agents/restaurantporter/RestaurantPorterStates.h"

namespace Quindle
{

// Keeps the porter at its post and decides where it goes next. Entering clears the look timer, so
// the first update already looks for a customer, and sends the porter walking. A look files a
// state request on the porter, and the end of the same update takes it and changes state.
void RestaurantPorterWaitOrderState::OnEnter(RestaurantPorterFsm& fsm)
{
    m_nextLook = 0;
    if (RestaurantPorter* waiter = fsm.Owner()) waiter->WalkToPost();
}

void RestaurantPorterWaitOrderState::OnUpdate(RestaurantPorterFsm& fsm, float elapsed, float)
{
    RestaurantPorter* waiter = fsm.Owner();
    if (!waiter) return;
    if (waiter->walkingToPost)
        waiter->SetRunning();
    else
        waiter->SetIdle();
    m_nextLook -= elapsed;
    if (m_nextLook <= 0)
    {
        m_nextLook = LookInterval;
        // The comparison is strict: with a need of 3, carrying 4 leads to the table and carrying 3
        // leads to the storage.
        if (RestaurantCustomer* next = waiter->FindNextCustomer())
            waiter->ChangeFsmState(waiter->CarriedCount() > waiter->Need(next)
                                       ? RestaurantPorterState::RestaurantMoveToTable
                                       : RestaurantPorterState::RestaurantMoveToStorage);
    }
    waiter->OnFsmUpdateChangeAction(RestaurantPorterState::RestaurantMoveToTable,
                                    [&] { ChangeState<RestaurantPorterMoveToTable>(fsm); }) ||
        waiter->OnFsmUpdateChangeAction(RestaurantPorterState::RestaurantMoveToStorage,
                                        [&] { ChangeState<RestaurantPorterMoveToStorage>(fsm); });
}

} // namespace Quindle
