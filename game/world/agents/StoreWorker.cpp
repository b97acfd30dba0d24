// Looks, load, speed and the carrying look of the stores' hired hands.
#include "game/world/agents/StoreWorker.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/datatables/DRStorePorterConfig.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/player/CarryItemHelper.h"
#include "game/world/player/PlayerBuffHelper.h"
#include "game/world/stores/StoreGoods.h"
#include "game/world/stores/StoreRows.h"

namespace Quindle
{

// Dresses, loads and paces a store worker, and keeps its body clip and carrying layer in step with
// two flags, IsIdle and IsCarrying. Hire stores the post and goods, then calls Init; BeginWork
// resets the flags before Upgrade, because Upgrade poses the chosen model from them. Later changes
// go through SetRunning, SetIdle and SetCarrying, which touch only the active model, while AddItem
// and ReduceStackItem drive the carrying look from the stack.
void StoreWorker::BeginWork(int id, int level)
{
    porterId = id;
    IsIdle = true;
    IsCarrying = false;
    Upgrade(level);
}

void StoreWorker::Hire(engine::Transform* post, const std::vector<int>& goods, int id, int level)
{
    // Post and goods are set before Init, which starts the worker's machine, so its states find
    // both in place.
    WaitPos = post;
    GoodsList = goods;
    Init(id, level);
}

void StoreWorker::Upgrade(int level)
{
    porterLevel = level;
    const DRStorePorterConfig* row = StoreRows::Porter(level);
    // Without a row for the level the worker falls back to model 1, the first entry of NPCList,
    // and a base load of 2.
    const int model = row ? row->Model() : 1;
    for (std::size_t i = 0; i < NPCList.size(); ++i)
        if (engine::Animator* a = NPCList[i].Get())
        {
            const bool on = static_cast<int>(i) == model - 1;
            a->GetGameObject().SetActive(on);
            if (!on) continue;
            // A model switched on here missed the clips sent while it was inactive, so body and
            // carrying layer are both set again from the flags.
            PlayAnimaNormal(*a, IsIdle ? "Idle" : "Run");
            a->CrossFade(IsCarrying ? "Idle_getsomething" : "None", 0.1f, 1);
        }
    for (const auto& plate : Plates)
        if (engine::GameObject* go = plate.Get()) go->SetActive(IsCarrying);
    // The load buff is a plain count (its whole part); the speed buff a fraction on top of the base.
    if (CarryItemHelper* carry = Carry())
        carry->SetCapacity((row ? row->Capacity() : 2) +
                           static_cast<int>(std::trunc(
                               PlayerBuffHelper::GetBuffValueType(world(), PlayerBuffType::WaiterCarry))));
    if (engine::NavMeshAgent* agent = navMeshAgent.Get())
    {
        // Computed from the base constants each time, so repeated upgrades don't compound: a buff
        // of 0.5 gives speed 4.5, acceleration 12 and turning 390.
        const float factor = 1 + PlayerBuffHelper::GetBuffValueType(world(), PlayerBuffType::WaiterSpeed);
        agent->speed = BaseSpeed * factor;
        agent->acceleration = BaseAcceleration * factor;
        agent->angularSpeed = BaseAngularSpeed * factor;
    }
}

void StoreWorker::SetRunning()
{
    IsIdle = false;
    for (const auto& ref : NPCList)
        if (engine::Animator* a = ref.Get(); a && a->GetGameObject().ActiveInHierarchy())
            PlayAnimaNormal(*a, "Run");
}

void StoreWorker::SetIdle()
{
    IsIdle = true;
    for (const auto& ref : NPCList)
        if (engine::Animator* a = ref.Get(); a && a->GetGameObject().ActiveInHierarchy())
            PlayAnimaNormal(*a, "Idle");
}

void StoreWorker::SetCarrying(bool carrying)
{
    if (carrying == IsCarrying) return;
    IsCarrying = carrying;
    for (const auto& ref : NPCList)
        if (engine::Animator* a = ref.Get(); a && a->GetGameObject().ActiveInHierarchy())
            a->CrossFade(carrying ? "Idle_getsomething" : "None", 0.1f, 1);
    for (const auto& plate : Plates)
        if (engine::GameObject* go = plate.Get()) go->SetActive(carrying);
}

void StoreWorker::FindTargetGoodsStorage()
{
    if (GoodsStorage* storage = StoreGoods::StorageFor(world(), GoodsList)) targetGoodsStorage = storage;
}

int StoreWorker::CarriedCount() const
{
    const CarryItemHelper* carry = Carry();
    return carry ? carry->resourceCount() : 0;
}

bool StoreWorker::AtWaitPos() const
{
    const engine::Transform* wait = WaitPos.Get();
    if (!wait) return true;
    // Height is ignored; a squared distance under 0.01 means within 0.1 units on the floor plane.
    // A worker without a post counts as there.
    const engine::Vector3 d = wait->GetPosition() - GetTransform().GetPosition();
    return engine::Vector2{d.x, d.z}.SqrMagnitude() < 0.01f;
}

void StoreWorker::WalkToPost()
{
    // Cleared first, so the early return never leaves a stale walk flag.
    walkingToPost = false;
    engine::Transform* post = WaitPos.Get();
    if (!post || AtWaitPos()) return;
    walkingToPost = true;
    // The arrival may come after the machine is gone: it reaches the worker, never a state.
    engine::Ref<StoreWorker> self(this);
    SetNavMeshAgentMove(post->GetPosition(), post->GetEulerAngles(),
                        [self]
                        {
                            if (StoreWorker* w = self.Get())
                            {
                                w->SetIdle();
                                w->walkingToPost = false;
                            }
                        });
}

bool StoreWorker::AddItem(ResourceItem& item)
{
    SetCarrying(true);
    return StoreNPC::AddItem(item);
}

ResourceItem* StoreWorker::ReduceStackItem(ItemCollectType collectType)
{
    // Counted before the item leaves: with two carried the look stays, with the last one it ends.
    SetCarrying(CarriedCount() > 1);
    return StoreNPC::ReduceStackItem(collectType);
}

void StoreWorker::OnDeSpawn(PrefabPoolManager& ppm)
{
    StoreNPC::OnDeSpawn(ppm);
    // FindTargetGoodsStorage keeps the old target when it finds none, so without this reset a
    // respawned worker could start with its former storage.
    targetGoodsStorage.Reset();
    walkingToPost = false;
}

} // namespace Quindle
