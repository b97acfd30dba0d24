// A hired porter that walks the floor on its own: it claims a storage that holds goods, walks there and is
// loaded by it, carries the goods to the nearest truck (car parts to a making part), waits there until it is
// unloaded and starts over. A push cart raises its load, shoes its speed. Driven by a six-state machine.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/world/kernel/AgentFsm.h"
#include "game/world/player/Porter.h"
#include "game/world/stores/StoreAgents.h"

namespace engine
{
class Animator;
class Collider;
class NavMeshAgent;
} // namespace engine

namespace Quindle
{

class AICarryItemHelper;
class GoodsStorage;

enum class AIPorterState
{
    AiInitState = 0,
    AiSearchState = 1,
    AiMoveToResoure = 2,
    AiMoveToSettlement = 3,
    AiWaitSettlement = 4,
    AiNoneState = 5,
    AiWaitLaunchState = 6,
};
const char* AIPorterStateName(AIPorterState state);

class AIPorter : public Porter, public ReportedAgent
{
public:
    static constexpr int AiporterBaseSpeed = 2;
    static constexpr int AiporterBaseCapacity = 4;
    static constexpr int CartCapacity = 8;
    static constexpr float ShoesSpeed = 3;
    static constexpr float ArriveDistance = 1;
    static constexpr float SearchRetrySeconds = 2;

    engine::Ref<engine::NavMeshAgent> navMeshAgentPorter;
    engine::Ref<engine::Animator> aniamtor;
    engine::Ref<engine::Collider> bodyCollider;
    engine::Ref<engine::GameObject> feetSkinObj, shoesLeftObj, shoesRightObj, pushCartObj;
    bool isPlayUpBody = false;
    engine::Ref<GoodsStorage> goodsStorageFind;
    int AiId = 0;
    engine::Ref<AICarryItemHelper> aiCarry;
    bool IsRewardBoxAiPorter = false;
    // Hired on the porters' leader's screen: its speed and load are that screen's levels, not a pad's.
    bool IsLeaderAiPorter = false;

    // A porter of a platform (waits until hired) or of the recruitment building (works at once).
    void InitAIPorter(int porterId, bool isSourceLeader);
    void RefreshAiPorterUpgrade();
    virtual bool IsPushCart() const;
    // Claims the first storage with goods that nobody claimed; true when the porter has a claim.
    virtual bool IsHadPointMove();
    // Where the search goes when there is nothing to fetch.
    virtual void IdleMove();

    void ChangeFsmState(AIPorterState state) { m_fsm.Request(state); }
    bool OnFsmUpdateChangeAction(AIPorterState state, const std::function<void()>& action)
    {
        return m_fsm.Take(state, action);
    }
    AIPorterState AIPorterCurrentState() const { return m_fsm.Last(); }
    const char* ReportedState() const override { return AIPorterStateName(AIPorterCurrentState()); }
    void PlayAnimaNormal(const std::string& name);
    void PlayAnimaUpBody(bool isPlay, const std::string& name, bool isForce);
    void SetNavMeshAgentMove(engine::Vector3 point);
    void ResetPath();
    // The distance left to the end of the way; none when the porter has no way.
    bool NearPathEnd(float distance) const;
    int GetResourceItemsCount() const;
    void ReleaseClaim();
    // The body animation playing now ("" when none).
    std::string CurrentClip() const;
    // The cart's name of a walk or stand ("Run" pushes the cart).
    std::string CartClip(const std::string& name) const;
    void SetAgentAndColliderEnabled(bool on);

    bool AddItem(ResourceItem& item) override;
    ResourceItem* ReduceStackItem(ItemCollectType collectType) override;
    void OnInit(PrefabPoolManager& ppm) override;
    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void OnUpdate(float delta) override;

protected:
    // Creates the machine when there is none and starts (or asks for) `start`.
    void InitFsm(const std::string& name, AIPorterState start);
    void ApplyCart(int capacity);

private:
    // Whether this porter marked the found storage as claimed (a belt porter never does).
    bool m_claimed = false;
    AgentFsm<AIPorter, AIPorterState> m_fsm{&AIPorterStateName, false};
};

} // namespace Quindle
