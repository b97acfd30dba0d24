// Off the store's list (the next customer may come) and to the counter, where the bill is paid.
#include "framework/fsm/Fsm.h"
#include "game/world/agents/storecustomer/StoreCustomer.h"
#include "game/world/agents/storecustomer/StoreCustomerStates.h"
#include "game/world/kernel/World.h"
#include "game/world/stores/NormalStore.h"

namespace Quindle
{

// Sends the customer to pay and then on its way out. Entry reports the leaving to the store and
// starts the walk; the walk's end stops the agent, settles the bill and requests the leave state,
// which OnUpdate takes. Without a NormalStore the customer's own position is the goal, so payment
// still runs through the same callback.
void StoreCustomerPay::OnEnter(StoreCustomerFsm& fsm)
{
    StoreCustomer* customer = fsm.Owner();
    if (!customer) return;
    auto* store = dynamic_cast<NormalStore*>(BaseStore::Of(customer->world()));
    if (store) store->OnCustomerLeave(*customer);
    const engine::Vector3 point = store ? store->PayPoint() : customer->GetTransform().GetPosition();
    // The callback may run after the customer is gone, so it holds a Ref and checks it rather than
    // keeping a bare pointer.
    engine::Ref<StoreCustomer> self(customer);
    customer->SetNavMeshAgentMove(point,
                                  [self]
                                  {
                                      StoreCustomer* c = self.Get();
                                      if (!c) return;
                                      c->StopNavMeshAgentMove();
                                      c->PayOrder();
                                      c->ChangeFsmState(StoreCustomerState::StoreCustomerLeave);
                                  });
}

void StoreCustomerPay::OnUpdate(StoreCustomerFsm& fsm, float, float)
{
    StoreCustomer* customer = fsm.Owner();
    if (!customer) return;
    customer->SetRunning();
    customer->OnFsmUpdateChangeAction(StoreCustomerState::StoreCustomerLeave,
                                      [&] { ChangeState<StoreCustomerLeave>(fsm); });
}

} // namespace Quindle
