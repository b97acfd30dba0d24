// The small looping effects.
#include "game/ui/effects/LoopingEffects.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/core/ObjectExtensions.h"

namespace Quindle
{

namespace
{
engine::Vector3 AxisOf(RotateDirection d)
{
    switch (d)
    {
    case RotateDirection::Left:
        return {-1, 0, 0};
    case RotateDirection::Right:
        return {1, 0, 0};
    case RotateDirection::UP:
        return {0, 1, 0};
    case RotateDirection::Down:
        return {0, -1, 0};
    case RotateDirection::Foward:
        return {0, 0, 1};
    case RotateDirection::Back:
        return {0, 0, -1};
    }
    // A value outside the six directions gives a zero axis, which AutoRotation turns into no
    // rotation at all.
    return {0, 0, 0};
}

// A call after a wait on the tween clock, bound to `target` so that killing its tweens cancels it.
engine::Tween After(const engine::Object& target, float seconds, std::function<void()> call)
{
    // The tween from 0 to 1 drives nothing and serves only as a timer. A negative wait is raised
    // to 0.
    return engine::Tweens::Float(0, 1, std::max(0.0f, seconds), [](float) {})
        .SetEase(engine::Ease::Linear)
        .SetTarget(target)
        .OnComplete(std::move(call));
}

std::mt19937& Dice()
{
    // Seeded once, on first use, and shared by all callers in this file, so objects enabled in the
    // same frame still get different numbers.
    static std::mt19937 dice{std::random_device{}()};
    return dice;
}
} // namespace

void AutoRotation::Awake()
{
    // The direction is read once; changing m_RotDirection after waking has no effect, while
    // m_RotSpeed is read each frame.
    m_axis = AxisOf(m_RotDirection);
}

void AutoRotation::Update()
{
    GetTransform().Rotate(m_axis * (m_RotSpeed * engine::Time::DeltaTime()));
}

void UIRotate::Update()
{
    GetTransform().Rotate({0, 0, speed * engine::Time::DeltaTime()});
}

void UIShake::OnEnable()
{
    engine::Transform& t = GetTransform();
    // The old shake is killed before the angles are reset; otherwise it could go on turning the
    // object, and a second shake would be added with every enable.
    engine::Tweens::Kill(t);
    t.SetLocalEulerAngles({0, 0, 0});
    engine::DOShakeRotation(t, 1, engine::Vector3{0, 0, 10}, 5, 180, false)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetTarget(t);
}

void RedPackShake::OnEnable()
{
    engine::Transform& t = GetTransform();
    m_wiggle.Kill(false);
    engine::Tweens::Kill(t);
    t.SetLocalEulerAngles({0, 0, 0});
    m_wiggle = engine::Tweens::Sequence();
    // One wiggle lasts 0.8 s. The middle swing covers twice the angle in twice the time, so the
    // speed stays even, and it ends upright, so the restart does not jump.
    m_wiggle.Append(engine::DOLocalRotate(t, {0, 0, -Tilt}, 0.2f));
    m_wiggle.Append(engine::DOLocalRotate(t, {0, 0, Tilt}, 0.4f));
    m_wiggle.Append(engine::DOLocalRotate(t, {0, 0, 0}, 0.2f));
    m_wiggle.SetDelay(StartDelay).SetLoops(-1, engine::LoopType::Restart).SetTarget(t);
}

void RedPackShake::OnDisable()
{
    // The tilt stays where the wiggle was cut off; the next OnEnable sets the object upright
    // again.
    m_wiggle.Kill(false);
    m_wiggle = {};
}

// Holds the world scale near m_KeepScale by dividing it by the parent's: under a parent scaled to
// 2, a wanted 1 becomes a local 0.5.
void KeepScale::Update()
{
    engine::Transform& t = GetTransform();
    const engine::Transform* parent = t.GetParent();
    const engine::Vector3 p = parent ? parent->GetLossyScale() : engine::Vector3{1, 1, 1};
    // A parent flattened to zero on an axis would mean a division by zero, so the scale waits
    // until the parent has a size again.
    if (p.x == 0 || p.y == 0 || p.z == 0) return;
    const engine::Vector3 d = t.GetLossyScale() - m_KeepScale;
    // Small drift is tolerated, which spares writing the scale every frame. Being off by 0.05 on
    // all axes gives about 0.087 and is left; 0.1 on all axes gives about 0.173 and is corrected.
    if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) <= 0.1f) return;
    t.SetLocalScale({m_KeepScale.x / p.x, m_KeepScale.y / p.y, m_KeepScale.z / p.z});
}

void UvScrollAnimation::Start()
{
    m_offset = {0, 0};
}

void UvScrollAnimation::Update()
{
    // The physics step, not the frame's time: the slide keeps its pace per step whatever the frame rate.
    const float step = engine::Time::FixedDeltaTime();
    m_offset = {m_offset.x + x1speed * step, m_offset.y + y1speed * step};
    if (auto* renderer = GetComponent<engine::Renderer2D>())
        renderer->GetMaterial().SetTextureOffset(OffsetProperty, m_offset);
}

