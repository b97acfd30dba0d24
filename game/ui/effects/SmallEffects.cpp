// The curve loop, the wipe and the particles' stop report.
#include "game/ui/effects/SmallEffects.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Quindle
{

void ScaleOrAlphaCurve::OnEnable()
{
    StopAnim();
    // A tween whose setter does nothing serves as the timer for the start delay. Its handle is
    // kept so that StopAnim can cancel a start that has not happened yet; a negative delay counts
    // as 0.
    m_pendingStart = engine::Tweens::Float(0, 1, std::max(0.0f, animationDelay), [](float) {})
                         .SetEase(engine::Ease::Linear)
                         .SetTarget(*this)
                         .OnComplete([this] { StartAnim(); });
}

void ScaleOrAlphaCurve::OnDisable()
{
    StopAnim();
}

// Ends both stages, the pending start and the running loop, and empties the handles so that it can
// be called at any time, also before the first start. The kills by target also take other tweens
// tagged with this transform or picture. The scale or alpha stays where the curve left it.
void ScaleOrAlphaCurve::StopAnim()
{
    m_pendingStart.Kill(false);
    m_pendingStart = {};
    tweener.Kill(false);
    tweener = {};
    sequence.Kill(false);
    sequence = {};
    engine::Tweens::Kill(GetTransform());
    if (engine::ui::Graphic* g = graphic.Get()) engine::Tweens::Kill(*g);
}

void ScaleOrAlphaCurve::StartAnim()
{
    // Without a usable curve nothing starts, and the scale or alpha stays as it is.
    if (!curve || curve->Length() < 2) return;
    if (isAlpha)
    {
        graphic = GetComponent<engine::ui::Graphic>();
        if (!graphic) return;
    }
    sequence = engine::Tweens::Sequence();
    // The tween runs along the curve's own time axis, not from 0 to 1. With a curve that ends at
    // 2, half of `duration` brings t to 1.5, since OutQuad has covered three quarters of the way
    // by then.
    tweener = engine::Tweens::Float(0, curve->EndTime(), duration, [this](float t) { ApplyCurve(t); })
                  .SetEase(engine::Ease::OutQuad);
    sequence.Append(tweener);
    sequence.SetLoops(-1, engine::LoopType::Restart);
    // The delay goes at the front of the sequence: every pass begins with the pause.
    sequence.SetDelay(interval);
    sequence.SetTarget(GetTransform());
}

void ScaleOrAlphaCurve::ApplyCurve(float t)
{
    if (!curve) return;
    const float v = curve->Evaluate(t);
    if (isAlpha)
    {
        if (engine::ui::Graphic* g = graphic.Get()) g->color.a = v;
        return;
    }
    // Multiple and offset shape the scale only; alpha takes the curve's value as it is. A value of
    // 0.5 with multiple 0.2 and offset 1 gives a scale of 1.1 on all three axes.
    const float w = v * curveMultiple + curveOffset;
    GetTransform().SetLocalScale({w, w, w});
}

void FadeUI::Awake()
{
    if (engine::ui::Image* image = fadeImg.Get())
    {
        // An image without a material gets its own, so that SetSlider has one to write to.
        if (!image->material) image->material = std::make_shared<engine::Material>();
        m_material = image->material;
        // The wipe closes from the top down over the whole screen.
        image->type = engine::ui::Image::Type::Filled;
        image->fillMethod = engine::ui::Image::FillMethod::Vertical;
        image->fillOrigin = 1;
    }
    GetGameObject().SetActive(false);
}

void FadeUI::SetSlider(float value)
{
    m_slider = value;
    if (m_material) m_material->SetFloat(SliderProperty, value);
    // Turns the slider into the covered share: 500 covers nothing, 250 half and 0 the whole
    // screen. Only the share is clamped; the stored value and the material keep the number as
    // given.
    if (engine::ui::Image* image = fadeImg.Get()) image->fillAmount = std::clamp(1 - value / 500, 0.0f, 1.0f);
}

// Half a second to close, `closeCb` once the screen is covered, a pause of 0.15 seconds, half a
// second to open, then `finishCb` and the object hides itself: about 1.15 seconds in all. A new
// call replaces the callbacks and kills the wipe under way.
void FadeUI::StartFade(std::function<void()> closeCb, std::function<void()> finishCb)
{
    GetGameObject().SetActive(true);
    m_CloseCallback = std::move(closeCb);
    m_FinishCallback = std::move(finishCb);
    engine::Tweens::Kill(*this);
    SetSlider(500);
    // The tweens hold a reference that can go empty instead of `this`, because the object may be
    // destroyed while the wipe plays.
    const engine::Ref<FadeUI> self(this);
    auto write = [self](float v)
    {
        if (self) self->SetSlider(v);
    };
    engine::Sequence wipe = engine::Tweens::Sequence();
    wipe.Append(engine::Tweens::Float(500, 0, 0.5f, write)
                    .OnComplete(
                        [self]
                        {
                            if (self && self->m_CloseCallback) self->m_CloseCallback();
                        }));
    wipe.AppendInterval(0.15f);
    wipe.Append(engine::Tweens::Float(0, 500, 0.5f, write)
                    .OnComplete(
                        [self]
                        {
                            if (!self) return;
                            if (self->m_FinishCallback) self->m_FinishCallback();
                            self->GetGameObject().SetActive(false);
                        }));
    wipe.SetTarget(*this);
}

float ImageFadeTween::AlphaGetter(const engine::ui::Graphic& image)
{
    return image.color.a;
}

void ImageFadeTween::AlphaSetter(engine::ui::Graphic& image, float alpha)
{
    image.color.a = alpha;
}

engine::Tween ImageFadeTween::DOFadeEase(engine::ui::Graphic& image, float endValue, float duration)
{
    // The picture may be destroyed before the tween ends; the getter then gives 0 and the setter
    // does nothing.
    const engine::Ref<engine::ui::Graphic> target(&image);
    return engine::Tweens::To<float>([target] { return target ? AlphaGetter(*target) : 0.0f; },
                                     [target](float a)
                                     {
                                         if (target) AlphaSetter(*target, a);
                                     },
                                     endValue, duration)
        .SetEase(engine::Ease::InSine)
        .SetTarget(image);
}

// Hooks the stop report once, taking the place of a handler set on the particle system before. The
// owner's callback is looked up when the particles stop, so it may be set or changed after this.
// Without a particle system nothing is reported.
void ParticleAnimationHandle::Start()
{
    auto* particles = GetComponent<engine::ParticleSystem>();
    if (!particles) return;
    const engine::Ref<ParticleAnimationHandle> self(this);
    particles->onStopped = [self]
    {
        if (self && self->ParticlePlayCompletion) self->ParticlePlayCompletion();
    };
}

} // namespace Quindle
