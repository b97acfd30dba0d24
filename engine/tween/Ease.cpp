// The classic easing formulas on a normalised time, and the blink curves of the Flash family.
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::Easing
{

namespace
{

// Maps a normalised time to eased progress, with one formula per case in Evaluate. In-out curves
// double the time and join two half-size pieces at the midpoint. The parameter a serves as
// amplitude for the elastic cases, overshoot for the back cases and blink count for the flash
// cases, while p is the elastic period. Bounce, elastic and flash curves share the helpers below.
constexpr float HalfPi = Mathf::PI * 0.5f;
constexpr float TwoPi = Mathf::PI * 2.0f;

// Four parabolas of the same steepness. Since 7.5625 is 2.75 squared, the first reaches 1 at t = 1
// / 2.75; the others are centred on their own stretch and raised so that they touch 1 at both
// ends. The second starts 0.5 / 2.75 from its centre, giving 0.25 + 0.75 = 1.
float BounceOut(float t)
{
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f)
    {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f)
    {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Amplitude below 1 is raised to 1 and the phase shift follows from it, as in the classic formulas.
float ElasticShift(float& amplitude, float period)
{
    if (amplitude < 1.0f)
    {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    // Picks the shift so that amplitude times the sine of the shift is exactly 1, which lets the
    // curve meet its end values at any amplitude. Amplitude 2 gives a twelfth of the period,
    // amplitude 1 a quarter.
    return period / TwoPi * std::asin(1.0f / amplitude);
}

// Blinks: the progress travels over an odd number of half waves, so it always ends on 1.
float Blink(float shaped, float count)
{
    // A negative count means 2, and anything that rounds below 1 becomes 1. Two blinks cover 3
    // half waves: the result peaks at progress 1/3, returns to 0 at 2/3 and ends on 1.
    const float blinks = count < 0 ? 2.0f : std::max(1.0f, std::round(count));
    const float u = (2.0f * blinks - 1.0f) * shaped;
    return (1.0f - std::cos(Mathf::PI * u)) * 0.5f;
}

} // namespace

float Evaluate(Ease ease, float t, float a, float p)
{
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * HalfPi);
    case Ease::OutSine:
        return std::sin(t * HalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2.0f);
    case Ease::InOutQuad:
        t *= 2.0f;
        if (t < 1.0f) return 0.5f * t * t;
        // The second half continues from 0.5: t = 0.75 doubles to 1.5, becomes 0.5 here and yields
        // 0.875.
        t -= 1.0f;
        return -0.5f * (t * (t - 2.0f) - 1.0f);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        t -= 1.0f;
        return t * t * t + 1.0f;
    case Ease::InOutCubic:
        t *= 2.0f;
        if (t < 1.0f) return 0.5f * t * t * t;
        // Moves the second half to -1..0, so the cubic rises to 0 at the end: t = 0.75 gives 0.5 *
        // (-0.125 + 2) = 0.9375.
        t -= 2.0f;
        return 0.5f * (t * t * t + 2.0f);
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        t -= 1.0f;
        return -(t * t * t * t - 1.0f);
    case Ease::InOutQuart:
        t *= 2.0f;
        if (t < 1.0f) return 0.5f * t * t * t * t;
        t -= 2.0f;
        return -0.5f * (t * t * t * t - 2.0f);
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint:
        t -= 1.0f;
        return t * t * t * t * t + 1.0f;
    case Ease::InOutQuint:
        t *= 2.0f;
        if (t < 1.0f) return 0.5f * t * t * t * t * t;
        t -= 2.0f;
        return 0.5f * (t * t * t * t * t + 2.0f);
    case Ease::InExpo:
        // The power alone would start at 1/1024 instead of 0, so the start is pinned.
        return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        // Pinned for the same reason at the other end, where the formula stops at 1 - 1/1024.
        return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t == 0.0f) return 0.0f;
        if (t == 1.0f) return 1.0f;
        t *= 2.0f;
        if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
        return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
    case Ease::InCirc:
        // The clamp keeps the square root from returning NaN when t lies slightly outside 0..1.
        return -(std::sqrt(std::max(0.0f, 1.0f - t * t)) - 1.0f);
    case Ease::OutCirc:
        t -= 1.0f;
        return std::sqrt(std::max(0.0f, 1.0f - t * t));
    case Ease::InOutCirc:
        t *= 2.0f;
        if (t < 1.0f) return -0.5f * (std::sqrt(std::max(0.0f, 1.0f - t * t)) - 1.0f);
        t -= 2.0f;
        return 0.5f * (std::sqrt(std::max(0.0f, 1.0f - t * t)) + 1.0f);
    case Ease::InElastic:
    {
        // Both ends are returned exactly, because the decaying wave does not reach 0 at t = 0 by
        // itself.
        if (t == 0.0f) return 0.0f;
        if (t == 1.0f) return 1.0f;
        const float period = p > 0 ? p : 0.3f;
        // May raise a to 1, so it has to run before a is used below.
        const float s = ElasticShift(a, period);
        t -= 1.0f;
        return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * TwoPi / period));
    }
    case Ease::OutElastic:
    {
        if (t == 0.0f) return 0.0f;
        if (t == 1.0f) return 1.0f;
        const float period = p > 0 ? p : 0.3f;
        const float s = ElasticShift(a, period);
        return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * TwoPi / period) + 1.0f;
    }
    case Ease::InOutElastic:
    {
        if (t == 0.0f) return 0.0f;
        if (t == 1.0f) return 1.0f;
        const float period = p > 0 ? p : 0.3f * 1.5f;
        const float s = ElasticShift(a, period);
        // Maps the time to -1..1. The wave grows up to 0 and decays after it, and both branches
        // give 0.5 there.
        t = t * 2.0f - 1.0f;
        if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * TwoPi / period));
        return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * TwoPi / period) * 0.5f + 1.0f;
    }
    case Ease::InBack:
    {
        // Only a negative overshoot selects the default; 0 is kept and leaves a plain cubic. With
        // s = 1 the curve dips to -0.03125 at t = 0.25.
        const float s = a < 0 ? DefaultOvershoot : a;
        return t * t * ((s + 1.0f) * t - s);
    }
    case Ease::OutBack:
    {
        const float s = a < 0 ? DefaultOvershoot : a;
        t -= 1.0f;
        return t * t * ((s + 1.0f) * t + s) + 1.0f;
    }
    case Ease::InOutBack:
    {
        const float s = (a < 0 ? DefaultOvershoot : a) * 1.525f;
        t *= 2.0f;
        if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
        t -= 2.0f;
        return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
    }
    case Ease::InBounce:
        // The out curve turned around in both time and value.
        return 1.0f - BounceOut(1.0f - t);
    case Ease::OutBounce:
        return BounceOut(t);
    case Ease::InOutBounce:
        if (t < 0.5f) return (1.0f - BounceOut(1.0f - t * 2.0f)) * 0.5f;
        return BounceOut(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    case Ease::Flash:
        return Blink(t, a);
    case Ease::InFlash:
        return Blink(t * t, a);
    case Ease::OutFlash:
        return Blink(1.0f - (1.0f - t) * (1.0f - t), a);
    case Ease::InOutFlash:
        // InOutQuad reads neither a nor p, so the blink count is needed only by the outer call.
        return Blink(Evaluate(Ease::InOutQuad, t), a);
    }
    // Reached only by a value matching no case, which is treated as linear.
    return t;
}

const char* Name(Ease ease)
{
    // Indexed by the enumerator's numeric value, so the order here must follow the Ease enum.
    static const char* const names[] = {
        "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
        "InBounce",  "OutBounce",  "InOutBounce", "Flash",        "InFlash",   "OutFlash",   "InOutFlash",
    };
    // As unsigned, a negative value becomes a large index and falls through to "Unknown" with the
    // other out-of-range ones.
    const auto i = static_cast<unsigned>(ease);
    return i < sizeof(names) / sizeof(names[0]) ? names[i] : "Unknown";
}

} // namespace engine::Easing
