// Walking to a point with the watch: stuck for 3 s puts the character on its point, half a unit short it
// stops and glides there; a point the agent cannot reach ends the walk where the agent stopped.
#include "game/world/agents/StoreNPC.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"

namespace Quindle
{

// Safe to repeat while the clip runs: the same name changes nothing, so the clip does not restart.
// Another clip is blended over 0.1, and with no state name yet the clip starts at once, there
// being nothing to blend from.
void StoreNPC::PlayAnimaNormal(engine::Animator& animator, const char* name)
{
    const engine::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    if (!info.name.empty() && info.name != name)
        animator.CrossFade(name, 0.1f, 0);
    else if (info.name.empty())
        animator.Play(name, 0);
}

void StoreNPC::OnInit(PrefabPoolManager& ppm)
{
    Porter::OnInit(ppm);
    if (!navMeshAgent) navMeshAgent = GetComponent<engine::NavMeshAgent>();
}

void StoreNPC::OnSpawn(PrefabPoolManager& ppm)
{
    Porter::OnSpawn(ppm);
    // The agent stays off after a spawn until a walk turns it on in SetNavMeshAgentMove.
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) agent->SetEnabled(false);
}

void StoreNPC::OnDeSpawn(PrefabPoolManager& ppm)
{
    Porter::OnDeSpawn(ppm);
    // Ends the watch before the character goes back to the pool; otherwise it could still move the
    // character or call the old walk's callback.
    StopRoutine(m_watch);
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) agent->SetEnabled(false);
}

bool StoreNPC::IsNavigating() const
{
    const engine::NavMeshAgent* agent = navMeshAgent.Get();
    return agent && agent->IsEnabled() && agent->hasPath() && !agent->isStopped();
}

void StoreNPC::SetNavMeshAgentMove(engine::Vector3 point)
{
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    if (!agent) return;
    agent->SetEnabled(true);
    agent->SetStopped(false);
    agent->SetDestination(point);
}

void StoreNPC::SetNavMeshAgentMove(engine::Vector3 point, std::function<void()> done)
{
    // With no agent there is no walk and no watch, so `done` is not called.
    if (!navMeshAgent) return;
    SetNavMeshAgentMove(point);
    // A glide left from an earlier walk would keep writing the position against the agent.
    engine::DOKill(GetTransform());
    StartWatch(point, std::nullopt, std::move(done));
}

void StoreNPC::SetNavMeshAgentMove(engine::Vector3 point, engine::Vector3 facing, std::function<void()> done)
{
    if (!navMeshAgent) return;
    SetNavMeshAgentMove(point);
    StartWatch(point, facing, std::move(done));
}

bool StoreNPC::StopNavMeshAgentMove()
{
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    if (!agent) return false;
    // Read before the lines below change the agent, since the stopped flag set there would make
    // the answer false.
    const bool wasMoving = agent->IsEnabled() && agent->hasPath() && !agent->isStopped();
    if (agent->IsEnabled()) agent->SetDestination(GetTransform().GetPosition());
    agent->SetStopped(true);
    StopRoutine(m_watch);
    return wasMoving;
}

void StoreNPC::ForceNPCPosition(engine::Vector3 point, bool alignAngle, engine::Vector3 facing,
                                float duration, std::function<void()> done)
{
    engine::Transform& t = GetTransform();
    // `done` hangs on the move alone; the turn runs beside it for the same duration.
    engine::DOMove(t, point, duration)
        .OnComplete(
            [done = std::move(done)]
            {
                if (done) done();
            });
    if (alignAngle) engine::DORotate(t, facing, duration);
}

void StoreNPC::StartWatch(engine::Vector3 point, std::optional<engine::Vector3> facing,
                          std::function<void()> done)
{
    // One watch at a time: a new walk drops the former one without calling its callback. On an
    // inactive character no watch starts, so `done` is dropped too.
    StopRoutine(m_watch);
    if (IsActiveAndEnabled()) m_watch = StartRoutine(Watch(point, facing, std::move(done)));
}

engine::Routine StoreNPC::Watch(engine::Vector3 point, std::optional<engine::Vector3> facing,
                                std::function<void()> done)
{
    engine::Transform& t = GetTransform();
    engine::Vector3 last = t.GetPosition();
    float stuck = 0;
    co_await engine::NextFrame{};
    for (;;)
    {
        const engine::Vector3 now = t.GetPosition();
        // The limit is on the squared distance, so a step under 0.00001 units counts as standing
        // still. Any larger step sets the count back to zero, so separate short halts do not add
        // up.
        if ((now - last).SqrMagnitude() < 1e-10f)
            stuck += engine::Time::DeltaTime();
        else
            stuck = 0;
        last = now;
        engine::NavMeshAgent* agent = navMeshAgent.Get();
        // Tested before the stuck count, which would otherwise run out on a halted character and
        // set it on the point.
        if (agent && agent->walkState() == engine::NavWalkState::Unreachable)
        {
            // The point lies beyond the walkable ground: the walk ends where the agent stopped, rather than
            // putting the character through a wall or leaving it waiting.
            ++s_unreachable;
            engine::Log::Warning("A store character cannot reach its point (" + std::to_string(point.x) +
                                 ", " + std::to_string(point.z) + "): it stops at the nearest place");
            StopNavMeshAgentMove();
            if (facing) t.SetEulerAngles(*facing);
            if (done) done();
            co_return;
        }
        if (stuck > StuckSeconds)
        {
            if (agent) agent->SetStopped(true);
            co_await engine::WaitForSeconds(0.2);
            t.SetPosition(point);
            if (facing) t.SetEulerAngles(*facing);
            if (done) done();
            co_return;
        }
        // Measured before the pause below and used after it for the glide's length, which holds
        // because the agent is stopped in between.
        const float d = engine::Vector3::Distance(now, point);
        if (d < GlideDistance)
        {
            if (agent)
            {
                agent->SetDestination(now);
                agent->SetStopped(true);
            }
            co_await engine::WaitForSeconds(0.1);
            // The glide keeps the walking pace: 0.4 units at speed 2 take 0.2 s. BaseSpeed stands
            // in for a missing agent or a speed of zero, which would otherwise be the divisor.
            const float speed = agent && agent->speed > 0 ? agent->speed : BaseSpeed;
            // The callback moves into the glide, so it fires when the tween completes, after this
            // routine has ended. The zero vector is never used as a facing, because the flag
            // before it is false whenever no facing was given.
            ForceNPCPosition(point, facing.has_value(), facing.value_or(engine::Vector3{}), d / speed,
                             std::move(done));
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

} // namespace Quindle
