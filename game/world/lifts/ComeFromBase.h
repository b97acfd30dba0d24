// The ways onto a floor other than the up-down lift: a one-way lift rising from the floor below, or a
// helicopter that lands; and the helicopter pad that leaves a floor as its go-up lift.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "game/world/lifts/LiftBase.h"

namespace engine
{
class ParticleSystem;
}

namespace Quindle
{

// The environment hands the arrival the world it stands in as it places it.
class ComeFromBase : public engine::Component, public engine::AnimationEventReceiver, public WorldMember
{
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> outside;
    engine::Ref<engine::Transform> parent;

    // Hidden unless the player came up from the floor below; then shown and arriving.
    virtual void Init(bool liftdown);
    virtual void ComeFromPreFloor() {}
    void OnAnimationEvent(const engine::AnimationEvent&) override {}

protected:
    void OnDestroy() override { m_sequence.Kill(); }
    // The animator of the doors the character leaves by.
    virtual engine::Animator* Doors() const { return animator.Get(); }
    // The end of every arrival: the character stops; a second later play starts and the model shrinks away.
    void FinishArrival();
    engine::Sequence m_sequence;
};

class ComeFromLift : public ComeFromBase
{
public:
    engine::Ref<engine::Transform> floor;

    void Init(bool liftdown) override;
    void ComeFromPreFloor() override;
    void OnFinishComeUp();
    void OnAnimationEvent(const engine::AnimationEvent& e) override;
};

class ComeFromHelicopter : public ComeFromBase
{
public:
    static constexpr int HelicopterSoundId = 2018;
    engine::Ref<engine::Transform> onOffPoint;
    engine::Ref<engine::Animator> liftAnimator;

    void Init(bool liftdown) override;
    void ComeFromPreFloor() override;
    void OnHelicopterLanded();

protected:
    engine::Animator* Doors() const override { return liftAnimator.Get(); }
};

class GoToHelicopter : public LiftBase
{
public:
    engine::Ref<engine::Animator> helicopterAnimator;
    void GoToNextFloor() override;

protected:
    void OnDestroy() override;

private:
    engine::Sequence m_sequence;
};

// Forwards the helicopter model's animation events to the arrival or departure it belongs to.
class HelicopterAnimationEvent : public engine::Component, public engine::AnimationEventReceiver
{
public:
    engine::Ref<engine::ParticleSystem> qiliu;
    engine::Ref<engine::ParticleSystem> wind;
    engine::Ref<ComeFromHelicopter> comeFromHelicopter;
    engine::Ref<GoToHelicopter> goToHelicopter;

    void Qiliu();
    void ShowWind();
    void HideWind();
    void OnHelicopterLanded();
    void OnHelicopteFlewAway();
    void OnAnimationEvent(const engine::AnimationEvent& e) override;
};

} // namespace Quindle
