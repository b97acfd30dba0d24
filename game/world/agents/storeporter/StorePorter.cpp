// The store porter's looks, load and speed by hire level, its animation state and its storage search.
#include "game/world/agents/storeporter/StorePorter.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/datatables/DRStorePorterConfig.h"
#include "game/economy/PlayerBuffHelper.h"
#include "game/world/GameManager.h"
#include "game/world/ResourceItem.h"
#include "game/world/agents/CarryItemHelper.h"
#include "game/world/agents/storeporter/StorePorterStates.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/stores/StoreGoods.h"
#include "game/world/stores/StoreRows.h"
#include "game/world/stores/StoreShelf.h"

namespace Quindle
{

const char* StorePorterStateName(StorePorterState state)
{
    switch (state)
    {
    case StorePorterState::StorePorterWait: return "StorePorterWait";
    case StorePorterState::StorePorterMoveToStorage: return "StorePorterMoveToStorage";
    case StorePorterState::StorePorterWaitStorage: return "StorePorterWaitStorage";
    case StorePorterState::StorePorterMoveToShelf: return "StorePorterMoveToShelf";
    case StorePorterState::StorePorterPutOnShelf: return "StorePorterPutOnShelf";
    }
    return "StorePorterWait";
}

void StorePorter::Init(int id, int level)
{
    porterId = id;
    IsIdle = true;
    IsCarrying = false;
    Upgrade(level);
    m_fsm.Create("StorePorter_" + std::to_string(StoreRows::WorldLevel()) + "_" + std::to_string(id), this,
                 std::make_unique<StorePorterWait>(), std::make_unique<StorePorterMoveToStorage>(),
                 std::make_unique<StorePorterWaitStorage>(), std::make_unique<StorePorterMoveToShelf>(),
                 std::make_unique<StorePorterPutOnShelf>());
    ChangeFsmState(StorePorterState::StorePorterWait);
    m_fsm.Start<StorePorterWait>();
}

void StorePorter::Upgrade(int level)
{
    porterLevel = level;
    const DRStorePorterConfig* row = StoreRows::Porter(level);
    const int model = row ? row->Model() : 1;
    for (std::size_t i = 0; i < NPCList.size(); ++i)
        if (engine::Animator* a = NPCList[i].Get())
        {
            a->GetGameObject().SetActive(static_cast<int>(i) == model - 1);
            if (static_cast<int>(i) != model - 1) continue;
            PlayAnimaNormal(*a, IsIdle ? "Idle" : "Run");
            a->CrossFade(IsCarrying ? "Idle_getsomething" : "None", 0.1f, 1);
        }
    for (const auto& plate : Plates)
        if (engine::GameObject* go = plate.Get()) go->SetActive(IsCarrying);
    if (CarryItemHelper* carry = Carry())
        carry->SetCapacity((row ? row->Capacity() : 2) +
                           static_cast<int>(std::floor(PlayerBuffHelper::GetBuffValueType(PlayerBuffType::WaiterCarry))));
    if (engine::NavMeshAgent* agent = navMeshAgent.Get())
    {
        const float factor = 1 + PlayerBuffHelper::GetBuffValueType(PlayerBuffType::WaiterSpeed);
        agent->speed = BaseSpeed * factor;
        agent->acceleration = BaseAcceleration * factor;
        agent->angularSpeed = BaseAngularSpeed * factor;
    }
}

void StorePorter::SetRunning()
{
    IsIdle = false;
    for (const auto& ref : NPCList)
        if (engine::Animator* a = ref.Get(); a && a->GetGameObject().ActiveInHierarchy()) PlayAnimaNormal(*a, "Run");
}

void StorePorter::SetIdle()
{
    IsIdle = true;
    for (const auto& ref : NPCList)
        if (engine::Animator* a = ref.Get(); a && a->GetGameObject().ActiveInHierarchy()) PlayAnimaNormal(*a, "Idle");
}

void StorePorter::SetCarrying(bool carrying)
{
    if (carrying == IsCarrying) return;
    IsCarrying = carrying;
    for (const auto& ref : NPCList)
        if (engine::Animator* a = ref.Get(); a && a->GetGameObject().ActiveInHierarchy())
            a->CrossFade(carrying ? "Idle_getsomething" : "None", 0.1f, 1);
    for (const auto& plate : Plates)
        if (engine::GameObject* go = plate.Get()) go->SetActive(carrying);
}

void StorePorter::FindTargetGoodsStorage()
{
    if (GoodsStorage* storage = StoreGoods::StorageFor(GoodsList)) targetGoodsStorage = storage;
}

int StorePorter::CarriedCount() const
{
    const CarryItemHelper* carry = Carry();
    return carry ? carry->resourceCount() : 0;
}

bool StorePorter::AtWaitPos() const
{
    const engine::Transform* wait = WaitPos.Get();
    if (!wait) return true;
    const engine::Vector3 d = wait->GetPosition() - GetTransform().GetPosition();
    return engine::Vector2{d.x, d.z}.SqrMagnitude() < 0.01f;
}

bool StorePorter::AddItem(ResourceItem& item)
{
    SetCarrying(true);
    return StoreNPC::AddItem(item);
}

ResourceItem* StorePorter::ReduceStackItem(ItemCollectType collectType)
{
    SetCarrying(CarriedCount() > 1);
    return StoreNPC::ReduceStackItem(collectType);
}

void StorePorter::OnUpdate(float delta)
{
    StoreNPC::OnUpdate(delta);
    m_fsm.Update(delta, delta);
}

void StorePorter::OnDeSpawn(PrefabPoolManager& ppm)
{
    StoreNPC::OnDeSpawn(ppm);
    m_fsm.Destroy();
    targetGoodsStorage.Reset();
    targetShelf.Reset();
}

} // namespace Quindle
