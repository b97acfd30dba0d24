// Three small effects set up on templates: a curve played on an object's scale (or a picture's alpha) in an
// endless loop, a close-and-open wipe over the screen, and the report that a particle effect has stopped.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Material.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine
{
class ParticleSystem;
namespace ui
{
class Graphic;
class Image;
} // namespace ui
} // namespace engine

namespace Quindle
{

class ScaleOrAlphaCurve : public engine::Component
{
public:
    float animationDelay = 0;
    float duration = 1;
    float interval = 0.5f;
    float curveOffset = 0;
    float curveMultiple = 1;
    bool isAlpha = false;
    std::shared_ptr<const engine::AnimationCurve> curve;

    void StartAnim();
    void StopAnim();
    void ApplyCurve(float t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Sequence sequence;
    engine::Tween tweener;
    engine::Tween m_pendingStart;
    engine::Ref<engine::ui::Graphic> graphic;
};

// The full-screen wipe: it closes over the screen, lets the caller change what lies behind, and opens again.
// Its picture's material float "_Silder" runs from 500 (open) to 0 (closed); the picture shows it by how
// much of the screen it covers.
class FadeUI : public engine::Component
{
public:
    static constexpr const char* SliderProperty = "_Silder";
    engine::Ref<engine::ui::Image> fadeImg;

    void StartFade(std::function<void()> closeCb, std::function<void()> finishCb);
    float Slider() const { return m_slider; }

protected:
    void Awake() override;

private:
    void SetSlider(float value);
    std::function<void()> m_CloseCallback;
    std::function<void()> m_FinishCallback;
    engine::MaterialPtr m_material;
    float m_slider = 500;
};

// A tween of a picture's alpha from where it stands to a value, sine eased in, playing at once; red, green
// and blue stay as they are.
class ImageFadeTween
{
public:
    static engine::Tween DOFadeEase(engine::ui::Graphic& image, float endValue, float duration);
    static float AlphaGetter(const engine::ui::Graphic& image);
    static void AlphaSetter(engine::ui::Graphic& image, float alpha);
};

// Tells its owner each time the particle system on its object has stopped.
class ParticleAnimationHandle : public engine::Component
{
public:
    std::function<void()> ParticlePlayCompletion;

protected:
    void Start() override;
};

} // namespace Quindle
