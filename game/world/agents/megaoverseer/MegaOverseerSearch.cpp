// Searching: claim a sleeper and walk to it; with nobody asleep stroll to a random worker (or home) after a
// moment; with no belt that has workers, look again every two seconds.
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "framework/fsm/Fsm.h"
#include "game/world/agents/megaoverseer/MegaOverseer.h"
#include "game/world/agents/megaoverseer/MegaOverseerStates.h"

namespace Quindle
{

void MegaOverseerSearch::OnEnter(MegaOverseerFsm& fsm)
{
    StartSeaching(fsm);
    if (MegaOverseer* o = fsm.Owner()) o->PlayAnimaNormal("Idle");
}

void MegaOverseerSearch::StartSeaching(MegaOverseerFsm& fsm)
{
    UseBelts.clear();
    MegaOverseer* o = fsm.Owner();
    if (!o) return;
    if (o->GetPointsMove(UseBelts))
    {
        o->ChangeFsmState(MegaOverseerState::MegaOverseerMove);
        return;
    }
    const engine::Ref<MegaOverseer> self(o);
    CancelTimers();
    if (!UseBelts.empty())
    {
        o->PickStrollTarget(UseBelts);
        timer = engine::Engine::Current()->Timers().Register(
            engine::Random::Range(MegaOverseer::StrollWaitMin, MegaOverseer::StrollWaitMax),
            [self]
            {
                if (MegaOverseer* m = self.Get()) m->ChangeFsmState(MegaOverseerState::MegaOverseerMove);
            });
        return;
    }
    timerReSeaching = engine::Engine::Current()->Timers().Register(MegaOverseer::ReSearchSeconds,
                                                                   [this, &fsm, self]
                                                                   {
                                                                       // The state lives as long as its
                                                                       // machine, and the machine goes with
                                                                       // its owner.
                                                                       if (self.Get()) StartSeaching(fsm);
                                                                   });
}

void MegaOverseerSearch::OnUpdate(MegaOverseerFsm& fsm, float, float)
{
    if (MegaOverseer* o = fsm.Owner())
        o->OnFsmUpdateChangeAction(MegaOverseerState::MegaOverseerMove,
                                   [&] { ChangeState<MegaOverseerMove>(fsm); });
}

void MegaOverseerSearch::CancelTimers()
{
    if (timer) timer->Cancel();
    if (timerReSeaching) timerReSeaching->Cancel();
    timer.reset();
    timerReSeaching.reset();
}

void MegaOverseerSearch::OnLeave(MegaOverseerFsm&, bool)
{
    CancelTimers();
}
void MegaOverseerSearch::OnDestroy(MegaOverseerFsm&)
{
    CancelTimers();
}

void MegaOverseerSearch::Clear()
{
    CancelTimers();
    UseBelts.clear();
}

} // namespace Quindle
