// Eases sampled against the textbook closed forms, and the parameters of Back, Elastic and Flash.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/tween/Ease.h"

using namespace engine;

namespace
{

constexpr double Pi = 3.14159265358979323846;

// Four parabolic arcs for x from 0 to 1. Neighbouring arcs meet at height 1, and the later three
// dip to 0.75, 0.9375 and 0.984375. At x = 1 the last gives 0.015625 + 0.984375 = 1. The tests
// must stay in rising order, as each relies on the earlier ones having failed.
double BounceOut(double x)
{
    const double n1 = 7.5625, d1 = 2.75;
    if (x < 1 / d1) return n1 * x * x;
    if (x < 2 / d1) return n1 * std::pow(x - 1.5 / d1, 2) + 0.75;
    if (x < 2.5 / d1) return n1 * std::pow(x - 2.25 / d1, 2) + 0.9375;
    return n1 * std::pow(x - 2.625 / d1, 2) + 0.984375;
}

// Pairs an ease with its reference curve, which is computed in double while Easing::Evaluate takes
// a float.
struct Case
{
    Ease ease;
    std::function<double(double)> formula;
};

// The same curves written in their other common closed form, so that a slip in either shows.
const std::vector<Case>& Cases()
{
    // c1 is the Back overshoot, and c3 = c1 + 1 makes InBack end at c3 - c1 = 1. c4 gives the
    // elastic sine a period of 0.3, since it multiplies 10x. c5 multiplies 20x, which is a period
    // of 0.45 measured in the doubled time of the in-out form. Being static, they can be used in
    // the lambdas without a capture.
    static const double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1, c4 = 2 * Pi / 3, c5 = 2 * Pi / 4.5;
    static const std::vector<Case> cases = {
        {Ease::Linear, [](double x) { return x; }},
        {Ease::InSine, [](double x) { return 1 - std::cos(x * Pi / 2); }},
        {Ease::OutSine, [](double x) { return std::sin(x * Pi / 2); }},
        {Ease::InOutSine, [](double x) { return -(std::cos(Pi * x) - 1) / 2; }},
        {Ease::InQuad, [](double x) { return x * x; }},
        {Ease::OutQuad, [](double x) { return 1 - (1 - x) * (1 - x); }},
        {Ease::InOutQuad, [](double x) { return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2; }},
        {Ease::InCubic, [](double x) { return x * x * x; }},
        {Ease::OutCubic, [](double x) { return 1 - std::pow(1 - x, 3); }},
        {Ease::InOutCubic,
         [](double x) { return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2; }},
        {Ease::InQuart, [](double x) { return std::pow(x, 4); }},
        {Ease::OutQuart, [](double x) { return 1 - std::pow(1 - x, 4); }},
        {Ease::InOutQuart,
         [](double x) { return x < 0.5 ? 8 * std::pow(x, 4) : 1 - std::pow(-2 * x + 2, 4) / 2; }},
        {Ease::InQuint, [](double x) { return std::pow(x, 5); }},
        {Ease::OutQuint, [](double x) { return 1 - std::pow(1 - x, 5); }},
        {Ease::InOutQuint,
         [](double x) { return x < 0.5 ? 16 * std::pow(x, 5) : 1 - std::pow(-2 * x + 2, 5) / 2; }},
        {Ease::InExpo, [](double x) { return x == 0 ? 0 : std::pow(2, 10 * x - 10); }},
        {Ease::OutExpo, [](double x) { return x == 1 ? 1 : 1 - std::pow(2, -10 * x); }},
        {Ease::InOutExpo,
         [](double x)
         {
             // The ends need their own case because the powers never reach zero: at x = 0 the
             // formula would give 2^-10 / 2, about 0.0005, well outside the test's tolerance.
             if (x == 0 || x == 1) return x;
             return x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, -20 * x + 10)) / 2;
         }},
        {Ease::InCirc, [](double x) { return 1 - std::sqrt(1 - x * x); }},
        {Ease::OutCirc, [](double x) { return std::sqrt(1 - std::pow(x - 1, 2)); }},
        {Ease::InOutCirc,
         [](double x)
         {
             // The second half mirrors the first, and both give 0.5 at x = 0.5.
             return x < 0.5 ? (1 - std::sqrt(1 - std::pow(2 * x, 2))) / 2
                            : (std::sqrt(1 - std::pow(-2 * x + 2, 2)) + 1) / 2;
         }},
        {Ease::InElastic,
         [](double x)
         {
             if (x == 0 || x == 1) return x;
             return -std::pow(2, 10 * x - 10) * std::sin((x * 10 - 10.75) * c4);
         }},
        {Ease::OutElastic,
         [](double x)
         {
             // At x = 1 the formula leaves 2^-10 * sin(30 degrees), about 0.0005 above 1, so the
             // end is returned exactly.
             if (x == 0 || x == 1) return x;
             return std::pow(2, -10 * x) * std::sin((x * 10 - 0.75) * c4) + 1;
         }},
        {Ease::InOutElastic,
         [](double x)
         {
             if (x == 0 || x == 1) return x;
             // The shift of 11.125 joins the halves: at x = 0.5 the angle is -1.125 * 80 = -90
             // degrees, the sine is -1, and both branches give 0.5.
             return x < 0.5 ? -(std::pow(2, 20 * x - 10) * std::sin((20 * x - 11.125) * c5)) / 2
                            : (std::pow(2, -20 * x + 10) * std::sin((20 * x - 11.125) * c5)) / 2 + 1;
         }},
        {Ease::InBack, [](double x) { return c3 * x * x * x - c1 * x * x; }},
        {Ease::OutBack, [](double x) { return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2); }},
        {Ease::InOutBack,
         [](double x)
         {
             // At x = 0.5 the second branch is (-1 + 2) / 2 = 0.5, where the first one also ends.
             return x < 0.5 ? (std::pow(2 * x, 2) * ((c2 + 1) * 2 * x - c2)) / 2
                            : (std::pow(2 * x - 2, 2) * ((c2 + 1) * (x * 2 - 2) + c2) + 2) / 2;
         }},
        {Ease::InBounce, [](double x) { return 1 - BounceOut(1 - x); }},
        {Ease::OutBounce, [](double x) { return BounceOut(x); }},
        {Ease::InOutBounce,
         [](double x) { return x < 0.5 ? (1 - BounceOut(1 - 2 * x)) / 2 : (1 + BounceOut(2 * x - 1)) / 2; }},
    };
    return cases;
}

} // namespace

