// The mega overseer: a helper of the recruitment office with no time limit and no fixed round. It keeps
// searching every belt for a sleeping worker that no other mega overseer has claimed, walks to it, turns to
// it, shouts and slaps it awake; when nobody sleeps it strolls to a random worker or back home. Its three
// states (one file each) run on the agents' request machine.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/TimerService.h"
#include "game/world/agents/overseer/OverseerBase.h"
#include "game/world/kernel/AgentFsm.h"

namespace Quindle
{

class ConveyorBelt;
class SlapHelper;
class Worker;

enum class MegaOverseerState
{
    MegaOverseerSearch = 0,
    MegaOverseerMove = 1,
    MegaOverseerShout = 2,
};
const char* MegaOverseerStateName(MegaOverseerState state);

class MegaOverseer : public OverseerBase
{
public:
    static constexpr int AssetId = 20061;
    static constexpr int GoldAssetId = 20062;
    static constexpr float ArriveDistance = 2.5f;
    static constexpr float TurnSeconds = 0.4f;
    static constexpr float SlapDelay = 0.6f;
    static constexpr float BackToSearchDelay = 2.0f;
    // A stroll target this close sends it home instead.
    static constexpr float StrollNearDistance = 4.0f;
    static constexpr float StrollWaitMin = 1.0f, StrollWaitMax = 2.5f;
    static constexpr float ReSearchSeconds = 2.0f;

    engine::Vector3 OverseerInitPos;
    // The target: a claimed sleeper, or a random worker to stroll to.
    engine::Ref<Worker> SleepWorkerFind;
    engine::Ref<SlapHelper> slapHelper;
    int slapWorkerCount = 0;

    MegaOverseerState OverseerCurrentState() const { return m_fsm.Last(); }
    std::string CurrentStateName() const { return m_fsm.CurrentStateName(); }

    void InitOverseer();
    void ChangeFsmState(MegaOverseerState state) { m_fsm.Request(state); }
    bool OnFsmUpdateChangeAction(MegaOverseerState state, const std::function<void()>& action)
    {
        return m_fsm.Take(state, action);
    }

    // Claims the first unclaimed sleeper of the world's belts (in the world's order, each belt's workers in
    // order) and fills `useBelts` with the belts that have workers, up to the claimed one's. True when it has
    // a target to walk to (a new claim, or one it already holds).
    bool GetPointsMove(std::vector<ConveyorBelt*>& useBelts);
    // A random worker of a random belt of `useBelts` to stroll to; none when that worker stands close by.
    void PickStrollTarget(const std::vector<ConveyorBelt*>& useBelts);
    // Gives back the claim on the target and forgets it.
    void ReleaseTarget();
    void CheckSleepWorkerAndHit();
    static engine::Vector3 GetWorkerShoutPoint(const Worker& worker);
    // Arrived at the destination (or nowhere to go).
    bool Arrived() const { return ArrivedWithin(ArriveDistance); }
    void StopWalking();
    void TryWearShoes() {}

    void OnInit(PrefabPoolManager& ppm) override;
    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void OnUpdate(float delta) override;

private:
    AgentFsm<MegaOverseer, MegaOverseerState> m_fsm{&MegaOverseerStateName, false};
};

} // namespace Quindle
