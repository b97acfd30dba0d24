// The AI porter's upgrades, animations, claims and carrying.
#include "game/world/agents/aiporter/AIPorter.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/core/ProxyManager.h"
#include "game/economy/NewRecruitmentProxy.h"
#include "game/economy/RecruitmentProxy.h"
#include "game/world/agents/aiporter/AIPorterStates.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/player/CarryItemHelper.h"

namespace Quindle
{

// Equips a porter, animates it and guards its claim on a storage, while the states decide when to
// walk, load and deliver. InitAIPorter starts the machine and then applies the bought upgrades;
// the states call back into the movement, clip and claim helpers here. The kind flags select the
// source of cart, speed and load, so they have to be set before InitAIPorter. Despawning gives
// back the claim, destroys the machine and clears the flags for the next use.
const char* AIPorterStateName(AIPorterState state)
{
    switch (state)
    {
    case AIPorterState::AiInitState:
        return "AiInitState";
    case AIPorterState::AiSearchState:
        return "AiSearchState";
    case AIPorterState::AiMoveToResoure:
        return "AiMoveToResoure";
    case AIPorterState::AiMoveToSettlement:
        return "AiMoveToSettlement";
    case AIPorterState::AiWaitSettlement:
        return "AiWaitSettlement";
    case AIPorterState::AiNoneState:
        return "AiNoneState";
    case AIPorterState::AiWaitLaunchState:
        return "AiWaitLaunchState";
    }
    return "AiInitState";
}

void AIPorter::OnInit(PrefabPoolManager& ppm)
{
    Porter::OnInit(ppm);
    if (!navMeshAgentPorter) navMeshAgentPorter = GetComponent<engine::NavMeshAgent>();
    if (!aiCarry) aiCarry = GetComponent<AICarryItemHelper>();
    if (AICarryItemHelper* carry = aiCarry.Get())
    {
        // The callback holds a Ref rather than a bare this, so it answers false once the porter is
        // gone.
        engine::Ref<AIPorter> self(this);
        carry->isPushCart = [self] { return self && self->IsPushCart(); };
    }
}

void AIPorter::OnSpawn(PrefabPoolManager& ppm)
{
    Porter::OnSpawn(ppm);
    // Forced, because isPlayUpBody may already hold this value from the previous use and the clip
    // would then be skipped.
    PlayAnimaUpBody(GetResourceItemsCount() > 0, "Idle_getsomething", true);
    goodsStorageFind.Reset();
    if (engine::NavMeshAgent* agent = navMeshAgentPorter.Get()) agent->SetEnabled(true);
}

void AIPorter::OnDeSpawn(PrefabPoolManager& ppm)
{
    Porter::OnDeSpawn(ppm);
    if (engine::NavMeshAgent* agent = navMeshAgentPorter.Get()) agent->SetEnabled(false);
    // An unreleased claim would keep the storage locked, and other porters pass over locked
    // storages in IsHadPointMove.
    ReleaseClaim();
    m_fsm.Destroy();
    if (AICarryItemHelper* carry = aiCarry.Get()) carry->ClearCarryType();
    IsRewardBoxAiPorter = false;
    IsLeaderAiPorter = false;
}

void AIPorter::OnUpdate(float delta)
{
    Porter::OnUpdate(delta);
    m_fsm.Update(delta, delta);
}

void AIPorter::InitFsm(const std::string& name, AIPorterState start)
{
    // An existing machine is reused; OnDeSpawn destroys it, so a respawned porter gets a new one
    // under its new name.
    if (!m_fsm.Exists())
        m_fsm.Create(name, this, std::make_unique<AiSearchState>(), std::make_unique<AiMoveToResoure>(),
                     std::make_unique<AiMoveToSettlement>(), std::make_unique<AiWaitSettlement>(),
                     std::make_unique<AiNoneState>(), std::make_unique<AiWaitLaunchState>());
    if (m_fsm.IsRunning())
    {
        // A running machine is only asked to change: the current state has to take the request in
        // its own update.
        ChangeFsmState(start);
        return;
    }
    // AIPorterCurrentState reads this value, and RefreshAiPorterUpgrade relies on it straight
    // after the start to recognise a porter waiting for hire.
    m_fsm.SetLast(start);
    if (start == AIPorterState::AiWaitLaunchState)
        m_fsm.Start<AiWaitLaunchState>();
    else
        m_fsm.Start<AiSearchState>();
}

void AIPorter::InitAIPorter(int porterId, bool isSourceLeader)
{
    AiId = porterId;
    // A pad's porter and one hired on the leader's screen may share a number: their machines may not share a
    // name.
    InitFsm(std::string(IsLeaderAiPorter ? "AIPorterFsm_Leader_" : "AIPorterFsm_") + std::to_string(AiId),
            isSourceLeader ? AIPorterState::AiSearchState : AIPorterState::AiWaitLaunchState);
    // Has to follow InitFsm: for a pad that is already unlocked it asks the waiting machine to
    // start searching.
    RefreshAiPorterUpgrade();
}

// The answer also steers clip names and the upper-body layer, so a change of cart has to be
// followed by ApplyCart to update what is playing. If the proxy or its data is absent, a porter
// other than a reward box's has no cart.
bool AIPorter::IsPushCart() const
{
    if (IsRewardBoxAiPorter) return true;
    if (IsLeaderAiPorter)
    {
        NewRecruitmentProxy* upgrades = ProxyManager::Get<NewRecruitmentProxy>();
        return upgrades && upgrades->GetCurrentUpgradeLevel(RecruitmentUpgradeType::AIPorterCapacity) > 0;
    }
    RecruitmentProxy* proxy = ProxyManager::Get<RecruitmentProxy>();
    const RecruitmentProxy::AiPorterData* data = proxy ? proxy->GetAiPorterData(AiId) : nullptr;
    return data && data->PushCartLevel != 0;
}

void AIPorter::ApplyCart(int capacity)
{
    if (AICarryItemHelper* carry = aiCarry.Get())
    {
        carry->SetCapacity(capacity);
        carry->ReFreshAllResPos();
    }
    // Swaps the clip now playing for its cart version, for example "Run" for "Move_TuiChe"; the
    // upper body is then released, since the goods are no longer held in the hands.
    PlayAnimaNormal(CartClip(CurrentClip()));
    PlayAnimaUpBody(false, "None", true);
}

// Speed and load are worked out from the base values on each call, so it can be repeated after any
// purchase without adding up.
void AIPorter::RefreshAiPorterUpgrade()
{
    float speed = AiporterBaseSpeed;
    int capacity = AiporterBaseCapacity;
    auto show = [](const engine::Ref<engine::GameObject>& go, bool on)
    {
        if (engine::GameObject* g = go.Get()) g->SetActive(on);
    };
    if (IsRewardBoxAiPorter || IsLeaderAiPorter)
    {
        // A reward box's porter works at the screen's top levels; one hired there at the levels bought.
        NewRecruitmentProxy* upgrades = ProxyManager::Get<NewRecruitmentProxy>();
        const bool top = IsRewardBoxAiPorter;
        const int s =
            upgrades ? upgrades->GetCurrentLevelEffectValue(RecruitmentUpgradeType::AIPorterSpeed, top) : 0;
        const int c =
            upgrades ? upgrades->GetCurrentLevelEffectValue(RecruitmentUpgradeType::AIPorterCapacity, top)
                     : 0;
        show(pushCartObj, IsPushCart());
        // The effect value is added to the base load: a value of 3 gives 4 + 3 = 7.
        capacity = c + AiporterBaseCapacity;
        if (IsPushCart())
            ApplyCart(capacity);
        else if (AICarryItemHelper* carry = aiCarry.Get())
            carry->SetCapacity(capacity);
        for (const auto* o : {&shoesLeftObj, &shoesRightObj})
            show(*o, s > 0);
        show(feetSkinObj, s == 0);
        // The effect value is a percentage of the base speed: 50 gives 2 + 2 * 50 * 0.01 = 3.
        if (s >= 1) speed = AiporterBaseSpeed + AiporterBaseSpeed * s * 0.01f;
    }
    else
    {
        RecruitmentProxy* proxy = ProxyManager::Get<RecruitmentProxy>();
        const RecruitmentProxy::AiPorterData* data = proxy ? proxy->GetAiPorterData(AiId) : nullptr;
        // This is how a pad's porter gets to work: once its data is unlocked, the next refresh
        // asks it to leave the waiting state.
        if (data && !data->IsLock && AIPorterCurrentState() == AIPorterState::AiWaitLaunchState)
            ChangeFsmState(AIPorterState::AiSearchState);
        show(pushCartObj, IsPushCart());
        if (data && data->PushCartLevel > 0)
        {
            // A pad's cart replaces the base load with a flat 8, whatever its level; shoes
            // likewise set a fixed speed of 3.
            capacity = CartCapacity;
            ApplyCart(capacity);
        }
        else if (AICarryItemHelper* carry = aiCarry.Get())
            carry->SetCapacity(capacity);
        const bool shoes = data && data->ShoesLevel > 0;
        for (const auto* o : {&shoesLeftObj, &shoesRightObj})
            show(*o, shoes);
        show(feetSkinObj, !shoes);
        if (shoes) speed = ShoesSpeed;
    }
    if (engine::NavMeshAgent* agent = navMeshAgentPorter.Get()) agent->speed = speed;
}

std::string AIPorter::CurrentClip() const
{
    const engine::Animator* a = aniamtor.Get();
    return a ? a->GetCurrentAnimatorStateInfo(0).name : std::string();
}

std::string AIPorter::CartClip(const std::string& name) const
{
    // Names without a cart version pass unchanged, so mapping an already mapped name is harmless;
    // ApplyCart and PlayAnimaNormal together do so.
    if (!IsPushCart()) return name;
    if (name == "Run") return "Move_TuiChe";
    if (name == "Idle") return "Idle_TuiChe";
    return name;
}

void AIPorter::PlayAnimaNormal(const std::string& name)
{
    engine::Animator* a = aniamtor.Get();
    if (!a || name.empty()) return;
    const std::string now = CurrentClip();
    const std::string target = CartClip(name);
    // The target is compared after mapping, so asking for "Run" every tick doesn't restart the
    // cart's walk.
    if (now.empty() || now == target) return;
    a->CrossFade(target, 0.1f, 0);
}

void AIPorter::PlayAnimaUpBody(bool isPlay, const std::string& name, bool isForce)
{
    if (isPlay == isPlayUpBody && !isForce) return;
    isPlayUpBody = isPlay;
    // With a cart the layer plays "None" even when isPlay is true, yet isPlayUpBody still records
    // the request.
    if (engine::Animator* a = aniamtor.Get())
        a->CrossFade(isPlay && !IsPushCart() ? name : std::string("None"), 0.1f, 1);
}

void AIPorter::SetNavMeshAgentMove(engine::Vector3 point)
{
    engine::NavMeshAgent* agent = navMeshAgentPorter.Get();
    if (!agent || !agent->IsEnabled()) return;
    // The agent may have been stopped earlier; a new destination alone wouldn't lift that.
    agent->SetStopped(false);
    agent->SetDestination(point);
}

void AIPorter::ResetPath()
{
    if (engine::NavMeshAgent* agent = navMeshAgentPorter.Get(); agent && agent->IsEnabled())
        agent->ResetPath();
}

bool AIPorter::NearPathEnd(float distance) const
{
    const engine::NavMeshAgent* agent = navMeshAgentPorter.Get();
    if (!agent || !agent->IsEnabled()) return true;
    // No path counts as arrived, as does a missing or disabled agent, so a walking state moves on
    // instead of waiting for good. Otherwise the straight line to the path's end is measured, not
    // the way left along it.
    if (!agent->hasPath()) return true;
    return engine::Vector3::Distance(GetTransform().GetPosition(), agent->pathEndPosition()) < distance;
}

int AIPorter::GetResourceItemsCount() const
{
    const CarryItemHelper* carry = Carry();
    return carry ? static_cast<int>(carry->resourceItems.size()) : 0;
}

bool AIPorter::IsHadPointMove()
{
    // A claim already held is kept without looking at the storage's stock again.
    if (!goodsStorageFind)
    {
        World* gm = world();
        if (gm)
            for (GoodsStorage* storage : gm->Registry().Units<GoodsStorage>())
                if (storage->GetResourceItemsCount() > 0 && !storage->IsAiPorterLocked())
                {
                    goodsStorageFind = storage;
                    storage->SetAiPorterLocked(true);
                    // Remembers that the lock is this porter's own, so ReleaseClaim never unlocks
                    // a storage it didn't mark.
                    m_claimed = true;
                    break;
                }
    }
    return static_cast<bool>(goodsStorageFind);
}

void AIPorter::IdleMove()
{
    World* gm = world();
    if (!gm) return;
    GoodsStorage* last = nullptr;
    for (GoodsStorage* storage : gm->Registry().Units<GoodsStorage>())
        if (storage->GetResourceItemsCount() > 0) last = storage;
    // The last stocked storage in registry order is used, claimed or not; the porter only heads
    // that way and locks nothing.
    if (!last) return;
    PlayAnimaNormal("Run");
    SetNavMeshAgentMove(last->GetTransform().GetPosition());
}

void AIPorter::ReleaseClaim()
{
    if (GoodsStorage* storage = goodsStorageFind.Get(); storage && m_claimed)
        storage->SetAiPorterLocked(false);
    // Both marks are cleared, which makes a second release do nothing.
    m_claimed = false;
    goodsStorageFind.Reset();
}

void AIPorter::SetAgentAndColliderEnabled(bool on)
{
    if (engine::NavMeshAgent* agent = navMeshAgentPorter.Get()) agent->SetEnabled(on);
    if (engine::Collider* c = bodyCollider.Get()) c->SetEnabled(on);
}

bool AIPorter::AddItem(ResourceItem& item)
{
    PlayAnimaUpBody(true, "Idle_getsomething", false);
    return Porter::AddItem(item);
}

ResourceItem* AIPorter::ReduceStackItem(ItemCollectType collectType)
{
    // Taken before the item leaves, so 1 means the hands are about to be empty.
    const int carried = GetResourceItemsCount();
    PlayAnimaUpBody(carried > 1, "Idle_getsomething", false);
    if (carried <= 1)
        if (AICarryItemHelper* carry = aiCarry.Get()) carry->ClearCarryType();
    // The carry type is already cleared when the last item goes, so the next load decides afresh
    // between a making part and a truck.
    return Porter::ReduceStackItem(collectType);
}

} // namespace Quindle
