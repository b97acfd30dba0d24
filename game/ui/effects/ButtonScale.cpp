// The buttons' press, pulse, breath and pop-in.
#include "game/ui/effects/ButtonScale.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Common
{

// Animates buttons with tweens on their own transforms. The press remembers the resting scale and
// returns to it on release, the pulse and the pop-in start over on each enable, and the breath
// loops from Start until the object is destroyed. Press, pulse and pop-in first kill the
// transform's running tweens, so two of them on one object cut each other off.
void ButtonScale::Start()
{
    m_button = GetComponent<engine::ui::Selectable>();
}

void ButtonScale::OnPointerDown(engine::ui::PointerEventData&)
{
    engine::Transform& t = GetTransform();
    // Zero means not recorded yet. Recording once keeps a quick second press, made while the
    // release tween still runs, from taking a half-restored scale as the resting one. A resting
    // scale of 2 shrinks to 1.9.
    if (m_resting == engine::Vector3{0, 0, 0}) m_resting = t.GetLocalScale();
    const engine::ui::Selectable* button = m_button.Get();
    // A press may arrive before Start has filled m_button.
    if (!button) button = GetComponent<engine::ui::Selectable>();
    if (button && !button->IsInteractable()) return;
    engine::Tweens::Kill(t);
    engine::DOScale(t, m_resting * PressScale, Seconds).SetTarget(t);
}

void ButtonScale::OnPointerUp(engine::ui::PointerEventData&)
{
    engine::Transform& t = GetTransform();
    // Without a recorded press there is no scale to return to, and tweening to zero would make the
    // button vanish.
    if (m_resting == engine::Vector3{0, 0, 0}) return;
    engine::Tweens::Kill(t);
    engine::DOScale(t, m_resting, Seconds).SetTarget(t);
}

} // namespace Common

namespace Quindle
{

void ButtonScale::OnEnable()
{
    engine::Transform& t = GetTransform();
    engine::Tweens::Kill(t);
    // The tween starts from the current scale, so a button enabled again must be back at 1 first,
    // or it would pulse from wherever it stopped.
    t.SetLocalScale({1, 1, 1});
    engine::DOScale(t, engine::Vector3{0.9f, 0.9f, 0.9f}, 0.5f)
        .SetEase(engine::Ease::InBack)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(t);
}

void ButtonScale::OnDisable()
{
    engine::Transform& t = GetTransform();
    engine::Tweens::Kill(t);
    t.SetLocalScale({1, 1, 1});
}

void BreathingButton::Start()
{
    // Running Start again must not leave the earlier endless loops working beside the new ones.
    if (m_started)
    {
        m_scaleLoop.Kill();
        m_lightLoop.Kill();
    }
    m_started = true;
    engine::Transform& t = GetTransform();
    m_scaleLoop = engine::Tweens::Sequence();
    // Half a second up to 1.15 and half a second back to 1, so a button authored at scale 1
    // restarts each one-second round without a jump.
    m_scaleLoop.Append(engine::DOScale(t, 1.15f, 0.5f).SetEase(engine::Ease::OutCubic))
        .Append(engine::DOScale(t, 1.0f, 0.5f).SetEase(engine::Ease::OutCubic))
        .SetLoops(-1, engine::LoopType::Restart);
    m_scaleLoop.SetTarget(t);
    if (engine::Transform* light = t.Find("Light"))
        if (auto* picture = light->GetGameObject().GetComponent<engine::ui::Graphic>())
        {
            m_lightLoop = engine::Tweens::Sequence();
            m_lightLoop.Append(engine::DOFade(*picture, 0.0f, 0.5f).SetEase(engine::Ease::OutCubic))
                .Append(engine::DOFade(*picture, 0.1f, 0.5f).SetEase(engine::Ease::OutCubic))
                .SetLoops(-1, engine::LoopType::Restart);
            m_lightLoop.SetTarget(*picture);
        }
}

void BreathingButton::OnDestroy()
{
    if (!m_started) return;
    m_scaleLoop.Kill();
    m_lightLoop.Kill();
}

void CloseButton::OnEnable()
{
    engine::Transform& t = GetTransform();
    engine::Tweens::Kill(t);
    t.SetLocalScale({1, 1, 1});
    t.SetLocalEulerAngles({0, 0, 0});
    // Set at once rather than left to the tween, whose delay would otherwise show the button at
    // full size for a moment.
    t.SetLocalScale({0, 0, 1});
    engine::DOScale(t, engine::Vector3{1, 1, 1}, 0.5f)
        .SetEase(engine::Ease::InOutCubic)
        .SetDelay(0.02f)
        .SetTarget(t);
    // The turn ends after 0.12 + 0.5 = 0.62 seconds, a tenth of a second after the growth, which
    // ends at 0.52.
    t.SetLocalEulerAngles({0, 0, 180});
    engine::DOLocalRotate(t, {0, 0, 0}, 0.5f).SetEase(engine::Ease::OutQuart).SetDelay(0.12f).SetTarget(t);
}

} // namespace Quindle
