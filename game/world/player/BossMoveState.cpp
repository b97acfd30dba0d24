// Running.
#include "game/world/player/BossMoveState.h"

#include "game/world/player/Boss.h"
#include "game/world/player/BossContorl.h"
#include "game/world/player/BossIdleState.h"

namespace Quindle
{

// Plays the run on entry and leaves on a pending idle request alone, so a ride asked for meanwhile
// is not taken in this state.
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
