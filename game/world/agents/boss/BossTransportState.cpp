// Riding.
#include "game/world/agents/boss/BossTransportState.h"

#include "game/world/agents/boss/Boss.h"
#include "game/world/agents/boss/BossContorl.h"
#include "game/world/agents/boss/BossIdleState.h"

namespace Quindle
{

// Offers idle as the way out of this state, through the callback given to BossContorl on every
// update; no time limit ends it here.
void BossTransportState::OnUpdate(framework::Fsm<Boss>& fsm, float, float)
{
    Boss* boss = fsm.Owner();
    if (BossContorl* c = boss ? boss->bossContorl.Get() : nullptr)
        c->OnFsmUpdateChangeAction(BossState::BossIdleState, [&] { ChangeState<BossIdleState>(fsm); });
}

} // namespace Quindle
