// Searching: deliver what is carried, else claim a storage with goods, else stand by and search again every
// two seconds; a porter stopped at its way's end for a second stands idle.
#include "engine/core/Engine.h"
#include "framework/fsm/Fsm.h"
#include "game/world/agents/aiporter/AIPorter.h"
#include "game/world/agents/aiporter/AIPorterStates.h"

namespace Quindle
{

void AiSearchState::OnEnter(AIPorterFsm& fsm)
{
    AIPorter* porter = fsm.Owner();
    if (!porter) return;
    Search(*porter);
    actionTime = 0;
    porter->PlayAnimaNormal("Run");
}

void AiSearchState::Search(AIPorter& porter)
{
    if (porter.GetResourceItemsCount() > 0)
        porter.ChangeFsmState(AIPorterState::AiMoveToSettlement);
    else if (porter.IsHadPointMove())
        porter.ChangeFsmState(AIPorterState::AiMoveToResoure);
    else
    {
        porter.IdleMove();
        if (timer) timer->Cancel();
        engine::Engine* e = engine::Engine::Current();
        if (!e) return;
        engine::Ref<AIPorter> self(&porter);
        engine::TimerService::Options options;
        options.owner = &porter;
        // The retry reaches the porter's current state, so it never runs for a state that was left.
        timer = e->Timers().Register(
            AIPorter::SearchRetrySeconds,
            [self, this]
            {
                if (AIPorter* p = self.Get(); p && p->AIPorterCurrentState() == AIPorterState::AiSearchState)
                    Search(*p);
            },
            options);
    }
}

void AiSearchState::OnUpdate(AIPorterFsm& fsm, float elapsed, float)
{
    AIPorter* porter = fsm.Owner();
    if (!porter) return;
    if (porter->NearPathEnd(0.8f))
    {
        actionTime += elapsed;
        if (actionTime > interWaitTime)
        {
            actionTime = 0;
            porter->PlayAnimaNormal("Idle");
            porter->ResetPath();
        }
    }
    porter->OnFsmUpdateChangeAction(AIPorterState::AiMoveToResoure,
                                    [&] { ChangeState<AiMoveToResoure>(fsm); }) ||
        porter->OnFsmUpdateChangeAction(AIPorterState::AiMoveToSettlement,
                                        [&] { ChangeState<AiMoveToSettlement>(fsm); }) ||
        porter->OnFsmUpdateChangeAction(AIPorterState::AiNoneState, [&] { ChangeState<AiNoneState>(fsm); });
}

void AiSearchState::OnLeave(AIPorterFsm&, bool)
{
    if (timer) timer->Cancel();
    timer.reset();
}

} // namespace Quindle
