// Small effects that keep screens alive from their object's life cycle alone: spinning, shaking, a world
// scale held under a scaling parent, twinkling stars, pictures shown frame by frame, grass that pops in and
// springs up, particle effects that follow the screen's scale, the ticket burst, and a picture chosen from a
// list by an index that a derived class gives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene2d/Sprite.h"
#include "engine/time/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine
{
class ParticleSystem;
namespace ui
{
class Canvas;
class CanvasScaler;
class Graphic;
class Image;
} // namespace ui
} // namespace engine

namespace Quindle
{

// Each names the unit axis of its direction.
enum class RotateDirection : int
{
    Left = 0,
    Right = 1,
    UP = 2,
    Down = 3,
    Foward = 4,
    Back = 5,
};

// Turns about an axis of its own by a speed in degrees per second, every frame.
class AutoRotation : public engine::Component
{
public:
    RotateDirection m_RotDirection = RotateDirection::Foward;
    float m_RotSpeed = 90;
    engine::Vector3 Axis() const { return m_axis; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vector3 m_axis{0, 0, 0};
};

// Spins about its own z axis while active.
class UIRotate : public engine::Component
{
public:
    float speed = 360;

protected:
    void Update() override;
};

// Rocks its rotation to and fro without end, from upright each time it is shown.
class UIShake : public engine::Component
{
protected:
    void OnEnable() override;
};

// Wiggles a gift icon: a tilt to -15 degrees, over to +15 and back upright, again and again, a second after
// each showing.
class RedPackShake : public engine::Component
{
public:
    static constexpr float Tilt = 15;
    static constexpr float StartDelay = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Sequence m_wiggle;
};

// Holds a world scale whatever its parent's scale does.
class KeepScale : public engine::Component
{
public:
    engine::Vector3 m_KeepScale{1, 1, 1};

protected:
    void Update() override;
};

// A texture that slides: each frame the offset grows by the speeds times the fixed time step and becomes the
// main texture offset of the first material of the object's renderer.
class UvScrollAnimation : public engine::Component
{
public:
    static constexpr const char* OffsetProperty = "_MainTex";
    float x1speed = 0;
    float y1speed = 0;
    engine::Vector2 Offset() const { return m_offset; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector2 m_offset{0, 0};
};

// Plays one animation of an animator from its start and keeps what should run at its end; the clip's own
// event "EndAnim" (or a caller) ends it: the animator is switched off and the kept action runs once.
class AnimatorObj : public engine::Component, public engine::AnimationEventReceiver
{
public:
    static constexpr const char* EndEvent = "EndAnim";
    std::string animName;
    engine::Ref<engine::Animator> animator;

    // In the first layer that has a state of that name; the end action may be empty.
    void StartAnim(const std::string& anim, std::function<void()> endAction);
    void StartAnim(std::function<void()> endAction) { StartAnim(animName, std::move(endAction)); }
    void EndAnim();
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

private:
    std::function<void()> m_endAction;
};

// A star (a picture, or the object itself without one) that fades and grows in and back out without end.
class StarTwinkle : public engine::Component
{
public:
    float animationDelay = 0;
    engine::Ref<engine::ui::Graphic> starImage;
    float startAlpha = 0.5f;
    float endAlpha = 1;
    float startScale = 0.5f;
    float endScale = 1;
    float duration = 1;
    float interval = 1;
    engine::Ease ease = engine::Ease::InOutSine;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Stop();
    void BuildTwinkle();
    engine::Sequence m_twinkle;
    engine::Tween m_pending;
};

// Shows its pictures one after another, `time` seconds for all of them, then waits and starts over.
class UIFrameAnimaHelper : public engine::Component
{
public:
    std::vector<engine::SpritePtr> sprites;
    float time = 3.5f;
    float waitNextLoopTime = 0;
    float FrameWait() const { return m_frameWait; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Play();
    engine::Ref<engine::ui::Image> image;
    float m_frameWait = 0;
};

// Grass fading in after a random moment each time it is shown.
class GrassApper : public engine::Component
{
public:
    engine::Ref<engine::ui::Graphic> image;

protected:
    void OnEnable() override;
};

// Grass springing up to its full height each time it is shown.
class GrassJump : public engine::Component
{
public:
    float delay = 0;
    float startScaleY = 0.8f;
    float actionTime = 1;

protected:
    void OnEnable() override;
};

// Particle emitters under a canvas that keep their size on the screen whatever the screen's resolution.
class UIParticleScale : public engine::Component
{
public:
    struct ScaleData
    {
        engine::Ref<engine::Transform> transform;
        engine::Vector3 beginScale{1, 1, 1};
    };
    bool AutoStart = true;
    std::vector<ScaleData> scaleDatas;

    // Scales the recorded emitters to the current screen.
    void Resize();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::ui::CanvasScaler> m_scaler;
    engine::Ref<engine::ui::Canvas> m_cancas;
    bool m_looked = false;
};

// The burst of tickets a player is given: one particle for each, a little apart.
class TicketParticle : public engine::Component
{
public:
    static TicketParticle* Instance();
    void Play(int num, int localY);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::ParticleSystem* Emitter();
    engine::Ref<engine::ParticleSystem> m_particle;
};

// A picture chosen from a list by an index that the derived class knows.
class ABImage : public engine::Component
{
public:
    virtual int GetSpriteIndex() = 0;
    std::vector<engine::SpritePtr> spriteList;

protected:
    void Start() override;
};

} // namespace Quindle
