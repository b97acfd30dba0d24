// The overseer: launched from its platform for a while, it walks a patrol along every working belt, stops at
// each, and slaps the belt's sleeping workers awake; when its time is up and its circuit is over it walks
// back onto the platform. Its six states (one file each) run on the agents' request machine.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/TimerService.h"
#include "engine/tween/Tween.h"
#include "game/world/agents/overseer/OverseerBase.h"
#include "game/world/kernel/AgentFsm.h"
#include "game/world/kernel/PatrolCount.h"
#include "game/world/player/PlayerRenderController.h"

namespace engine
{
class FillRenderer;
} // namespace engine

namespace Quindle
{

class ConveyorBelt;
class SlapHelper;
class World;

enum class OverseerState
{
    OverseerNone = 0,
    OverseerWait = 1,
    OverseerMove = 2,
    OverseerJudge = 3,
    OverseerBack = 4,
    OverseerShout = 5,
};
const char* OverseerStateName(OverseerState state);

class Overseer : public OverseerBase
{
public:
    static constexpr int AssetId = 20041;
    static constexpr float ArriveDistance = 0.5f;
    static constexpr float TurnSeconds = 0.4f;
    static constexpr float SlapDelay = 0.6f;
    static constexpr float WalkOnDelay = 2.0f;

    // A belt as the patrol sees it: where it stands and faces, and whether it runs with workers.
    struct BeltStop
    {
        engine::Vector3 position, forward, right;
        engine::Transform* belt = nullptr;
        bool qualifies = false;
    };
    // The patrol over the belts in list order: out along the list (the first working belt is left for the way
    // back), back down to the first (the last index is visited only on the way out), three points a belt (its
    // forward point, its shout point, its forward point again); a single working belt gets two shout points.
    // Empty when no belt works.
    static std::vector<NavPointInfo> BuildPatrolPath(const std::vector<BeltStop>& belts);
    static engine::Vector3 GetBeltForwardPoint(const BeltStop& belt)
    {
        return belt.position + belt.forward * 12;
    }
    static engine::Vector3 GetBeltShoutPoint(const BeltStop& belt)
    {
        return belt.position + belt.forward * 3 - belt.right * 4;
    }
    // The world's belts now, in the world's order.
    static std::vector<BeltStop> WorldBelts(const World* world);
    // Whether a launch would find a belt to serve.
    static bool AnyBeltToServe(const World* world);

    static inline int& OverSeerGoOnPatrolNum = PatrolCount::onPatrol;
    // Sleeping workers the overseers have slapped awake in this run (shown in the run report).
    static inline int WorkersWoken = 0;
    static void SetOverSeerGoOnPatrolNum(int addNum);

    std::vector<NavPointInfo> NavPath;
    // The ring above the head that fills over the launch (its "_Angle" runs 0 to 360).
    engine::Ref<engine::FillRenderer> FillMeshRender;
    engine::Ref<engine::GameObject> CueBgObj;
    bool isTimeUp = false;
    std::function<void()> ActionPlatformAdShow;
    engine::Vector3 OverseerInitPos;
    engine::Ref<SlapHelper> slapHelper;
    int slapWorkerCount = 0;

    OverseerState OverseerCurrentState() const { return m_fsm.Last(); }
    std::string CurrentStateName() const { return m_fsm.CurrentStateName(); }

    void InitOverseer();
    void ChangeFsmState(OverseerState state) { m_fsm.Request(state); }
    bool OnFsmUpdateChangeAction(OverseerState state, const std::function<void()>& action)
    {
        return m_fsm.Take(state, action);
    }
    void OverseerLaunch(float time, std::function<void()> actionAdShow);
    void StartSearchPath();
    void CheckNavNext(bool isFirst);
    bool CheckSleepWorkerAndHit();
    // Arrived at the current target (or nowhere to go).
    bool Arrived() const { return ArrivedWithin(ArriveDistance); }
    void BackArriveStop();
    void HideSelfFillObj();

    void OnInit(PrefabPoolManager& ppm) override;
    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void OnUpdate(float delta) override;

private:
    void SetFill(float fraction);

    AgentFsm<Overseer, OverseerState> m_fsm{&OverseerStateName, false};
    engine::Tween m_fill;
};

} // namespace Quindle
