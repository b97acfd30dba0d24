// Taking goods at the shelf, one a frame; an empty shelf is waited at for a second in all, then the customer
// chooses again.
#include "framework/fsm/Fsm.h"
#include "game/world/agents/storecustomer/StoreCustomer.h"
#include "game/world/agents/storecustomer/StoreCustomerStates.h"
#include "game/world/kernel/ResourceItem.h"
#include "game/world/stores/StoreShelf.h"

namespace Quindle
{

// Moves goods from the shelf to the customer until the order is served or the wait runs out. Entry
// refills the wait; each update then takes an item, waits or requests another state, and such a
// request is taken at the end of the update.
void StoreCustomerWaitShelf::OnEnter(StoreCustomerFsm&)
{
    WaitTime = Patience;
}

void StoreCustomerWaitShelf::OnUpdate(StoreCustomerFsm& fsm, float elapsed, float)
{
    StoreCustomer* customer = fsm.Owner();
    if (!customer) return;
    customer->SetIdle();
    StoreShelf* shelf = customer->targetShelf.Get();
    const int wanted = shelf ? customer->GetOrderCount(shelf->GoodsList) : 0;
    // A missing shelf gives 0 too, so RemoveByCustomer below is reached with a valid pointer and
    // an item still wanted.
    if (wanted < 1)
        customer->ChangeFsmState(StoreCustomerState::StoreCustomerMoveToShelf);
    else if (ResourceItem* item = shelf->RemoveByCustomer())
    {
        if (customer->ServeOrder(*item)) customer->ChangeFsmState(StoreCustomerState::StoreCustomerPay);
    }
    else
    {
        // An item taken does not refill the wait: after 0.6 seconds at an empty shelf and one
        // delivery, 0.4 are left.
        if (WaitTime > 0) WaitTime -= elapsed;
        if (WaitTime <= 0) customer->ChangeFsmState(StoreCustomerState::StoreCustomerMoveToShelf);
    }
    customer->OnFsmUpdateChangeAction(StoreCustomerState::StoreCustomerMoveToShelf,
                                      [&] { ChangeState<StoreCustomerMoveToShelf>(fsm); }) ||
        customer->OnFsmUpdateChangeAction(StoreCustomerState::StoreCustomerPay,
                                          [&] { ChangeState<StoreCustomerPay>(fsm); });
}

} // namespace Quindle
