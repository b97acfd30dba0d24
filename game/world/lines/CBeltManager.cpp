// The belt manager's life: binding to its line, the four states and their timers, the offer to the player,
// the power's timer and ring, and the world's creation of a kind not present yet.
#include "game/world/lines/CBeltManager.h"

#include <algorithm>
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/FillRenderer.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "framework/fsm/Fsm.h"
#include "game/core/UIFormType.h"
#include "game/core/UIServices.h"
#include "game/resources/EffectBase.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/ConveyorBelt.h"

namespace Quindle
{

// Moves a manager through his states by requests: timers, the accepted offer and a new binding
// only ask for a state, and the current state's OnUpdate carries the request out when the unit is
// next updated. InitCBeltManager must come first, as it binds the line and starts the machine in
// Hide. After half a second he waits in Appear for up to 30 seconds, then goes; an accepted offer
// leads through Active for 180 seconds instead. Gone asks the line for a successor and returns him
// to the pool, where OnDeSpawn ends the power and clears timers, machine and line. Timer callbacks
// hold references that they test, since the unit may have gone.
const char* CBeltManagerStateName(CBeltManagerState state)
{
    switch (state)
    {
    case CBeltManagerState::CBeltManagerHide:
        return "CBeltManagerHide";
    case CBeltManagerState::CBeltManagerAppear:
        return "CBeltManagerAppear";
    case CBeltManagerState::CBeltManagerActive:
        return "CBeltManagerActive";
    case CBeltManagerState::CBeltManagerGone:
        return "CBeltManagerGone";
    }
    // Reached only by a value outside the four named states.
    return "CBeltManagerHide";
}

namespace
{
// Without a running engine the handle is empty and `done` never runs, so users of the handle test
// it first.
engine::TimerHandle After(float seconds, engine::Object* owner, std::function<void()> done)
{
    engine::Engine* e = engine::Engine::Current();
    if (!e) return {};
    engine::TimerService::Options options;
    options.owner = owner;
    return e->Timers().Register(seconds, std::move(done), options);
}

// Takes the handle by reference and empties it, so later tests see that no wait is left. An empty
// handle is fine.
void Cancel(engine::TimerHandle& timer)
{
    if (timer) timer->Cancel();
    timer.reset();
}
} // namespace

// Duplicates in `present` do no harm and an empty list gives all three kinds. With LightingMan
// present twice, the result is WonderfulLamp, CheeringSquad.
std::vector<CBeltManagerType> CBeltManager::MissingKinds(const std::vector<CBeltManagerType>& present)
{
    std::vector<CBeltManagerType> out;
    for (CBeltManagerType t :
         {CBeltManagerType::WonderfulLamp, CBeltManagerType::LightingMan, CBeltManagerType::CheeringSquad})
        if (std::find(present.begin(), present.end(), t) == present.end()) out.push_back(t);
    return out;
}

// ---- Life in the pool

void CBeltManager::OnInit(PrefabPoolManager& ppm)
{
    TUnit::OnInit(ppm);
    // An animator that is already assigned is kept; the search through the children is only the
    // fallback.
    if (!animator) animator = GetComponentInChildren<engine::Animator>();
}

// A pooled unit may still carry the ring, scale or tween of its last life. The tween is killed
// before the scale is set, or it could go on and overwrite it.
void CBeltManager::OnSpawn(PrefabPoolManager& ppm)
{
    TUnit::OnSpawn(ppm);
    FillHide();
    engine::Transform& grow = model ? *model.Get() : GetTransform();
    engine::Tweens::Kill(grow);
    grow.SetLocalScale({1, 1, 1});
    m_powerRunning = false;
}

// The order matters: the machine goes first, then the waits, and the line last, because EndPower
// and the manager check still need m_belt.
void CBeltManager::OnDeSpawn(PrefabPoolManager& ppm)
{
    TUnit::OnDeSpawn(ppm);
    m_fsm.Destroy();
    m_fsm.SetLast(CBeltManagerState::CBeltManagerHide);
    Cancel(timerUsePower);
    Cancel(TimerAppearToGone);
    Cancel(m_stateTimer);
    m_fill.Kill();
    // EndPower runs only if UseSuperPower was called in this life, and the flag is already down
    // when it runs.
    const bool wasRunning = m_powerRunning;
    m_powerRunning = false;
    if (wasRunning) EndPower();
    // The line's entry is cleared only while it still names this unit; by now another manager may
    // have taken the place.
    if (ConveyorBelt* belt = m_belt.Get(); belt && belt->Manager() == this) belt->SetManager(nullptr);
    m_belt.Reset();
}

// Requests are carried out only here, so a unit that isn't updated stays in its state even when a
// timer has fired. The same delta serves as game time and real time.
void CBeltManager::OnUpdate(float delta)
{
    TUnit::OnUpdate(delta);
    m_fsm.Update(delta, delta);
}

// ---- Binding and states

void CBeltManager::InitCBeltManager(ConveyorBelt& belt)
{
    m_belt = &belt;
    engine::Transform& me = GetTransform();
    engine::Vector3 target = belt.GetTransform().GetPosition();
    // The target is brought to his own height, so he turns on the spot without tilting up or down.
    target.y = me.GetPosition().y;
    // Standing almost on the line's position leaves no usable direction to look in, so he keeps
    // his present one.
    if ((target - me.GetPosition()).Magnitude() > 0.01f) me.LookAt(target);
    // Built once per life in the pool, as OnDeSpawn destroys it; binding again reuses it. His
    // address in the name keeps the machines of living managers apart.
    if (!m_fsm.Exists())
        m_fsm.Create("CBeltManagerFsm_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)), this,
                     std::make_unique<CBeltManagerHide>(), std::make_unique<CBeltManagerAppear>(),
                     std::make_unique<CBeltManagerActive>(), std::make_unique<CBeltManagerGone>());
    if (m_fsm.IsRunning())
        ChangeFsmState(CBeltManagerState::CBeltManagerHide);
    else
    {
        m_fsm.SetLast(CBeltManagerState::CBeltManagerHide);
        m_fsm.Start<CBeltManagerHide>();
    }
}

// The wait is as long as the growth in Show, so he starts taking visitors at full size.
void CBeltManager::EnterHide()
{
    Show();
    Cancel(m_stateTimer);
    const engine::Ref<CBeltManager> self(this);
    m_stateTimer = After(HideToAppearSeconds, this,
                         [self]
                         {
                             if (CBeltManager* m = self.Get())
                                 m->ChangeFsmState(CBeltManagerState::CBeltManagerAppear);
                         });
}

// The only wait that can stand still: TriggerEnter pauses it and ResumePausedWaits lets it run on
// with the time that was left.
void CBeltManager::EnterAppear()
{
    Cancel(TimerAppearToGone);
    const engine::Ref<CBeltManager> self(this);
    TimerAppearToGone = After(static_cast<float>(appearStayTime), this,
                              [self]
                              {
                                  if (CBeltManager* m = self.Get())
                                      m->ChangeFsmState(CBeltManagerState::CBeltManagerGone);
                              });
}

void CBeltManager::EnterGone()
{
    if (engine::GameObject* cue = offerCue.Get()) cue->SetActive(false);
    PlayEffectAt(GetTransform().GetPosition(), 1);
    Cancel(m_stateTimer);
    const engine::Ref<CBeltManager> self(this);
    m_stateTimer = After(GoneToPoolSeconds, this,
                         [self]
                         {
                             CBeltManager* m = self.Get();
                             // He may have been returned another way during the wait; without this
                             // test he would be recycled twice.
                             if (!m || m->recyled) return;
                             // Must come before the recycling, since OnDeSpawn drops the reference
                             // to the line.
                             m->RefreshOwnerBeltManager();
                             m->DoRecycle();
                         });
}

// Shared by Hide, Appear and Gone on leaving. It must not touch timerUsePower: TakeOffer starts
// that timer while he is still in Appear, so cancelling it here would leave the power without an
// end.
void CBeltManager::LeaveTimedState()
{
    Cancel(m_stateTimer);
    Cancel(TimerAppearToGone);
}

// ---- Looks

void CBeltManager::Show()
{
    PlayEffectAt(animator ? animator->GetTransform().GetPosition() : GetTransform().GetPosition(), 1);
    engine::Transform& grow = model ? *model.Get() : GetTransform();
    // Killed first so that two growths never pull at the same scale.
    engine::Tweens::Kill(grow);
    grow.SetLocalScale({0.2f, 0.2f, 0.2f});
    // Grows from 0.2 to full size in half a second. Setting the target is what lets a later Kill
    // on the same transform find this tween.
    engine::DOScale(grow, 1.0f, EntranceSeconds).SetTarget(grow);
    if (engine::GameObject* cue = offerCue.Get()) cue->SetActive(true);
}

void CBeltManager::Active()
{
    if (engine::GameObject* cue = offerCue.Get()) cue->SetActive(false);
}

// The blend time is in seconds, whatever the length of the clip.
void CBeltManager::PlayAnimaNormal(const std::string& name, float seconds)
{
    if (engine::Animator* a = animator.Get()) a->CrossFadeInFixedTime(name, seconds);
}

// Quietly does nothing when there is no UnitCreator or it makes no effect, so callers needn't
// check.
void CBeltManager::PlayEffectAt(engine::Vector3 position, float scale)
{
    if (!UnitCreator::HasInstance()) return;
    if (EffectBase* fx = UnitCreator::Instance().CreateEffect(EffectAssetId, nullptr))
    {
        fx->GetTransform().SetPosition(position);
        fx->GetTransform().SetLocalScale({scale, scale, scale});
    }
}

// ---- The power and its ring

void CBeltManager::UseSuperPower(float time)
{
    // A second call starts the time over instead of leaving two timers running.
    Cancel(timerUsePower);
    m_powerRunning = true;
    const engine::Ref<CBeltManager> self(this);
    timerUsePower = After(time, this,
                          [self]
                          {
                              CBeltManager* m = self.Get();
                              if (!m) return;
                              // The line's effects don't end here: EndPower follows in OnDeSpawn,
                              // so they last through the short exit as well.
                              m->ChangeFsmState(CBeltManagerState::CBeltManagerGone);
                              m->FillHide();
                          });
}

// The fraction is kept even without a ring, so FillFraction stays right. Half full, 0.5, turns the
// ring to 180 degrees.
void CBeltManager::SetFill(float fraction)
{
    m_fillFraction = fraction;
    if (engine::FillRenderer* ring = FillMeshRender.Get())
    {
        ring->GetMaterial().SetFloat(FillProperty, fraction);
        ring->GetMaterial().SetFloat(engine::FillRenderer::AngleProperty, fraction * 360);
    }
}

bool CBeltManager::FillShown() const
{
    const engine::FillRenderer* ring = FillMeshRender.Get();
    return ring && ring->GetGameObject().ActiveSelf();
}

// Linear, so the ring reads as time passed: 45 of 180 seconds give 0.25, or 90 degrees. A fill
// still running is killed first, as both would write the same ring.
void CBeltManager::FillActivate(float time)
{
    if (engine::FillRenderer* ring = FillMeshRender.Get()) ring->GetGameObject().SetActive(true);
    m_fill.Kill();
    const engine::Ref<CBeltManager> self(this);
    m_fill = engine::Tweens::Float(0, 1, time,
                                   [self](float v)
                                   {
                                       if (CBeltManager* m = self.Get()) m->SetFill(v);
                                   })
                 .SetEase(engine::Ease::Linear);
}

// The tween is killed before the reset, or its next step would fill the ring again.
void CBeltManager::FillHide()
{
    m_fill.Kill();
    SetFill(0);
    if (engine::FillRenderer* ring = FillMeshRender.Get()) ring->GetGameObject().SetActive(false);
}

void CBeltManager::RefreshOwnerBeltManager()
{
    if (ConveyorBelt* belt = m_belt.Get()) belt->TryCreatCBeltManager();
}

// ---- The offer

void CBeltManager::TriggerEnter(engine::Collider& other)
{
    TUnit::TriggerEnter(other);
    // In every other state the player's touch offers nothing.
    if (!other.GetGameObject().CompareTag("Player") ||
        CBeltManagerCurrentState() != CBeltManagerState::CBeltManagerAppear)
        return;
    // The wait stands still while the offer is open; the dialog's close lets it run on.
    if (TimerAppearToGone) TimerAppearToGone->Pause();
    framework::UIManager* ui = UIServices::UI();
    if (!ui || UIComponentExtend::HasUIForm(*ui, UIFormType::UICBeltManager)) return;
    const engine::Ref<CBeltManager> self(this);
    UIComponentExtend::OpenUIForm(
        *ui, UIFormType::UICBeltManager,
        framework::UserData(UICBeltManagerData::Create(static_cast<int>(_CBeltManagerType),
                                                       [self]
                                                       {
                                                           // The dialog may outlive him, so the reference is
                                                           // tested when the offer is taken.
                                                           if (CBeltManager* m = self.Get()) m->TakeOffer();
                                                       },
                                                       {})),
        true);
}

// The state is checked again because time passes between opening the dialog and taking the offer,
// and he may no longer be waiting or may be back in the pool.
void CBeltManager::TakeOffer()
{
    if (recyled || CBeltManagerCurrentState() != CBeltManagerState::CBeltManagerAppear) return;
    ChangeFsmState(CBeltManagerState::CBeltManagerActive);
    // Timer and ring get the same length, so the ring is full just when the power runs out.
    UseSuperPower(PowerSeconds);
    FillActivate(PowerSeconds);
    if (RewardedPropsManager* props = RewardedPropsManager::Instance())
        props->RegistRewardedPropsEvent(RewardedPropsEventType::CBeltManagerActivate, {}, {});
}

// Goes through all belt managers of the world, so the caller needn't know whose offer was open.
// Those without a paused wait are left alone.
void CBeltManager::ResumePausedWaits(const World& world)
{
    for (CBeltManager* m : world.Registry().Units<CBeltManager>())
        if (m->CBeltManagerCurrentState() == CBeltManagerState::CBeltManagerAppear && m->TimerAppearToGone &&
            m->TimerAppearToGone->IsPaused())
            m->TimerAppearToGone->Resume();
}

// ---- States

void CBeltManagerHide::OnEnter(CBeltManagerFsm& fsm)
{
    if (CBeltManager* m = fsm.Owner()) m->EnterHide();
}

// Appear is the only state that Hide leads to.
void CBeltManagerHide::OnUpdate(CBeltManagerFsm& fsm, float, float)
{
    if (CBeltManager* m = fsm.Owner())
        m->OnFsmUpdateChangeAction(CBeltManagerState::CBeltManagerAppear,
                                   [&] { ChangeState<CBeltManagerAppear>(fsm); });
}

void CBeltManagerHide::OnLeave(CBeltManagerFsm& fsm, bool)
{
    if (CBeltManager* m = fsm.Owner()) m->LeaveTimedState();
}

void CBeltManagerAppear::OnEnter(CBeltManagerFsm& fsm)
{
    if (CBeltManager* m = fsm.Owner()) m->EnterAppear();
}

// Tries Active first, then Gone, then Hide, and stops after the first one taken: once ChangeState
// has run, this state has been left and must not change the machine again.
void CBeltManagerAppear::OnUpdate(CBeltManagerFsm& fsm, float, float)
{
    CBeltManager* m = fsm.Owner();
    if (!m) return;
    if (m->OnFsmUpdateChangeAction(CBeltManagerState::CBeltManagerActive,
                                   [&] { ChangeState<CBeltManagerActive>(fsm); }))
        return;
    if (m->OnFsmUpdateChangeAction(CBeltManagerState::CBeltManagerGone,
                                   [&] { ChangeState<CBeltManagerGone>(fsm); }))
        return;
    m->OnFsmUpdateChangeAction(CBeltManagerState::CBeltManagerHide,
                               [&] { ChangeState<CBeltManagerHide>(fsm); });
}

void CBeltManagerAppear::OnLeave(CBeltManagerFsm& fsm, bool)
{
    if (CBeltManager* m = fsm.Owner()) m->LeaveTimedState();
}

// There is no matching OnLeave, because this state starts no wait of its own; the power's timer
// belongs to UseSuperPower.
void CBeltManagerActive::OnEnter(CBeltManagerFsm& fsm)
{
    if (CBeltManager* m = fsm.Owner()) m->Active();
}

// Gone is asked for when the power's time is up, Hide when he is bound to a line again.
void CBeltManagerActive::OnUpdate(CBeltManagerFsm& fsm, float, float)
{
    CBeltManager* m = fsm.Owner();
    if (!m) return;
    if (m->OnFsmUpdateChangeAction(CBeltManagerState::CBeltManagerGone,
                                   [&] { ChangeState<CBeltManagerGone>(fsm); }))
        return;
    m->OnFsmUpdateChangeAction(CBeltManagerState::CBeltManagerHide,
                               [&] { ChangeState<CBeltManagerHide>(fsm); });
}

void CBeltManagerGone::OnEnter(CBeltManagerFsm& fsm)
{
    if (CBeltManager* m = fsm.Owner()) m->EnterGone();
}

// A new binding during the exit takes him back to Hide. OnLeave then cancels the wait for the
// pool, which would otherwise recycle him in his new place.
void CBeltManagerGone::OnUpdate(CBeltManagerFsm& fsm, float, float)
{
    if (CBeltManager* m = fsm.Owner())
        m->OnFsmUpdateChangeAction(CBeltManagerState::CBeltManagerHide,
                                   [&] { ChangeState<CBeltManagerHide>(fsm); });
}

void CBeltManagerGone::OnLeave(CBeltManagerFsm& fsm, bool)
{
    if (CBeltManager* m = fsm.Owner()) m->LeaveTimedState();
}

// ---- Animation events

void ManagerWalkingEvent::StartWalking()
{
    // The parameter name has to match the one in the animator's controller.
    if (engine::Animator* a = animator.Get()) a->SetBool("Walking", true);
}

void ManagerWalkingEvent::StopWalking()
{
    if (engine::Animator* a = animator.Get()) a->SetBool("Walking", false);
}

void ManagerWalkingEvent::OnShout()
{
    if (engine::ParticleSystem* p = shoutParticleSystem.Get()) p->Play();
}

// Names are compared exactly, including case, and an event with another name is ignored. Renaming
// an event in a clip needs the same change here.
void ManagerWalkingEvent::OnAnimationEvent(const engine::AnimationEvent& event)
{
    if (event.function == "StartWalking")
        StartWalking();
    else if (event.function == "StopWalking")
        StopWalking();
    else if (event.function == "OnShout")
        OnShout();
}

} // namespace Quindle
