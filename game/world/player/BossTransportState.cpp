// Riding.
#include "game/world/player/BossTransportState.h"

#include "game/world/player/Boss.h"
#include "game/world/player/BossContorl.h"
#include "game/world/player/BossIdleState.h"

namespace Quindle
{

// Keeps the character riding until an idle request is pending; a move request is not looked at, so
// running is reached through idle.
void BossTransportState::OnUpdate(framework::Fsm<Boss>& fsm, float, float)
{
    Boss* boss = fsm.Owner();
    if (BossContorl* c = boss ? boss->bossContorl.Get() : nullptr)
        c->OnFsmUpdateChangeAction(BossState::BossIdleState, [&] { ChangeState<BossIdleState>(fsm); });
}

} // namespace Quindle
