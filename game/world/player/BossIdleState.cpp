// Standing.
#include "game/world/player/BossIdleState.h"

#include "game/world/player/Boss.h"
#include "game/world/player/BossContorl.h"
#include "game/world/player/BossMoveState.h"
#include "game/world/player/BossTransportState.h"

namespace Quindle
{

// Plays the equipped vehicle's idle pose on entry, then waits in its updates for a posted request
// to run or ride.
void BossIdleState::OnEnter(framework::Fsm<Boss>& fsm)
{
    if (Boss* boss = fsm.Owner())
        if (BossContorl* c = boss->bossContorl.Get()) c->PlayTransportationIdleAnima();
}

void BossIdleState::OnUpdate(framework::Fsm<Boss>& fsm, float, float)
{
    Boss* boss = fsm.Owner();
    BossContorl* c = boss ? boss->bossContorl.Get() : nullptr;
    if (!c) return;
    // Running is asked first, and the return stops a ride request from changing state a second
    // time in one update.
    if (c->OnFsmUpdateChangeAction(BossState::BossMoveState, [&] { ChangeState<BossMoveState>(fsm); }))
        return;
    c->OnFsmUpdateChangeAction(BossState::BossTransportState, [&] { ChangeState<BossTransportState>(fsm); });
}

} // namespace Quindle
