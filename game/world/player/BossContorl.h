// The player's character's state machine (idle, running, riding a lift, slapping, riding a vehicle), its
// special-state flags and its animations.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "framework/fsm/Fsm.h"
#include "framework/fsm/FsmManager.h"

namespace engine
{
class Animator;
class Transform;
} // namespace engine

namespace Quindle
{

class Boss;
class Suitcase;

enum class BossState
{
    BossIdleState = 0,
    BossMoveState = 1,
    TakeLiftState = 2,
    HitWorkerState = 3,
    BossTransportState = 4,
};

enum class BossSpState
{
    CarryState = 2,
    CollectState = 4,
    SpendState = 8,
    HarvestState = 16,
    HuntState = 32,
};

const char* BossStateName(BossState state);

class BossContorl : public engine::Component
{
public:
    engine::Ref<engine::Animator> bossAniamtor;
    int BossSpStateNum = 0;
    BossState bossCurrentState = BossState::BossIdleState;
    engine::Ref<Boss> boss;
    engine::Ref<Suitcase> suitcase;
    engine::Ref<engine::Transform> sickle, ax, sickleAnimator, axAnimator;
    engine::Ref<engine::Transform> transfLiftPoint;
    int slapWorkerCount = 0;

    void OnInit();
    void Onspawn();
    framework::Fsm<Boss>* BossFsm() const { return m_fsm; }

    void ChangeFsmState(BossState state);
    BossState GetBossState() const { return bossCurrentState; }
    // Inside a state's update: when the request for `state` is pending, takes it and runs `action`.
    bool OnFsmUpdateChangeAction(BossState state, const std::function<void()>& action);
    void SetSpState(BossSpState flag, bool isTrue);
    bool GetSpState(BossSpState flag) const { return (BossSpStateNum & static_cast<int>(flag)) != 0; }

    void PlayAnimaNormal(const std::string& name);
    void PlayAnimaUpBody(bool isPlay, const std::string& name);
    void PlayTransportationMoveAnima();
    void PlayTransportationIdleAnima();
    void FreshTransportIdleAnimaAndLiftPoint();
    void PlayCollectMoneyAnim();
    void SetCollectPoint(bool isCarry);
    // The vehicle in use (its prop id), or 0.
    int EquippedVehicleId() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Shows the harvest or hunt tool as the pose and the carried stack ask.
    void ApplyToolPose(bool harvest);
    std::unique_ptr<framework::FsmManager> m_machines;
    framework::Fsm<Boss>* m_fsm = nullptr;
    engine::TimerHandle m_freshTimer;
};

} // namespace Quindle
