// Out of the door, and back to the pool.
#include "engine/core/Transform.h"
#include "framework/fsm/Fsm.h"
#include "game/world/agents/storecustomer/StoreCustomer.h"
#include "game/world/agents/storecustomer/StoreCustomerStates.h"
#include "game/world/stores/NormalStore.h"

namespace Quindle
{

void StoreCustomerLeave::OnEnter(StoreCustomerFsm& fsm)
{
    StoreCustomer* customer = fsm.Owner();
    if (!customer) return;
    customer->HideMoneyBubble();
    auto* store = dynamic_cast<NormalStore*>(BaseStore::Of(customer->world()));
    engine::Transform* exit = store ? store->CustomerLeavePoint.Get() : nullptr;
    engine::Ref<StoreCustomer> self(customer);
    auto leave = [self]
    {
        StoreCustomer* c = self.Get();
        if (!c) return;
        c->StopNavMeshAgentMove();
        if (auto* s = dynamic_cast<NormalStore*>(BaseStore::Of(c->world())))
            s->RecycleCustomer(*c);
        else
            c->DoRecycle();
    };
    // Recycling always comes from the walk's end, never from inside this state's own entry.
    customer->SetNavMeshAgentMove(exit ? exit->GetPosition() : customer->GetTransform().GetPosition(), leave);
}

void StoreCustomerLeave::OnUpdate(StoreCustomerFsm& fsm, float, float)
{
    if (StoreCustomer* customer = fsm.Owner()) customer->SetRunning();
}

} // namespace Quindle
