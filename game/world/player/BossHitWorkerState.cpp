// Slapping.
#include "game/world/player/BossHitWorkerState.h"

#include "game/world/player/Boss.h"
#include "game/world/player/BossContorl.h"
#include "game/world/player/BossIdleState.h"

namespace Quindle
{

// Ends the slap by posting the idle request once Seconds have passed and taking it in the same
// update; an idle request already pending ends it sooner.
void BossHitWorkerState::OnUpdate(framework::Fsm<Boss>& fsm, float, float)
{
    Boss* boss = fsm.Owner();
    BossContorl* c = boss ? boss->bossContorl.Get() : nullptr;
    if (!c) return;
    if (fsm.CurrentStateTime() >= Seconds) c->ChangeFsmState(BossState::BossIdleState);
    c->OnFsmUpdateChangeAction(BossState::BossIdleState, [&] { ChangeState<BossIdleState>(fsm); });
}

} // namespace Quindle
