// Arrivals by lift and helicopter, and the helicopter's departure.
#include "game/world/lifts/ComeFromBase.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/GuideProgress.h"
#include "game/core/ObjectExtensions.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/lifts/UpDownLift.h"
#include "game/world/media/WorldSound.h"
#include "game/world/player/Boss.h"

namespace Quindle
{

namespace
{
// Switches the character's whole game object on or off; does nothing without a world or a
// character.
void ShowCharacter(World* gm, bool show)
{
    if (engine::Transform* walker = gm ? gm->GetBossTransform() : nullptr)
        walker->GetGameObject().SetActive(show);
}
} // namespace

// The object is activated before ComeFromPreFloor plays its animation. When the player did not
// come up, the arrival is switched off and LevelEnvironment uses the up-down lift instead.
void ComeFromBase::Init(bool liftdown)
{
    GetGameObject().SetActive(liftdown);
    if (liftdown) ComeFromPreFloor();
}

// Common end of both arrivals, run when the walk out is done. LevelEnvironment does not set the
// Playing state when an arrival plays, so play starts only once this timer fires.
void ComeFromBase::FinishArrival()
{
    World* gm = world();
    if (engine::Animator* a = Doors()) a->Play("DoorClose2");
    if (Boss* b = gm ? gm->boss() : nullptr) b->SetVelocity({});
    engine::Ref<ComeFromBase> self(this);
    engine::Engine::Current()->Timers().Register(
        1,
        [self]
        {
            // A second has passed, so the arrival is looked up again through its Ref; if it or its
            // world is gone, nothing happens.
            ComeFromBase* arrival = self.Get();
            World* g = arrival ? arrival->world() : nullptr;
            if (!arrival || !g) return;
            g->SetGameState(GameState::Playing);
            // Takes the character off the lift floor that ComeFromLift::ComeFromPreFloor attached
            // it to, before the model shrinks away.
            if (engine::Transform* walker = g->GetBossTransform()) walker->SetParent(nullptr, true);
            if (engine::Transform* model = arrival->parent.Get())
                engine::DOScale(*model, 0, 0.5f).SetEase(engine::Ease::InBack);
        });
}

// ---- Lift from below

void ComeFromLift::Init(bool liftdown)
{
    ComeFromBase::Init(liftdown);
    if (!liftdown) return;
    if (engine::Transform* f = floor.Get())
    {
        // The base Init has already run ComeFromPreFloor, so the character is by now a child of
        // this floor and moves with it.
        ObjectExtensions::SetLocalPositionZ(*f, -10);
    }
    // FinishArrival shrinks the model to nothing, so its size has to be restored before each new
    // arrival.
    if (engine::Transform* model = parent.Get()) model->SetLocalScale({1, 1, 1});
}

void ComeFromLift::ComeFromPreFloor()
{
    if (engine::Animator* a = animator.Get()) a->Play("ComeFromPreFloor");
    World* gm = world();
    if (engine::Transform* walker = gm ? gm->GetBossTransform() : nullptr)
    {
        // Rides on the lift's floor, or on the arrival itself if no floor is set. Clearing the
        // local position and rotation stands the character at that parent's origin.
        walker->SetParent(floor ? floor.Get() : &GetTransform(), false);
        walker->SetLocalPosition({});
        walker->SetLocalRotation(engine::Quaternion::identity());
    }
}

void ComeFromLift::OnFinishComeUp()
{
    if (engine::Animator* a = animator.Get()) a->Play("DoorOpen");
    engine::Transform* out = outside.Get() ? outside.Get() : &GetTransform();
    engine::Ref<ComeFromLift> self(this);
    // Stops an earlier walk before its handle is overwritten, so that two walks cannot move the
    // character at once.
    m_sequence.Kill();
    m_sequence = LiftWalk::WalkTo(world(), *out, true, {},
                                  [self]
                                  {
                                      if (ComeFromLift* arrival = self.Get()) arrival->FinishArrival();
                                  });
}

void ComeFromLift::OnAnimationEvent(const engine::AnimationEvent& e)
{
    // The rest of the arrival hangs on this event name. If the animation stops sending it, the
    // doors stay shut and FinishArrival is never reached.
    if (e.function == "OnFinishComeUp") OnFinishComeUp();
}

// ---- Helicopter

void ComeFromHelicopter::Init(bool liftdown)
{
    // The character stays hidden while the helicopter flies in, and OnHelicopterLanded shows it
    // again. When there is no flight it is shown at once, since GoToHelicopter hides it on
    // departure.
    ComeFromBase::Init(liftdown);
    if (liftdown)
    {
        if (engine::Transform* model = parent.Get()) model->SetLocalScale({1, 1, 1});
        ShowCharacter(world(), false);
    }
    else
        ShowCharacter(world(), true);
}

void ComeFromHelicopter::ComeFromPreFloor()
{
    // Only starts the flight; the next step waits for the OnHelicopterLanded event, which
    // HelicopterAnimationEvent passes on.
    if (engine::Animator* a = animator.Get()) a->Play("HelicopterLand");
    WorldSound::Play(HelicopterSoundId);
}

void ComeFromHelicopter::OnHelicopterLanded()
{
    ShowCharacter(world(), true);
    World* gm = world();
    engine::Transform* walker = gm ? gm->GetBossTransform() : nullptr;
    if (walker)
    {
        // Faces a quarter turn from the arrival's own heading: an arrival turned by 30 degrees
        // gives 120. The position changes only if a drop-off point is set.
        walker->SetEulerAngles(GetTransform().GetEulerAngles() + engine::Vector3{0, 90, 0});
        if (engine::Transform* point = onOffPoint.Get()) walker->SetPosition(point->GetPosition());
    }
    // These doors have their own animator; the one used in ComeFromPreFloor drives the
    // helicopter's landing.
    if (engine::Animator* a = liftAnimator.Get()) a->Play("DoorOpen");
    engine::Transform* out = outside.Get() ? outside.Get() : &GetTransform();
    engine::Ref<ComeFromHelicopter> self(this);
    m_sequence.Kill();
    m_sequence = LiftWalk::WalkTo(world(), *out, false, {},
                                  [self]
                                  {
                                      if (ComeFromHelicopter* arrival = self.Get()) arrival->FinishArrival();
                                  });
}

// ---- Helicopter pad

void GoToHelicopter::OnDestroy()
{
    // The walk is stopped before the base class tears down, so it does not go on for a pad that is
    // being destroyed.
    m_sequence.Kill();
    LiftBase::OnDestroy();
}

// Departure in steps: the camera turns to the pad, the character walks inside, the doors close and
// the helicopter takes off. The floor change itself comes later, through OnHelicopteFlewAway.
void GoToHelicopter::GoToNextFloor()
{
    LiftBase::GoToNextFloor();
    World* gm = world();
    if (!gm) return;
    gm->SetTarget(inside ? inside.Get() : &GetTransform(), E_CameLook::CenterSetting);
    if (gm->mainform) gm->mainform->ShowSlot("HomeLand", false);
    // The same form number that LevelEnvironment opens as HomeLandFormId; it is closed here if
    // still open.
    UIComponentExtend::CloseIfOpen(10083);
    engine::Transform* in = inside.Get() ? inside.Get() : &GetTransform();
    engine::Ref<GoToHelicopter> self(this);
    m_sequence.Kill();
    m_sequence = LiftWalk::WalkTo(
        world(), *in, true, [] { LiftWalk::LeaveFloorResets(); },
        [self]
        {
            GoToHelicopter* here = self.Get();
            World* g = here ? here->world() : nullptr;
            // Clears the leftover speed once the walk ends, so the character does not drift in the
            // short pause before the doors close.
            if (Boss* b = g ? g->boss() : nullptr) b->SetVelocity({});
            engine::Engine::Current()->Timers().Register(
                0.1f,
                [self]
                {
                    // Looked up afresh, because the pad may have gone during the pause.
                    GoToHelicopter* pad = self.Get();
                    if (!pad) return;
                    if (engine::Animator* a = pad->animator.Get()) a->Play("DoorClose2");
                    if (engine::Animator* h = pad->helicopterAnimator.Get()) h->Play("HelicopterFly");
                    // Hidden as the take-off starts, as if aboard. It stays hidden until something
                    // shows it again, such as ComeFromHelicopter::Init or OnHelicopterLanded.
                    ShowCharacter(pad->world(), false);
                    GuideProgress::Instance().CancelGuideToLift();
                    WorldSound::Play(ComeFromHelicopter::HelicopterSoundId);
                });
        });
}

// ---- The helicopter model's events

void HelicopterAnimationEvent::Qiliu()
{
    if (engine::ParticleSystem* p = qiliu.Get()) p->Play();
}

void HelicopterAnimationEvent::ShowWind()
{
    if (engine::ParticleSystem* p = wind.Get()) p->Play();
}

void HelicopterAnimationEvent::HideWind()
{
    if (engine::ParticleSystem* p = wind.Get()) p->Stop();
}

void HelicopterAnimationEvent::OnHelicopterLanded()
{
    if (ComeFromHelicopter* arrival = comeFromHelicopter.Get()) arrival->OnHelicopterLanded();
}

void HelicopterAnimationEvent::OnHelicopteFlewAway()
{
    if (GoToHelicopter* pad = goToHelicopter.Get())
    {
        engine::Ref<GoToHelicopter> ref(pad);
        // A zero-delay timer runs OnFinishGoUp outside the animation event that called this, and
        // the Ref covers a pad that vanishes in between.
        engine::Engine::Current()->Timers().Register(0,
                                                     [ref]
                                                     {
                                                         if (GoToHelicopter* p = ref.Get()) p->OnFinishGoUp();
                                                     });
    }
}

// Names must match the animation's events exactly, including the spelling OnHelicopteFlewAway;
// unknown names are ignored. Without the landing event the character stays hidden, and without the
// fly-away event OnFinishGoUp is not called from here.
void HelicopterAnimationEvent::OnAnimationEvent(const engine::AnimationEvent& e)
{
    if (e.function == "Qiliu")
        Qiliu();
    else if (e.function == "ShowWind")
        ShowWind();
    else if (e.function == "HideWind")
        HideWind();
    else if (e.function == "OnHelicopterLanded")
        OnHelicopterLanded();
    else if (e.function == "OnHelicopteFlewAway")
        OnHelicopteFlewAway();
}

} // namespace Quindle
