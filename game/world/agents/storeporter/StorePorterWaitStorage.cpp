// Loading at the storage: one item a frame while it hands any; off to the shelves once the load is full, or
// once nothing came this frame and some shelf has no more room than the porter carries.
#include "framework/fsm/Fsm.h"
#include "game/world/agents/storeporter/StorePorter.h"
#include "game/world/agents/storeporter/StorePorterStates.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/player/CarryItemHelper.h"
#include "game/world/stores/StoreGoods.h"
#include "game/world/stores/StoreShelf.h"

namespace Quindle
{

void StorePorterWaitStorage::OnEnter(StorePorterFsm& fsm)
{
    if (StorePorter* porter = fsm.Owner()) porter->SetIdle();
}

void StorePorterWaitStorage::OnUpdate(StorePorterFsm& fsm, float, float)
{
    StorePorter* porter = fsm.Owner();
    if (!porter) return;
    GoodsStorage* storage = porter->targetGoodsStorage.Get();
    if (storage && StoreGoods::DeliverToStore(*storage, *porter, porter->GoodsList)) return;
    const CarryItemHelper* carry = porter->Carry();
    const int carried = porter->CarriedCount();
    if (carry && carry->full())
        porter->ChangeFsmState(StorePorterState::StorePorterMoveToShelf);
    else if (carried > 0)
        for (StoreShelf* shelf : StoreGoods::Shelves(porter->world()))
        {
            const int space = shelf->GetGoodsSpace(porter->GoodsList);
            if (space >= 1 && space <= carried)
            {
                porter->ChangeFsmState(StorePorterState::StorePorterMoveToShelf);
                break;
            }
        }
    else if (!storage)
        porter->ChangeFsmState(StorePorterState::StorePorterWait);
    porter->OnFsmUpdateChangeAction(StorePorterState::StorePorterMoveToShelf,
                                    [&] { ChangeState<StorePorterMoveToShelf>(fsm); }) ||
        porter->OnFsmUpdateChangeAction(StorePorterState::StorePorterWait,
                                        [&] { ChangeState<StorePorterWait>(fsm); });
}

} // namespace Quindle
