// Walking to deliver: car parts to a making part picked at random, other goods to the nearest truck. The
// claim on the storage is given up as the porter sets out.
#include <limits>
#include <random>

#include "engine/core/Transform.h"
#include "framework/fsm/Fsm.h"
#include "game/world/agents/aiporter/AIPorter.h"
#include "game/world/agents/aiporter/AIPorterStates.h"
#include "game/world/agents/storecustomer/CustomerOrder.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/GearSettlementPart.h"
#include "game/world/lines/SettlementClerk.h"
#include "game/world/player/CarryItemHelper.h"

namespace Quindle
{

void AiMoveToSettlement::OnEnter(AIPorterFsm& fsm)
{
    AIPorter* porter = fsm.Owner();
    World* gm = porter ? porter->world() : nullptr;
    if (!porter || !gm) return;
    if (porter->GetResourceItemsCount() == 0) porter->ChangeFsmState(AIPorterState::AiSearchState);
    const AICarryItemHelper* carry = porter->aiCarry.Get();
    const engine::Vector3 here = porter->GetTransform().GetPosition();
    std::optional<engine::Vector3> to;
    if (carry && carry->_CarryType() == AICarryItemHelper::CarryType::CarItem)
    {
        const auto parts = gm->Registry().Units<GearSettlementPart>();
        if (!parts.empty())
        {
            std::uniform_int_distribution<std::size_t> pick(0, parts.size() - 1);
            to = parts[pick(CustomerOrder::Random())]->GetAiPorterFindPos(false);
        }
    }
    else
    {
        float best = std::numeric_limits<float>::max();
        for (SettlementClerk* clerk : gm->Registry().Units<SettlementClerk>())
        {
            const float d = engine::Vector3::Distance(here, clerk->GetTransform().GetPosition());
            if (d < best)
            {
                best = d;
                to = clerk->GetAIWorkerFindPoint(porter->AiId);
            }
        }
    }
    porter->PlayAnimaNormal("Run");
    // Nowhere to deliver: the porter stays where it is rather than wander (its search sends it on later).
    porter->SetNavMeshAgentMove(to.value_or(here));
    porter->ReleaseClaim();
}

void AiMoveToSettlement::OnUpdate(AIPorterFsm& fsm, float, float)
{
    AIPorter* porter = fsm.Owner();
    if (!porter) return;
    if (porter->NearPathEnd(AIPorter::ArriveDistance))
        porter->ChangeFsmState(AIPorterState::AiWaitSettlement);
    porter->OnFsmUpdateChangeAction(AIPorterState::AiSearchState, [&] { ChangeState<AiSearchState>(fsm); }) ||
        porter->OnFsmUpdateChangeAction(AIPorterState::AiWaitSettlement,
                                        [&] { ChangeState<AiWaitSettlement>(fsm); }) ||
        porter->OnFsmUpdateChangeAction(AIPorterState::AiNoneState, [&] { ChangeState<AiNoneState>(fsm); });
}

} // namespace Quindle
