// The no-ads offer's motion, shared by the main screen's offer button and the timed-interstitial warning:
// it slides out to its shown size, bounces, and its icon shakes twice while it shows.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace Quindle::NoAdsOfferMotion
{

// Stops every tween of the offer and its icon.
void Stop(engine::ui::RectTransform& offer, engine::Transform* icon);
// From `hide` to `show` in 1 s (real time when `realTime`), then `then`.
void SlideIn(engine::ui::RectTransform& offer, engine::Transform* icon, engine::Vector2 hide,
             engine::Vector2 show, bool realTime, std::function<void()> then);
// The bounce to `show` (1.2 s) and the icon's two shakes, 2 s and 6 s later.
void Show(engine::ui::RectTransform& offer, engine::Transform* icon, engine::Vector2 show, bool realTime);

} // namespace Quindle::NoAdsOfferMotion
