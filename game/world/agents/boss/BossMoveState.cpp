// Running.
#include "game/world/agents/boss/BossMoveState.h"

#include "game/world/agents/boss/Boss.h"
#include "game/world/agents/boss/BossContorl.h"
#include "game/world/agents/boss/BossIdleState.h"

namespace Quindle
{

// Starts the Run animation on entry, then on every update hands BossContorl the switch to idle as
// the one way out; without an owner or its control both methods do nothing.
void BossMoveState::OnEnter(framework::Fsm<Boss>& fsm)
{
    if (Boss* boss = fsm.Owner())
        if (BossContorl* c = boss->bossContorl.Get()) c->PlayAnimaNormal("Run");
}

void BossMoveState::OnUpdate(framework::Fsm<Boss>& fsm, float, float)
{
    Boss* boss = fsm.Owner();
    if (BossContorl* c = boss ? boss->bossContorl.Get() : nullptr)
        c->OnFsmUpdateChangeAction(BossState::BossIdleState, [&] { ChangeState<BossIdleState>(fsm); });
}

} // namespace Quindle