void AnimatorObj::StartAnim(const std::string& anim, std::function<void()> endAction)
{
    // Stored before the animator is looked at. An end action still waiting from an earlier call is
    // replaced without being run.
    m_endAction = std::move(endAction);
    engine::Animator* a = animator.Get();
    if (!a)
    {
        engine::Log::Error("AnimatorObj '" + GetGameObject().GetName() + "': no animator to play '" + anim +
                           "'");
        return;
    }
    // EndAnim leaves the animator disabled, so it has to be switched on again before each play.
    a->SetEnabled(true);
    if (!a->Play(anim, -1, 0))
        engine::Log::Error("AnimatorObj '" + GetGameObject().GetName() + "': the animator has no state '" +
                           anim + "'");
}

void AnimatorObj::EndAnim()
{
    if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
    // The action is taken out of the member before it runs. It may therefore call StartAnim and
    // store a new end action without losing it, and a second EndAnim does not run it twice.
    auto action = std::move(m_endAction);
    m_endAction = {};
    if (action) action();
}

void AnimatorObj::OnAnimationEvent(const engine::AnimationEvent& event)
{
    if (event.function == EndEvent) EndAnim();
}

// Cancels whichever stage is under way: the wait before building, the wait before playing, or the
// twinkle itself. The waits are bound to this component, the motion to the image or its transform,
// hence the several kills.
void StarTwinkle::Stop()
{
    m_pending.Kill(false);
    m_pending = {};
    m_twinkle.Kill(false);
    m_twinkle = {};
    engine::Tweens::Kill(GetTransform());
    engine::Tweens::Kill(*this);
    if (engine::ui::Graphic* g = starImage.Get())
    {
        engine::Tweens::Kill(*g);
        engine::Tweens::Kill(g->GetTransform());
    }
}

void StarTwinkle::OnEnable()
{
    Stop();
    engine::ui::Graphic* g = starImage.Get();
    if (g) g->color.a = startAlpha;
    (g ? g->GetTransform() : GetTransform()).SetLocalScale({startScale, startScale, startScale});
    // First of two waits: after animationDelay the twinkle is built, and after `interval` it
    // begins to play. Until then the star rests at its start alpha and scale.
    m_pending = After(*this, animationDelay, [this] { BuildTwinkle(); });
}

void StarTwinkle::BuildTwinkle()
{
    engine::ui::Graphic* g = starImage.Get();
    // Without an image the object's own transform pulses, and the fade is left out.
    engine::Transform& t = g ? g->GetTransform() : GetTransform();
    m_twinkle = engine::Tweens::Sequence();
    // Two yoyo loops go out and back, so a cycle lasts twice `duration` and ends at the start
    // values. The fade is joined to run alongside the scale.
    m_twinkle.Append(
        engine::DOScale(t, endScale, duration).SetEase(ease).SetLoops(2, engine::LoopType::Yoyo));
    if (g)
        m_twinkle.Join(
            engine::DOFade(*g, endAlpha, duration).SetEase(ease).SetLoops(2, engine::LoopType::Yoyo));
    // Built paused, since playback has to wait for the timer below.
    m_twinkle.SetLoops(-1, engine::LoopType::Restart).SetTarget(t).Pause();
    // The wait before the first cycle only: the cycles follow one another without a pause.
    engine::Sequence twinkle = m_twinkle;
    m_pending = After(*this, interval, [twinkle]() mutable { twinkle.Play(); });
}

void StarTwinkle::OnDisable()
{
    Stop();
}

void UIFrameAnimaHelper::Awake()
{
    image = GetComponent<engine::ui::Image>();
    // The total time is shared among the pictures: 12 of them in 0.6 s wait 0.05 s each. An empty
    // list would divide by zero, so it keeps the whole time.
    m_frameWait = sprites.empty() ? time : time / static_cast<float>(sprites.size());
}

void UIFrameAnimaHelper::OnEnable()
{
    StopAllRoutines();
    // Worked out again on each enable, as the list or the time may have been set after Awake.
    if (!sprites.empty()) m_frameWait = time / static_cast<float>(sprites.size());
    StartRoutine(Play());
}

engine::Routine UIFrameAnimaHelper::Play()
{
    for (;;)
    {
        // The loop stays suspended inside the list, so sprites must not be added or removed while
        // the routine runs.
        for (const engine::SpritePtr& frame : sprites)
        {
            // The wait comes before the change, so the image keeps its previous picture for one
            // step at the start of a loop.
            co_await engine::WaitForSeconds(m_frameWait);
            if (engine::ui::Image* picture = image.Get()) picture->sprite = frame;
        }
        co_await engine::WaitForSeconds(waitNextLoopTime);
        // A frame at least between loops, even without a wait of their own.
        co_await engine::NextFrame();
    }
}

void GrassApper::OnEnable()
{
    if (!image) image = GetComponent<engine::ui::Graphic>();
    engine::ui::Graphic* g = image.Get();
    if (!g) return;
    engine::Tweens::Kill(*g);
    // White at zero alpha replaces any tint the picture had; the fade then brings back the alpha
    // alone.
    g->color = engine::Color(1, 1, 1, 0);
    // The random delay of up to 0.5 s staggers neighbouring pieces; each is fully visible within
    // about 0.7 s.
    engine::DOFade(*g, 1.0f, 0.2f)
        .SetEase(engine::Ease::Linear)
        .SetDelay(std::uniform_real_distribution<float>(0, 0.5f)(Dice()));
}

