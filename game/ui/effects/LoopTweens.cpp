// The looped tweens.
#include "game/ui/effects/LoopTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/effects/LoadedActive.h"

namespace Quindle
{

// The lists are filled once, so pictures added under the object later do not pulse. PlayLoop and
// KillTweens work from these lists alone.
void TweenAlpha::Awake()
{
    m_images = LoadedActive<engine::ui::Image>(GetGameObject());
    m_sprites = LoadedActive<engine::SpriteRenderer>(GetGameObject());
}

void TweenAlpha::PlayLoop()
{
    for (const auto& ref : m_images)
        if (engine::ui::Image* image = ref.Get())
        {
            // The start alpha is written first because the tween runs from the current value to
            // endValue. With 1 and 0.4 and the default settings it falls for 2 s, then rises for 2
            // s.
            image->color.a = startValue;
            m_tweens.push_back(Looped(engine::DOFade(*image, endValue, duration)));
        }
    for (const auto& ref : m_sprites)
        if (engine::SpriteRenderer* sprite = ref.Get())
        {
            sprite->color.a = startValue;
            engine::SpriteRenderer* s = sprite;
            m_tweens.push_back(
                Looped(engine::Tweens::To<float>([s] { return s->color.a; }, [s](float a) { s->color.a = a; },
                                                 endValue, duration)
                           .SetTarget(*sprite)));
        }
}

// Replaces the base version because this class keeps one tween per picture instead of the single
// m_tween. Clearing the list stops it growing with every enable.
void TweenAlpha::KillTweens()
{
    for (engine::Tween& tween : m_tweens)
        tween.Kill(false);
    m_tweens.clear();
}

void TweenAnchorPos::PlayLoop()
{
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(&GetTransform());
    // Only a RectTransform has an anchored position; on a plain transform nothing moves.
    if (!rect) return;
    rect->SetAnchoredPosition({startValue.x, startValue.y});
    m_tween = Looped(engine::DOAnchorPos(*rect, {endValue.x, endValue.y}, duration));
}

void TweenPosition::PlayLoop()
{
    GetTransform().SetLocalPosition(startValue);
    m_tween = Looped(engine::DOLocalMove(GetTransform(), endValue, duration));
}

void TweenRotation::PlayLoop()
{
    GetTransform().SetLocalEulerAngles(startValue);
    // In the default mode endValue is an amount of turn to add, not a pose to reach: -360 over 2 s
    // is 180 degrees a second.
    m_tween = Looped(engine::DOLocalRotate(GetTransform(), endValue, duration, rotateMode));
}

void TweenScale::PlayLoop()
{
    // One number serves all three axes, so any uneven scale set in the template is overwritten.
    GetTransform().SetLocalScale({startValue, startValue, startValue});
    m_tween = Looped(engine::DOScale(GetTransform(), endValue, duration));
}

} // namespace Quindle
