// What the overseer and the mega overseer share: the walking agent, its speed with the bought boosts, the
// shoes that show the boost, the body's animations, the shout, and the slap's pending timers.
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/TimerService.h"
#include "game/core/EventArg.h"
#include "game/core/EventManager.h"
#include "game/world/kernel/TUnit.h"

namespace engine
{
class Animator;
class NavMeshAgent;
class ParticleSystem;
} // namespace engine

namespace Quindle
{

class OverseerBase : public TUnit
{
public:
    static constexpr float RepurchaseSpeedBonus = 0.5f;

    engine::Ref<engine::NavMeshAgent> navMeshAgentOverseer;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> shoutParticleSystem;
    engine::Ref<engine::GameObject> shoeLeftObj, shoeRightObj;
    float baseSpeed = 2.5f;
    // A mega overseer that came from a reward box walks as fast as the best upgrade.
    bool IsRewardBoxOverseer = false;

    // The walking speed with the overseer repurchase (+0.5) and the speed upgrade (a percentage of the base).
    static float SpeedFor(float baseSpeed, bool repurchased, int upgradePercent, bool boosted);

    void OnInit(PrefabPoolManager& ppm) override;
    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    virtual void FreshWearShoesAndSpeed();

    // Walks to `point` while the agent is on and the character active.
    void SetNavMeshAgentMove(engine::Vector3 point);
    // Within `distance` of where the agent's way ends (or nowhere to go).
    bool ArrivedWithin(float distance) const;
    void SetAgentEnabled(bool enabled);
    void PlayAnimaNormal(const char* name);
    void Shout();
    // Stops the turn and the pending slap and walk-on.
    void KillAllTimer();

protected:
    engine::TimerHandle delayTimer1, delayTimer3;

private:
    void OnPurchaseOverseer(const EventArgList& args);

    EventManager::EventDelegate m_purchase;
};

} // namespace Quindle