TEST(Engine_Ease, MatchesTheClassicFormulas)
{
    // The samples include both ends, where several formulas have special cases, and 0.5, where the
    // in-out curves change branch.
    const double samples[] = {0.0, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 1.0};
    for (const Case& c : Cases())
        for (double t : samples)
            EXPECT_NEAR(Easing::Evaluate(c.ease, static_cast<float>(t)), c.formula(t), 2e-5)
                << Easing::Name(c.ease) << " at " << t;
}

TEST(Engine_Ease, EveryEaseStartsAtZeroAndEndsAtOne)
{
    // Walking the enum by number needs its values to be consecutive from 0 with InOutFlash last;
    // an ease added after it would not be checked. This also reaches the Flash eases, which
    // Cases() leaves out.
    for (int e = 0; e <= static_cast<int>(Ease::InOutFlash); ++e)
    {
        const auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-6f) << Easing::Name(ease);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-5f) << Easing::Name(ease);
    }
}

TEST(Engine_Ease, BackOvershootAndElasticParameters)
{
    // OutBack with the usual overshoot peaks about 10% past the end; a bigger overshoot goes further.
    float peak = 0, bigger = 0;
    // The peak above 1 is 4/27 * s^3 / (s + 1)^2 for overshoot s. That is 0.100 for 1.70158 and
    // 0.25 for 3, so the second curve reaches about 1.25.
    for (int i = 0; i <= 100; ++i)
    {
        peak = std::max(peak, Easing::Evaluate(Ease::OutBack, i / 100.0f));
        bigger = std::max(bigger, Easing::Evaluate(Ease::OutBack, i / 100.0f, 3.0f));
    }
    EXPECT_NEAR(peak, 1.1f, 0.005f);
    EXPECT_GT(bigger, peak + 0.1f);
    // Overshoot 0 is a plain cubic.
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);

    // A larger amplitude swings further; amplitudes below 1 count as 1.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.3f, 0.5f, 0.3f),
                Easing::Evaluate(Ease::OutElastic, 0.3f), 1e-6f);
    // Here s is the phase shift that makes the curve start at 0: at x = 0 the sine is -1/a, so a *
    // (-1/a) + 1 = 0. With a = 2 and p = 0.5, s is p / 12, about 0.0417.
    const double a = 2, p = 0.5, x = 0.2;
    const double s = p / (2 * Pi) * std::asin(1 / a);
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.2f, 2.0f, 0.5f),
                a * std::pow(2, -10 * x) * std::sin((x - s) * 2 * Pi / p) + 1, 1e-5);
}

TEST(Engine_Ease, FlashBlinksBetweenStartAndEnd)
{
    // Two blinks: out to the end, back to the start, out to the end again.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f / 3.0f), 1.0f, 1e-5f);
    // Two blinks make three straight legs of a third each, so 2/3 is the return to the start.
    // Three blinks make five legs of 0.2, which puts the first return at 0.4.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 2.0f / 3.0f), 0.0f, 1e-5f);
    // Three blinks when asked.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.4f, 3.0f), 0.0f, 1e-5f);
    // Out-flash blinks early and settles late: it is back at the start sooner than Flash.
    float firstReturn = 1;
    // The scan skips t = 0, where the value is already 0 and would end the search at once. If no
    // return is found, firstReturn stays 1 and the check below fails.
    for (int i = 1; i < 1000; ++i)
        if (Easing::Evaluate(Ease::OutFlash, i / 1000.0f) < 1e-3f)
        {
            firstReturn = i / 1000.0f;
            break;
        }
    // Flash first returns at 2/3, so OutFlash has to be back before about 0.567.
    EXPECT_LT(firstReturn, 2.0f / 3.0f - 0.1f);
}
