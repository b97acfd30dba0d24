// The belt porter's level, its storage and its spot.
#include "game/world/agents/aiporter/CBeltAIPorter.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRCBeltAiPorterAndOverseer.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/CBeltUpgradeHelper.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/player/CarryItemHelper.h"
#include "game/world/player/PlayerBuffHelper.h"

namespace Quindle
{

// Binds a porter to one belt and keeps its look, load and speed in step with the level saved for
// that belt. Serve leads to InitCBeltAIPorter, which stores the belt and the spot, starts the
// state machine and applies the level; OnUpdate then compares the saved level with levelNum and
// refreshes on a difference. The search state calls IsHadPointMove for goods and IdleMove to walk
// home, and both depend on what the init stored.
int CBeltAIPorter::BeltLevel() const
{
    const ConveyorBelt* belt = conveyorBeltOwner.Get();
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    return belt && levels ? levels->GetCurrentCBeltAIPorterLevel(belt->buildingId) : 0;
}

// A building that is not a conveyor belt is ignored, which leaves the porter without an owner.
void CBeltAIPorter::Serve(Building& building, engine::Vector3 position)
{
    if (auto* belt = dynamic_cast<ConveyorBelt*>(&building)) InitCBeltAIPorter(*belt, position);
}

void CBeltAIPorter::InitCBeltAIPorter(ConveyorBelt& belt, engine::Vector3 pos)
{
    conveyorBeltOwner = &belt;
    engine::Transform& t = GetTransform();
    const engine::Vector3 d = belt.GetTransform().GetPosition() - t.GetPosition();
    // Turns to face the belt, with 0 degrees along +z: a belt straight along +x gives atan2(1, 0),
    // or 90 degrees. When the two points coincide there is no direction, so the rotation is kept.
    if (d.x * d.x + d.z * d.z > 1e-6f) t.SetEulerAngles({0, std::atan2(d.x, d.z) * 57.29578f, 0});
    if (engine::NavMeshAgent* agent = navMeshAgentPorter.Get()) agent->Warp(pos);
    initPos = pos;
    // Started after the belt and the spot are stored, because the search state uses both as soon
    // as it is entered.
    InitFsm("AIPorterFsm_" + std::to_string(belt.buildingId), AIPorterState::AiSearchState);
    RefreshLevelView();
}

void CBeltAIPorter::RefreshLevelView()
{
    const ConveyorBelt* belt = conveyorBeltOwner.Get();
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    if (!belt || !levels) return;
    // Stored before the row is checked, so a level without a row is tried once and not again on
    // every update.
    levelNum = BeltLevel();
    const DRCBeltAiPorterAndOverseer* row = levels->GetPorterOrOverseerData(levelNum, belt->buildingId);
    const int k = CBeltUpgradeHelper::GetAiporterAndOverObjIndexShow(levelNum);
    if (!row || static_cast<int>(levelObjs.size()) < k) return;
    if (CarryItemHelper* carry = Carry())
        carry->SetCapacity(row->AiporterCapacity() +
                           static_cast<int>(std::trunc(
                               PlayerBuffHelper::GetBuffValueType(world(), PlayerBuffType::AiPorterCarry))));
    // Each look adds 0.2 and the buff is a share of the base speed: look 2 with a buff of 0.5
    // gives 0.4 + 2.6 + 1.3 = 4.3.
    if (engine::NavMeshAgent* agent = navMeshAgentPorter.Get())
        agent->speed = static_cast<float>(k) * 0.2f + baseSpeed +
                       baseSpeed * PlayerBuffHelper::GetBuffValueType(world(), PlayerBuffType::AiPorterSpeed);
    // Read before the animator is swapped below, as the new one does not know the old motion.
    std::string clip = CurrentClip();
    for (std::size_t i = 0; i < levelObjs.size(); ++i)
        if (engine::Animator* a = levelObjs[i].Get())
            a->GetGameObject().SetActive(static_cast<int>(i) == k - 1);
    aniamtor = levelObjs[static_cast<std::size_t>(k - 1)];
    // Looks count from 1 and carts begin at the third, so cart 0 belongs to look 3.
    for (std::size_t i = 0; i < levelCarObjs.size(); ++i)
        if (engine::GameObject* cart = levelCarObjs[i].Get()) cart->SetActive(k == static_cast<int>(i) + 3);
    if (IsPushCart())
    {
        if (AICarryItemHelper* c = aiCarry.Get()) c->ReFreshAllResPos();
        if (!clip.empty()) clip = CartClip(clip);
        PlayAnimaUpBody(false, "None", false);
    }
    else
        PlayAnimaUpBody(GetResourceItemsCount() > 1, "Idle_getsomething", true);
    // The new look carries on the old one's motion.
    if (engine::Animator* a = aniamtor.Get()) a->Play(clip.empty() ? std::string("Idle") : clip, 0);
}

bool CBeltAIPorter::IsPushCart() const
{
    return levelNum >= CartFromLevel;
}

// The first storage that lists this belt decides. If it is empty the answer is false and no other
// storage is tried, though goodsStorageFind still points to it.
bool CBeltAIPorter::IsHadPointMove()
{
    goodsStorageFind.Reset();
    World* gm = world();
    const ConveyorBelt* own = conveyorBeltOwner.Get();
    if (!gm || !own) return false;
    for (GoodsStorage* storage : gm->Registry().Units<GoodsStorage>())
    {
        for (const auto& b : storage->ConveyorBelts())
            if (b && b->buildingId == own->buildingId)
            {
                goodsStorageFind = storage;
                return storage->GetResourceItemsCount() > 0;
            }
    }
    return false;
}

void CBeltAIPorter::MoveToInitPos()
{
    engine::Transform& t = GetTransform();
    // Within 1 unit counts as home; the porter then only turns to its resting angle, and older
    // tweens are killed so that they do not fight the turn.
    if (engine::Vector3::Distance(t.GetPosition(), initPos) <= 1)
    {
        engine::DOKill(t);
        engine::DORotate(t, {0, 170, 0}, 0.3f);
        return;
    }
    SetNavMeshAgentMove(initPos);
    PlayAnimaNormal("Run");
}

void CBeltAIPorter::OnUpdate(float delta)
{
    AIPorter::OnUpdate(delta);
    // The line's upgrade screen raises the level in the save; the porter follows it.
    if (conveyorBeltOwner && BeltLevel() != levelNum) RefreshLevelView();
}

void CBeltAIPorter::OnDeSpawn(PrefabPoolManager& ppm)
{
    AIPorter::OnDeSpawn(ppm);
    conveyorBeltOwner.Reset();
    levelNum = 1;
}

} // namespace Quindle
