// The overseers' speed and shoes.
#include "game/world/agents/overseer/OverseerBase.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"
#include "game/economy/NewRecruitmentProxy.h"
#include "game/services/purchases/IAPManager.h"

namespace Quindle
{

// Gives overseers their walking speed and shoes, and wraps the agent, animator, particles and
// timers for the derived classes. Speed and shoes are worked out together in
// FreshWearShoesAndSpeed, which runs on every spawn and again when the overseer repurchase
// succeeds. The purchase listener is held from OnSpawn to OnDeSpawn. For the speed, the percentage
// applies to the base alone and the repurchase bonus is added flat: base 3 with 20 percent and no
// repurchase gives 3.6.
float OverseerBase::SpeedFor(float base, bool repurchased, int upgradePercent, bool boosted)
{
    if (!boosted) return base;
    return base + (repurchased ? RepurchaseSpeedBonus : 0.0f) +
           base * static_cast<float>(upgradePercent) * 0.01f;
}

void OverseerBase::OnInit(PrefabPoolManager& ppm)
{
    TUnit::OnInit(ppm);
    if (!navMeshAgentOverseer) navMeshAgentOverseer = GetComponent<engine::NavMeshAgent>();
    if (engine::NavMeshAgent* agent = navMeshAgentOverseer.Get()) agent->speed = baseSpeed;
    // Bound once and kept, so that OnDeSpawn removes the same delegate that OnSpawn added.
    m_purchase = EventManager::EventDelegate::Bind<&OverseerBase::OnPurchaseOverseer>(this);
}

void OverseerBase::OnSpawn(PrefabPoolManager& ppm)
{
    TUnit::OnSpawn(ppm);
    FreshWearShoesAndSpeed();
    EventManager::Instance().AddEventListener(Constant::Event::OnPurchaseSuccess, m_purchase);
}

void OverseerBase::OnDeSpawn(PrefabPoolManager& ppm)
{
    TUnit::OnDeSpawn(ppm);
    EventManager::Instance().RemoveEventListener(Constant::Event::OnPurchaseSuccess, m_purchase);
    // Cleared so that the next use of this pooled object does not inherit the boost.
    IsRewardBoxOverseer = false;
}

void OverseerBase::OnPurchaseOverseer(const EventArgList& args)
{
    if (!args.empty() && args[0].AsString() == IAPManager::kProductIDOverseerRepruchase)
        FreshWearShoesAndSpeed();
}

// A change to IsRewardBoxOverseer takes effect only when this runs again. Without the recruitment
// proxy, level and percentage count as 0, and a repurchase or the reward flag can still boost.
void OverseerBase::FreshWearShoesAndSpeed()
{
    const bool repurchased = IAPManager::HasRepurchaseOverseer();
    NewRecruitmentProxy* recruits = ProxyManager::Get<NewRecruitmentProxy>();
    const int level = recruits ? recruits->GetCurrentUpgradeLevel(RecruitmentUpgradeType::OverSeerSpeed) : 0;
    const bool boosted = repurchased || level > 0 || IsRewardBoxOverseer;
    const int percent = recruits ? recruits->GetCurrentLevelEffectValue(RecruitmentUpgradeType::OverSeerSpeed,
                                                                        IsRewardBoxOverseer)
                                 : 0;
    if (engine::NavMeshAgent* agent = navMeshAgentOverseer.Get())
        agent->speed = SpeedFor(baseSpeed, repurchased, percent, boosted);
    if (engine::GameObject* shoe = shoeLeftObj.Get()) shoe->SetActive(boosted);
    if (engine::GameObject* shoe = shoeRightObj.Get()) shoe->SetActive(boosted);
}

void OverseerBase::SetNavMeshAgentMove(engine::Vector3 point)
{
    engine::NavMeshAgent* agent = navMeshAgentOverseer.Get();
    // The request is dropped silently, not kept for later, so the agent must be enabled before the
    // call.
    if (!GetGameObject().ActiveInHierarchy() || !agent || !agent->IsEnabled()) return;
    agent->SetDestination(point);
}

bool OverseerBase::ArrivedWithin(float distance) const
{
    const engine::NavMeshAgent* agent = navMeshAgentOverseer.Get();
    // No agent or no path counts as arrived, which keeps a walking state from waiting forever.
    if (!agent || !agent->hasPath()) return true;
    // Measures the straight line to the path's end, which may differ from the requested point. At
    // 2 units a limit of 2.5 is met, one of 0.5 is not.
    return (agent->pathEndPosition() - GetTransform().GetPosition()).Magnitude() < distance;
}

void OverseerBase::SetAgentEnabled(bool enabled)
{
    if (engine::NavMeshAgent* agent = navMeshAgentOverseer.Get()) agent->SetEnabled(enabled);
}

void OverseerBase::PlayAnimaNormal(const char* name)
{
    if (engine::Animator* a = animator.Get()) a->CrossFadeInFixedTime(name, 0.1f);
}

void OverseerBase::Shout()
{
    if (engine::ParticleSystem* p = shoutParticleSystem.Get()) p->Play();
}

void OverseerBase::KillAllTimer()
{
    // Stops every tween that targets the transform, turns and glides alike, along with both delay
    // timers.
    engine::Tweens::Kill(GetTransform());
    if (delayTimer1) delayTimer1->Cancel();
    if (delayTimer3) delayTimer3->Cancel();
    delayTimer1.reset();
    delayTimer3.reset();
}

} // namespace Quindle
