// A belt manager: an assistant who shows up beside a production line, waits there a while, and when the
// player walks up and takes the offer in the manager dialog (after a watched advert) uses the power of its
// kind on the line for three minutes, then vanishes. Its life is four states on the agents' request machine:
// hide (the entrance), appear (waiting for the player), active (the power) and gone (the exit, back to the
// pool).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/TimerService.h"
#include "engine/tween/Tween.h"
#include "framework/fsm/FsmState.h"
#include "game/world/kernel/AgentFsm.h"
#include "game/world/kernel/TUnit.h"
#include "game/world/lines/forms/UICBeltManager.h"

namespace engine
{
class FillRenderer;
class ParticleSystem;
} // namespace engine

namespace Quindle
{

class ConveyorBelt;
class Worker;

enum class CBeltManagerState
{
    CBeltManagerHide = 0,
    CBeltManagerAppear = 1,
    CBeltManagerActive = 2,
    CBeltManagerGone = 3,
};
const char* CBeltManagerStateName(CBeltManagerState state);

class CBeltManager : public TUnit
{
public:
    // The three kinds are units 20081 to 20083.
    static constexpr int AssetIdBase = 20080;
    static constexpr int EffectAssetId = 12005;
    static constexpr int appearStayTime = 30;
    static constexpr float PowerSeconds = 180;
    static constexpr float EntranceSeconds = 0.5f;
    static constexpr float HideToAppearSeconds = 0.5f;
    static constexpr float GoneToPoolSeconds = 0.2f;
    static constexpr const char* FillProperty = "_Fillpercentage";

    // The kinds not present among `present`, in kind order.
    static std::vector<CBeltManagerType> MissingKinds(const std::vector<CBeltManagerType>& present);

    engine::Ref<engine::Animator> animator;
    // The ring that fills over the power's three minutes.
    engine::Ref<engine::FillRenderer> FillMeshRender;
    // The model that grows in on the entrance.
    engine::Ref<engine::Transform> model;
    // The bubble over the head that shows the offer while the manager waits.
    engine::Ref<engine::GameObject> offerCue;

    CBeltManagerType GetCBeltManagerType() const { return _CBeltManagerType; }
    CBeltManagerState CBeltManagerCurrentState() const { return m_fsm.Last(); }
    std::string CurrentStateName() const { return m_fsm.CurrentStateName(); }
    ConveyorBelt* conveyorBeltOwner() const { return m_belt.Get(); }
    // How full the power ring is (0 to 1), and whether it shows.
    float FillFraction() const { return m_fillFraction; }
    bool FillShown() const;
    bool PowerRunning() const { return m_powerRunning; }
    // The appear state's wait, while it runs (paused while the offer is open).
    engine::TimerHandle AppearWait() const { return TimerAppearToGone; }

    void InitCBeltManager(ConveyorBelt& belt);
    void ChangeFsmState(CBeltManagerState state) { m_fsm.Request(state); }
    bool OnFsmUpdateChangeAction(CBeltManagerState state, const std::function<void()>& action)
    {
        return m_fsm.Take(state, action);
    }

    virtual void Show();
    virtual void Active();
    virtual void UseSuperPower(float time);
    void FillActivate(float time);
    void FillHide();
    void PlayAnimaNormal(const std::string& name, float seconds = 0.1f);
    void RefreshOwnerBeltManager();
    // The entrance and exit effect at a place of the world.
    static void PlayEffectAt(engine::Vector3 position, float scale);
    // The offer's reward: the power for its three minutes.
    void TakeOffer();
    // The world's managers whose wait was paused by the offer wait again (the dialog has closed).
    static void ResumePausedWaits(const World& world);

    // What the power does to its line while it runs: the belt's speed factor and what a worker's pace gains.
    virtual float BeltSpeedFactor() const { return 1; }
    virtual float WorkerPaceBonus(const Worker& worker) const
    {
        (void)worker;
        return 0;
    }

    // The states' steps.
    void EnterHide();
    void EnterAppear();
    void EnterGone();
    void LeaveTimedState();

    void OnInit(PrefabPoolManager& ppm) override;
    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void OnUpdate(float delta) override;
    void TriggerEnter(engine::Collider& other) override;

protected:
    CBeltManagerType _CBeltManagerType = CBeltManagerType::WonderfulLamp;
    engine::Ref<ConveyorBelt> m_belt;
    // Ends the power's effects on the line (on the way back to the pool).
    virtual void EndPower() {}

private:
    void SetFill(float fraction);

    AgentFsm<CBeltManager, CBeltManagerState> m_fsm{&CBeltManagerStateName, false};
    engine::TimerHandle TimerAppearToGone;
    engine::TimerHandle timerUsePower;
    engine::TimerHandle m_stateTimer;
    engine::Tween m_fill;
    float m_fillFraction = 0;
    bool m_powerRunning = false;
};

// The four states.
using CBeltManagerFsm = framework::Fsm<CBeltManager>;

class CBeltManagerHide : public framework::FsmState<CBeltManager>
{
protected:
    void OnEnter(CBeltManagerFsm& fsm) override;
    void OnUpdate(CBeltManagerFsm& fsm, float elapsed, float realElapsed) override;
    void OnLeave(CBeltManagerFsm& fsm, bool isShutdown) override;
};

class CBeltManagerAppear : public framework::FsmState<CBeltManager>
{
protected:
    void OnEnter(CBeltManagerFsm& fsm) override;
    void OnUpdate(CBeltManagerFsm& fsm, float elapsed, float realElapsed) override;
    void OnLeave(CBeltManagerFsm& fsm, bool isShutdown) override;
};

class CBeltManagerActive : public framework::FsmState<CBeltManager>
{
protected:
    void OnEnter(CBeltManagerFsm& fsm) override;
    void OnUpdate(CBeltManagerFsm& fsm, float elapsed, float realElapsed) override;
};

class CBeltManagerGone : public framework::FsmState<CBeltManager>
{
protected:
    void OnEnter(CBeltManagerFsm& fsm) override;
    void OnUpdate(CBeltManagerFsm& fsm, float elapsed, float realElapsed) override;
    void OnLeave(CBeltManagerFsm& fsm, bool isShutdown) override;
};

// Called by a manager's animations: walking on and off, and the shout's burst.
class ManagerWalkingEvent : public engine::Component, public engine::AnimationEventReceiver
{
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> shoutParticleSystem;
    void StartWalking();
    void StopWalking();
    void OnShout();
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

} // namespace Quindle
