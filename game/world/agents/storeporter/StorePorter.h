// A porter hired by the shop: it fetches goods of its slot's kinds from the storages at the belt ends and
// puts them on shelves with room, driven by a five-state machine. Its hire level sets its look and load; the
// waiter buffs raise its speed and load.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/world/agents/AgentFsm.h"
#include "game/world/agents/StoreNPC.h"

namespace engine
{
class Animator;
}

namespace Quindle
{

class GoodsStorage;
class StoreShelf;

enum class StorePorterState
{
    StorePorterWait = 0,
    StorePorterMoveToStorage = 1,
    StorePorterWaitStorage = 2,
    StorePorterMoveToShelf = 3,
    StorePorterPutOnShelf = 4,
};
const char* StorePorterStateName(StorePorterState state);

class StorePorter : public StoreNPC
{
public:
    static constexpr float StorageReach = 2.5f;

    // The animators of the skin models by look (the level row's Model, from 1); one is active.
    std::vector<engine::Ref<engine::Animator>> NPCList;
    std::vector<engine::Ref<engine::GameObject>> Plates;
    engine::Ref<engine::Transform> WaitPos;
    engine::Ref<GoodsStorage> targetGoodsStorage;
    engine::Ref<StoreShelf> targetShelf;
    bool IsIdle = true;
    bool IsCarrying = false;
    // On the way back to the post (the waiting state's walk).
    bool walkingToPost = false;
    int porterId = 0;
    int porterLevel = 0;

    void Init(int porterId, int porterLevel);
    void Upgrade(int porterLevel);
    void ChangeFsmState(StorePorterState state) { m_fsm.Request(state); }
    bool OnFsmUpdateChangeAction(StorePorterState state, const std::function<void()>& action)
    {
        return m_fsm.Take(state, action);
    }
    StorePorterState StorePorterCurrentState() const { return m_fsm.Last(); }
    std::string CurrentStateName() const { return m_fsm.CurrentStateName(); }
    void SetRunning();
    void SetIdle();
    void SetCarrying(bool carrying);
    void FindTargetGoodsStorage();
    int CarriedCount() const;
    bool AtWaitPos() const;

    bool AddItem(ResourceItem& item) override;
    ResourceItem* ReduceStackItem(ItemCollectType collectType) override;
    void OnUpdate(float delta) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;

private:
    AgentFsm<StorePorter, StorePorterState> m_fsm{&StorePorterStateName, true};
};

} // namespace Quindle
