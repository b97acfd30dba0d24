// The helicopter of the plane-making part: it flies a finished product away.
#pragma once

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine
{
class ParticleSystem;
}

namespace Quindle
{

class Helicopter : public engine::Component, public engine::AnimationEventReceiver
{
public:
    static constexpr int SoundId = 2018;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> qiliu;
    engine::Ref<engine::Transform> wind;
    // The making part's reset for its next product.
    std::function<void()> resetCarState;

    void Fly();
    void Qiliu();
    void ShowWind();
    void ResetCarState();
    void OnAnimationEvent(const engine::AnimationEvent& e) override;
};

} // namespace Quindle
