// The easing curves of tweens: the classic in/out families, flashes, and their evaluation.
#pragma once

namespace engine
{

enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // The value blinks between start and end a number of times before it settles on the end.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

namespace Easing
{

// The overshoot of the Back family when none is given.
inline constexpr float DefaultOvershoot = 1.70158f;

// Eased progress for a linear progress `t` in 0..1 (the result may leave 0..1 for Back and Elastic).
// `overshootOrAmplitude` is the overshoot of Back, the amplitude of Elastic (below 1 counts as 1) and the
// number of blinks of Flash (rounded, at least 1); `period` is the period of Elastic. A negative value
// picks the family's default: overshoot 1.70158, amplitude 1, period 0.3 (0.45 for InOut), two blinks.
// A period of 0 also picks the default, as the classic formulas do.
float Evaluate(Ease ease, float t, float overshootOrAmplitude = -1, float period = -1);

const char* Name(Ease ease);

} // namespace Easing

} // namespace engine
