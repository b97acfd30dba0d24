// The no-ads offer's motion.
#include "game/services/forms/NoAdsOfferMotion.h"

#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Quindle::NoAdsOfferMotion
{

// Animates the offer through its size: SlideIn clears older tweens, snaps to the hidden size and
// grows, and its callback lets the caller go on to Show. The size tweens carry the offer as their
// target, which is how Stop finds them; the icon's shakes are stopped separately, and a null icon
// is simply left out.
void Stop(engine::ui::RectTransform& offer, engine::Transform* icon)
{
    engine::DOKill(offer);
    if (icon) engine::DOKill(*icon);
}

void SlideIn(engine::ui::RectTransform& offer, engine::Transform* icon, engine::Vector2 hide,
             engine::Vector2 show, bool realTime, std::function<void()> then)
{
    Stop(offer, icon);
    offer.SetSizeDelta(hide);
    engine::DOSizeDelta(offer, show, 1.0f).SetUpdate(realTime).SetTarget(offer).OnComplete(std::move(then));
}

void Show(engine::ui::RectTransform& offer, engine::Transform* icon, engine::Vector2 show, bool realTime)
{
    engine::DOSizeDelta(offer, show, 1.2f)
        .SetEase(engine::Ease::OutBounce)
        .SetUpdate(realTime)
        .SetTarget(offer);
    if (!icon) return;
    // Each shake lasts 2 s, so they run from 2 to 4 s and from 6 to 8 s and never overlap.
    for (const float delay : {2.0f, 6.0f})
    {
        engine::DOShakePosition(*icon, 2.0f, 3.0f, 12, 14, false, true).SetDelay(delay).SetUpdate(realTime);
        engine::DOShakeScale(*icon, 2.0f, 0.1f, 1, 1, true).SetDelay(delay).SetUpdate(realTime);
    }
}

} // namespace Quindle::NoAdsOfferMotion
