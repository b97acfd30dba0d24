// The appearing elements.
#include "game/ui/effects/ShowAnimations.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Quindle
{

void ScaleAndFade::Awake()
{
    m_group = GetComponent<engine::ui::CanvasGroup>();
}

void ScaleAndFade::Show()
{
    engine::Transform& t = GetTransform();
    // The hidden state is set directly, since the sequence touches nothing until its delay is
    // over.
    t.SetLocalScale({0.01f, 0.01f, 0.01f});
    engine::ui::CanvasGroup* group = m_group.Get();
    if (group) group->alpha = 0;
    engine::Tween grow = engine::DOScale(t, engine::Vector3{1, 1, 1}, scaleTime).SetTarget(t);
    if (scaleCurve)
        grow.SetEase(scaleCurve);
    else
        grow.SetEase(engine::Ease::OutBack);
    engine::Sequence show = engine::Tweens::Sequence();
    show.AppendInterval(delayTime).Append(grow);
    // Joined to the grow, the fade starts with it after the delay. At the default times it is done
    // at 0.2 seconds and the grow at 0.3.
    if (group) show.Join(engine::DOFade(*group, 1.0f, fadeTime));
    show.SetTarget(t);
}

void VineBounce::OnEnable()
{
    if (!image) image = GetComponent<engine::ui::Graphic>();
    engine::Transform& t = GetTransform();
    // Showing again while a spring still plays would leave two tweens writing the same scale, so
    // the old one goes first.
    engine::Tweens::Kill(t);
    StopAllRoutines();
    engine::ui::Graphic* picture = image.Get();
    if (!picture) return; // nothing to spring
    picture->color = engine::Color(1, 1, 1, 0);
    engine::Tweens::Kill(*picture);
    engine::DOFade(*picture, 1.0f, 0.5f);
    // Starts a tenth too tall and springs back after 0.2 seconds, while the fade is already
    // running; the whole ends at 1.4 seconds.
    t.SetLocalScale({1, 1.1f, 1});
    engine::DOScale(t, engine::Vector3{1, 1, 1}, 1.2f)
        .SetEase(engine::Ease::OutElastic)
        .SetDelay(0.2f)
        .SetTarget(t);
}

} // namespace Quindle
