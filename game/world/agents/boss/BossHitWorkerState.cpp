// Slapping.
#include "game/world/agents/boss/BossHitWorkerState.h"

#include "game/world/agents/boss/Boss.h"
#include "game/world/agents/boss/BossContorl.h"
#include "game/world/agents/boss/BossIdleState.h"

namespace Quindle
{

// Holds the boss in its slap until Seconds have passed in this state, then asks BossContorl for
// idle; the state change itself is made by the callback given to OnFsmUpdateChangeAction.
void BossHitWorkerState::OnUpdate(framework::Fsm<Boss>& fsm, float, float)
{
    Boss* boss = fsm.Owner();
    BossContorl* c = boss ? boss->bossContorl.Get() : nullptr;
    if (!c) return;
    if (fsm.CurrentStateTime() >= Seconds) c->ChangeFsmState(BossState::BossIdleState);
    c->OnFsmUpdateChangeAction(BossState::BossIdleState, [&] { ChangeState<BossIdleState>(fsm); });
}

} // namespace Quindle
