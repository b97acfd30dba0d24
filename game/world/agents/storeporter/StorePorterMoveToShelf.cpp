// Walking to a shelf with room, picked at random; a shelf that fills on the way is traded for another one,
// and with none left the porter goes back to its post.
#include <random>

#include "framework/fsm/Fsm.h"
#include "game/world/agents/storecustomer/CustomerOrder.h"
#include "game/world/agents/storeporter/StorePorter.h"
#include "game/world/agents/storeporter/StorePorterStates.h"
#include "game/world/stores/StoreGoods.h"
#include "game/world/stores/StoreShelf.h"

namespace Quindle
{

// Picks the shelf the porter delivers to and walks it there. Entry clears the old target, so the
// first update has to choose. Later updates keep the target while it exists and is not full;
// arrival requests the put state, and the end of an update takes the request.
void StorePorterMoveToShelf::OnEnter(StorePorterFsm& fsm)
{
    if (StorePorter* porter = fsm.Owner()) porter->targetShelf.Reset();
}

void StorePorterMoveToShelf::OnUpdate(StorePorterFsm& fsm, float, float)
{
    StorePorter* porter = fsm.Owner();
    if (!porter) return;
    porter->SetRunning();
    StoreShelf* target = porter->targetShelf.Get();
    if (!target || target->IsFull())
    {
        std::vector<StoreShelf*> open;
        for (StoreShelf* shelf : StoreGoods::Shelves(porter->world()))
            if (shelf->GetGoodsSpace(porter->GoodsList) > 0) open.push_back(shelf);
        if (open.empty())
        {
            porter->targetShelf.Reset();
            porter->ChangeFsmState(StorePorterState::StorePorterWait);
        }
        else
        {
            // The list is not empty here, so size() - 1 cannot wrap; three shelves give an index
            // from 0 to 2. The generator is the one the customers draw from, so a pick here shifts
            // their later draws in a seeded run.
            std::uniform_int_distribution<std::size_t> pick(0, open.size() - 1);
            StoreShelf* shelf = open[pick(CustomerOrder::Random())];
            // Stored at once so that the next update finds a target and does not choose again and
            // restart the walk every frame.
            porter->targetShelf = shelf;
            engine::Ref<StorePorter> self(porter);
            porter->SetNavMeshAgentMove(shelf->InteractivePoint(),
                                        [self]
                                        {
                                            if (StorePorter* p = self.Get())
                                                p->ChangeFsmState(StorePorterState::StorePorterPutOnShelf);
                                        });
        }
    }
    porter->OnFsmUpdateChangeAction(StorePorterState::StorePorterWait,
                                    [&] { ChangeState<StorePorterWait>(fsm); }) ||
        porter->OnFsmUpdateChangeAction(StorePorterState::StorePorterPutOnShelf,
                                        [&] { ChangeState<StorePorterPutOnShelf>(fsm); });
}

} // namespace Quindle
