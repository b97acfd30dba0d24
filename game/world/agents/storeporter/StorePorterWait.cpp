// Waiting at the post: back to it first, then a look for a shelf with room a few times a second.
#include "engine/core/Transform.h"
#include "framework/fsm/Fsm.h"
#include "game/world/agents/storeporter/StorePorter.h"
#include "game/world/agents/storeporter/StorePorterStates.h"
#include "game/world/stores/StoreGoods.h"
#include "game/world/stores/StoreShelf.h"

namespace Quindle
{

// Walks the porter back to its post and looks for work every LookInterval, even while it is still
// walking. A porter with goods in hand is sent to the shelves, an empty one to a storage if one
// can be found. Zeroing m_nextLook on entry makes the first update look at once.
void StorePorterWait::OnEnter(StorePorterFsm& fsm)
{
    m_nextLook = 0;
    if (StorePorter* porter = fsm.Owner()) porter->WalkToPost();
}

void StorePorterWait::OnUpdate(StorePorterFsm& fsm, float elapsed, float)
{
    StorePorter* porter = fsm.Owner();
    if (!porter) return;
    if (porter->walkingToPost)
        porter->SetRunning();
    else
        porter->SetIdle();
    m_nextLook -= elapsed;
    if (m_nextLook <= 0)
    {
        // Starts a full interval and drops any overshoot: with frames of 0.1 s the looks come
        // every 0.3 s.
        m_nextLook = LookInterval;
        for (StoreShelf* shelf : StoreGoods::Shelves(porter->world()))
        {
            if (shelf->GetGoodsSpace(porter->GoodsList) <= 0) continue;
            if (porter->CarriedCount() > 0)
                porter->ChangeFsmState(StorePorterState::StorePorterMoveToShelf);
            else
            {
                porter->FindTargetGoodsStorage();
                if (porter->targetGoodsStorage)
                    porter->ChangeFsmState(StorePorterState::StorePorterMoveToStorage);
            }
            // Only the first shelf with space is acted on; if no storage was found, the next try
            // waits for the next look.
            break;
        }
    }
    porter->OnFsmUpdateChangeAction(StorePorterState::StorePorterMoveToStorage,
                                    [&] { ChangeState<StorePorterMoveToStorage>(fsm); }) ||
        porter->OnFsmUpdateChangeAction(StorePorterState::StorePorterMoveToShelf,
                                        [&] { ChangeState<StorePorterMoveToShelf>(fsm); });
}

} // namespace Quindle
