// Choosing a shelf of the order's kind (a stocked one when there is any) and walking to it; with no shelf of
// the kind left, the customer pays what it has.
#include "framework/fsm/Fsm.h"
#include "game/world/agents/storecustomer/StoreCustomer.h"
#include "game/world/agents/storecustomer/StoreCustomerStates.h"
#include "game/world/stores/StoreShelf.h"

namespace Quindle
{

void StoreCustomerMoveToShelf::OnEnter(StoreCustomerFsm& fsm)
{
    StoreCustomer* customer = fsm.Owner();
    if (!customer) return;
    StoreShelf* shelf = customer->FindStoreShelf();
    customer->targetShelf = shelf;
    if (!shelf)
    {
        customer->ChangeFsmState(StoreCustomerState::StoreCustomerPay);
        return;
    }
    engine::Ref<StoreCustomer> self(customer);
    customer->SetNavMeshAgentMove(shelf->InteractivePoint(),
                                  [self]
                                  {
                                      if (StoreCustomer* c = self.Get())
                                          c->ChangeFsmState(StoreCustomerState::StoreCustomerWaitShelf);
                                  });
}

void StoreCustomerMoveToShelf::OnUpdate(StoreCustomerFsm& fsm, float, float)
{
    StoreCustomer* customer = fsm.Owner();
    if (!customer) return;
    customer->SetRunning();
    customer->OnFsmUpdateChangeAction(StoreCustomerState::StoreCustomerWaitShelf,
                                      [&] { ChangeState<StoreCustomerWaitShelf>(fsm); }) ||
        customer->OnFsmUpdateChangeAction(StoreCustomerState::StoreCustomerPay,
                                          [&] { ChangeState<StoreCustomerPay>(fsm); });
}

} // namespace Quindle
