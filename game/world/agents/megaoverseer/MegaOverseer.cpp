// The mega overseer: its claim on a sleeper, its stroll, its shout and slap, and its life in the pool.
#include "game/world/agents/megaoverseer/MegaOverseer.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/world/agents/megaoverseer/MegaOverseerStates.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/SlapHelper.h"
#include "game/world/lines/Worker.h"

namespace Quindle
{

// Runs a roaming overseer as a state machine that looks for a sleeping worker, walks and shouts.
// GetPointsMove claims a sleeper by setting isMegaOverseerLocked, which keeps other searches off
// it, while PickStrollTarget picks a random worker to walk to. CheckSleepWorkerAndHit turns,
// shouts and slaps by tween and timers, then goes back to the search. SleepWorkerFind carries the
// target through all of this, and ReleaseTarget gives it up on a new claim, a new stroll or a
// return to the pool.
const char* MegaOverseerStateName(MegaOverseerState state)
{
    switch (state)
    {
    case MegaOverseerState::MegaOverseerSearch:
        return "MegaOverseerSearch";
    case MegaOverseerState::MegaOverseerMove:
        return "MegaOverseerMove";
    case MegaOverseerState::MegaOverseerShout:
        return "MegaOverseerShout";
    }
    return "MegaOverseerSearch";
}

// ---- Life in the pool

void MegaOverseer::OnInit(PrefabPoolManager& ppm)
{
    OverseerBase::OnInit(ppm);
    if (!slapHelper) slapHelper = GetComponent<SlapHelper>();
}

void MegaOverseer::OnSpawn(PrefabPoolManager& ppm)
{
    OverseerBase::OnSpawn(ppm);
    PlayAnimaNormal("Idle");
    KillAllTimer();
}

void MegaOverseer::OnDeSpawn(PrefabPoolManager& ppm)
{
    OverseerBase::OnDeSpawn(ppm);
    // A pooled overseer is used again, so its machine ends here and InitOverseer creates a new
    // one.
    m_fsm.Destroy();
    m_fsm.SetLast(MegaOverseerState::MegaOverseerSearch);
    // Another mega overseer may take the sleeper this one was walking to.
    ReleaseTarget();
    KillAllTimer();
}

void MegaOverseer::OnUpdate(float delta)
{
    OverseerBase::OnUpdate(delta);
    m_fsm.Update(delta, delta);
}

void MegaOverseer::InitOverseer()
{
    if (!m_fsm.Exists())
        m_fsm.Create("MegaOverseerFsm_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)), this,
                     std::make_unique<MegaOverseerMove>(), std::make_unique<MegaOverseerSearch>(),
                     std::make_unique<MegaOverseerShout>());
    // A second call without a despawn in between finds the machine running and only sends it back
    // to the search.
    if (m_fsm.IsRunning())
        ChangeFsmState(MegaOverseerState::MegaOverseerSearch);
    else
    {
        m_fsm.SetLast(MegaOverseerState::MegaOverseerSearch);
        m_fsm.Start<MegaOverseerSearch>();
    }
    // The agent is off while the rotation is set and the starting position is read, so that it
    // cannot turn or shift the overseer meanwhile.
    SetAgentEnabled(false);
    GetTransform().SetRotation(engine::Quaternion::Euler(0, 145, 0));
    OverseerInitPos = GetTransform().GetPosition();
    SetAgentEnabled(true);
    // Its spawn dressed it before the office marked it as a reward box's.
    if (IsRewardBoxOverseer) FreshWearShoesAndSpeed();
}

// ---- The search

bool MegaOverseer::GetPointsMove(std::vector<ConveyorBelt*>& useBelts)
{
    World* gm = world();
    if (gm)
        for (ConveyorBelt* belt : LineKinds::Belts(*gm))
        {
            if (!belt || belt->recyled || belt->Workers().empty()) continue;
            // Belts are gathered only up to the one with the claimed sleeper, so the list is
            // complete only when no sleeper was claimed.
            useBelts.push_back(belt);
            for (const auto& ref : belt->Workers())
            {
                Worker* w = ref.Get();
                if (!w || w->isMegaOverseerLocked || w->CurWorkerState() != WorkerState::Sleeping) continue;
                // A sleeper of its own is given back before it claims another.
                ReleaseTarget();
                SleepWorkerFind = w;
                w->isMegaOverseerLocked = true;
                return true;
            }
        }
    // No free sleeper was found: the answer is still true while an earlier target is held.
    return SleepWorkerFind.Get() != nullptr;
}

void MegaOverseer::PickStrollTarget(const std::vector<ConveyorBelt*>& useBelts)
{
    ReleaseTarget();
    if (useBelts.empty()) return;
    ConveyorBelt* belt =
        useBelts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(useBelts.size())))];
    const auto& workers = belt->Workers();
    if (workers.empty()) return;
    Worker* w =
        workers[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(workers.size())))].Get();
    if (!w) return;
    // A worker nearer than StrollNearDistance is not worth a walk: the target stays empty, as it
    // does with no belts.
    if ((w->GetTransform().GetPosition() - GetTransform().GetPosition()).Magnitude() < StrollNearDistance)
        return;
    SleepWorkerFind = w;
}