void GrassJump::OnEnable()
{
    engine::Transform& t = GetTransform();
    engine::Tweens::Kill(t);
    // Only y is squashed and then springs to 1; x and z are set to 1 whatever the template had.
    t.SetLocalScale({1, startScaleY, 1});
    engine::DOScaleY(t, 1, actionTime).SetEase(engine::Ease::OutElastic).SetDelay(delay).SetTarget(t);
}

void UIParticleScale::Awake()
{
    // Every emitter under it, the hidden ones too, at the scale it was made with.
    std::vector<engine::Transform*> open{&GetTransform()};
    // Walks the tree with a list of its own instead of recursion. The scales must be noted before
    // the first Resize, which multiplies these originals, so repeated calls do not add up.
    while (!open.empty())
    {
        engine::Transform* t = open.back();
        open.pop_back();
        if (t->GetGameObject().GetComponent<engine::ParticleSystem>())
            scaleDatas.push_back({engine::Ref<engine::Transform>(t), t->GetLocalScale()});
        for (int i = 0; i < t->GetChildCount(); ++i)
            open.push_back(t->GetChild(i));
    }
}

void UIParticleScale::Start()
{
    if (AutoStart) Resize();
}

void UIParticleScale::Resize()
{
    // The search upwards is made once, even if it finds nothing, and stops at the nearest scaler
    // above the object. Moving the object under another canvas later does not renew it.
    if (!m_looked)
    {
        m_looked = true;
        for (engine::Transform* t = GetTransform().GetParent(); t && !m_scaler; t = t->GetParent())
            if (auto* scaler = t->GetGameObject().GetComponent<engine::ui::CanvasScaler>())
            {
                m_scaler = scaler;
                m_cancas = t->GetGameObject().GetComponent<engine::ui::Canvas>();
            }
    }
    const engine::ui::CanvasScaler* scaler = m_scaler.Get();
    const engine::ui::Canvas* canvas = m_cancas.Get();
    if (!scaler || !canvas || canvas->ScaleFactor() <= 0 || engine::Screen::Height() <= 0) return;
    // Reference height over the canvas's actual height in its own units. With a reference of 1920,
    // a 2400 pixel screen and a scale factor of 1, the emitters shrink to 0.8; at a factor of 1.25
    // they keep their size.
    const float factor = scaler->referenceResolution.y /
                         (static_cast<float>(engine::Screen::Height()) / canvas->ScaleFactor());
    for (const ScaleData& data : scaleDatas)
        if (engine::Transform* t = data.transform.Get()) t->SetLocalScale(data.beginScale * factor);
}

namespace
{
engine::Ref<TicketParticle>& LastTicketParticle()
{
    static engine::Ref<TicketParticle> last;
    return last;
}
} // namespace

TicketParticle* TicketParticle::Instance()
{
    return LastTicketParticle().Get();
}

void TicketParticle::Awake()
{
    // The latest to wake becomes the instance and replaces an earlier one.
    LastTicketParticle() = engine::Ref<TicketParticle>(this);
}

void TicketParticle::OnDestroy()
{
    // Only the current instance clears the reference, so destroying an older one leaves the newer
    // in place.
    if (LastTicketParticle().Get() == this) LastTicketParticle() = {};
}

engine::ParticleSystem* TicketParticle::Emitter()
{
    // Looked up on first need, so Play does not depend on Start having run.
    if (!m_particle) m_particle = GetComponent<engine::ParticleSystem>();
    return m_particle.Get();
}

void TicketParticle::Start()
{
    if (engine::ParticleSystem* p = Emitter()) p->Stop(true);
}

void TicketParticle::Play(int num, int localY)
{
    engine::ParticleSystem* p = Emitter();
    if (!p) return;
    // One particle at 0.12 s and every 0.15 s after, num of them.
    p->bursts.clear();
    for (int i = 0; i < num; ++i)
        p->bursts.push_back({0.12f + 0.15f * static_cast<float>(i), 1});
    // The duration must reach past the last burst: three particles come at 0.12, 0.27 and 0.42 s
    // and need at least 0.43 s. It is only ever lengthened, so a longer setting stays.
    p->duration = std::max(p->duration, 0.12f + 0.15f * static_cast<float>(std::max(0, num - 1)) + 0.01f);
    engine::Transform& t = GetTransform();
    ObjectExtensions::SetLocalPositionY(t, static_cast<float>(localY));
    p->Play();
}

void ABImage::Start()
{
    const int index = GetSpriteIndex();
    auto* image = GetComponent<engine::ui::Image>();
    // An index outside the list, or an object without an image, leaves the picture as the template
    // has it.
    if (image && index >= 0 && static_cast<std::size_t>(index) < spriteList.size())
        image->sprite = spriteList[static_cast<std::size_t>(index)];
}

} // namespace Quindle
