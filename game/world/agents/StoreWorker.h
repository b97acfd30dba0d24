// The base of the stores' hired hands (the shop's porters and the restaurant's waiters): a post to wait at,
// the goods of its slot, a look and a load by hire level, the waiter buffs on its speed and load, and the
// carrying look with its plates.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/world/agents/StoreNPC.h"
#include "game/world/stores/StoreAgents.h"

namespace engine
{
class Animator;
}

namespace Quindle
{

class GoodsStorage;

class StoreWorker : public StoreNPC, public StoreHand
{
public:
    // The animators of the skin models by look (the hire row's Model, from 1); one is active.
    std::vector<engine::Ref<engine::Animator>> NPCList;
    std::vector<engine::Ref<engine::GameObject>> Plates;
    engine::Ref<engine::Transform> WaitPos;
    engine::Ref<GoodsStorage> targetGoodsStorage;
    bool IsIdle = true;
    bool IsCarrying = false;
    // On the way back to the post (the waiting state's walk).
    bool walkingToPost = false;
    int porterId = 0;
    int porterLevel = 0;

    // Takes the slot and the hire level and starts the worker's own machine.
    virtual void Init(int porterId, int porterLevel) = 0;
    void Upgrade(int porterLevel);
    void Hire(engine::Transform* post, const std::vector<int>& goods, int id, int level) override;
    void Promote(int porterLevel) override { Upgrade(porterLevel); }
    void SetRunning();
    void SetIdle();
    void SetCarrying(bool carrying);
    // The first storage fed by a line whose product is one of the worker's goods; kept as it was without one.
    void FindTargetGoodsStorage();
    int CarriedCount() const;
    bool AtWaitPos() const;
    // Walks back to the post; the arrival sets the worker idle.
    void WalkToPost();

    bool AddItem(ResourceItem& item) override;
    ResourceItem* ReduceStackItem(ItemCollectType collectType) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;

protected:
    void BeginWork(int id, int level);
};

} // namespace Quindle