void MegaOverseer::ReleaseTarget()
{
    if (Worker* w = SleepWorkerFind.Get())
        if (w->isMegaOverseerLocked) w->isMegaOverseerLocked = false;
    SleepWorkerFind = nullptr;
}

// ---- The shout

engine::Vector3 MegaOverseer::GetWorkerShoutPoint(const Worker& worker)
{
    return worker.GetTransform().GetPosition();
}

void MegaOverseer::CheckSleepWorkerAndHit()
{
    // Timers from an earlier shout are dropped first, so that they cannot slap or change state
    // during this one.
    KillAllTimer();
    Worker* sleeper = SleepWorkerFind.Get();
    // The worker may have woken or been recycled since it was chosen; a stroll target that is
    // awake ends here too.
    if (!sleeper || sleeper->recyled || sleeper->CurWorkerState() != WorkerState::Sleeping)
    {
        ChangeFsmState(MegaOverseerState::MegaOverseerSearch);
        return;
    }
    const engine::Vector3 to = sleeper->GetTransform().GetPosition() - GetTransform().GetPosition();
    // The yaw is measured from +z towards +x: a sleeper at (1, 0, 0) from here gives atan2(1, 0) =
    // 90 degrees.
    const float yaw = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
    const engine::Ref<MegaOverseer> self(this);
    engine::DORotate(GetTransform(), {0, yaw, 0}, TurnSeconds)
        .OnComplete(
            [self]
            {
                if (MegaOverseer* o = self.Get()) o->Shout();
            })
        .SetTarget(GetTransform());
    engine::TimerService::Options options;
    options.owner = this;
    const engine::Ref<Worker> target(sleeper);
    delayTimer1 = engine::Engine::Current()->Timers().Register(
        SlapDelay,
        [self, target]
        {
            MegaOverseer* o = self.Get();
            Worker* w = target.Get();
            SlapHelper* slap = o ? o->slapHelper.Get() : nullptr;
            if (!o || !w || !slap) return;
            // An even draw of 0 or 1 sets the flag, and only a slap that TrySlapFace accepts is
            // counted.
            if (slap->TrySlapFace(w, engine::Random::Range(0, 2) == 0)) ++o->slapWorkerCount;
        },
        options);
    // The return to the search has its own timer, so it comes even when the slap finds no worker.
    delayTimer3 = engine::Engine::Current()->Timers().Register(
        BackToSearchDelay,
        [self]
        {
            if (MegaOverseer* o = self.Get()) o->ChangeFsmState(MegaOverseerState::MegaOverseerSearch);
        },
        options);
}

// ---- Walking

void MegaOverseer::StopWalking()
{
    // Drops the path only; the agent stays enabled.
    if (engine::NavMeshAgent* agent = navMeshAgentOverseer.Get()) agent->ResetPath();
}

} // namespace Quindle
