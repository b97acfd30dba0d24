// Shake and punch way points, and sampling between them.
#include "engine/tween/TweenVibration.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine::TweenVibration
{

namespace
{

// Returns the number of segments, one more than the vibrations between the two zero ends: duration
// 0.5 with vibrato 10 gives 5 vibrations and 6 segments. The lower bound of one vibration keeps
// the result at 2 or more, which Punch needs because it divides by one less.
int StepCount(float duration, int vibrato)
{
    const float steps = std::round(std::max(0, vibrato) * std::max(0.0f, duration));
    // Bounded so that an absurd vibrato cannot make a huge table.
    return std::clamp(static_cast<int>(steps), 1, 10000) + 1;
}

} // namespace

std::vector<Vector3> Shake(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                           bool planar, std::minstd_rand& random)
{
    const int steps = StepCount(duration, vibrato);
    // The clamp also keeps the lower bound of `turn` from exceeding its upper one, which the
    // distribution requires.
    randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
    std::uniform_real_distribution<float> full(0.0f, 360.0f);
    std::uniform_real_distribution<float> turn(-randomness, randomness);

    std::vector<Vector3> offsets;
    offsets.reserve(static_cast<std::size_t>(steps) + 1);
    offsets.push_back(Vector3{});
    // Drawn even when not planar, so it advances the generator in both modes.
    float angle = full(random);
    Vector3 direction;
    if (!planar) direction = Quaternion::Euler(full(random), full(random), 0) * Vector3::forward();
    for (int i = 1; i < steps; ++i)
    {
        if (i > 1)
        {
            // Each shake swings back across the start, turned by a random amount.
            if (planar)
                angle += 180.0f + turn(random);
            else
                direction = Quaternion::Euler(turn(random), turn(random), turn(random)) * -direction;
        }
        const Vector3 d = planar
                              ? Vector3{std::cos(angle * Mathf::Deg2Rad), std::sin(angle * Mathf::Deg2Rad), 0}
                              : direction.Normalized();
        // With 6 segments the fade runs 6/6, 5/6 and so on to 2/6; the drop to zero is left to the
        // closing offset.
        const float fade = fadeOut ? static_cast<float>(steps - i + 1) / static_cast<float>(steps) : 1.0f;
        offsets.push_back(Vector3::Scale(d, strength) * fade);
    }
    offsets.push_back(Vector3{});
    return offsets;
}

std::vector<Vector3> Punch(float duration, Vector3 punch, int vibrato, float elasticity)
{
    const int steps = StepCount(duration, vibrato);
    elasticity = Mathf::Clamp01(elasticity);
    std::vector<Vector3> offsets;
    offsets.reserve(static_cast<std::size_t>(steps) + 1);
    offsets.push_back(Vector3{});
    for (int i = 1; i < steps; ++i)
    {
        // With 6 segments and elasticity 0.5 the factors are 1, -0.4, 0.6, -0.2, 0.2. Elasticity 0
        // puts every even point on the start.
        const float swing = static_cast<float>(steps - i) / static_cast<float>(steps - 1);
        const float side = (i % 2 == 1) ? 1.0f : -elasticity;
        offsets.push_back(punch * (swing * side));
    }
    offsets.push_back(Vector3{});
    return offsets;
}

Vector3 Sample(const std::vector<Vector3>& offsets, float t)
{
    // Below two offsets there is no segment, and the unsigned `size() - 2` would wrap.
    if (offsets.size() < 2) return offsets.empty() ? Vector3{} : offsets.front();
    const float x = Mathf::Clamp01(t) * static_cast<float>(offsets.size() - 1);
    // Capped so that t = 1 ends the last segment instead of reading past it. With 7 offsets, t =
    // 0.75 gives x = 4.5, halfway from offset 4 to 5.
    const std::size_t i = std::min(static_cast<std::size_t>(x), offsets.size() - 2);
    return Vector3::LerpUnclamped(offsets[i], offsets[i + 1], x - static_cast<float>(i));
}

} // namespace engine::TweenVibration
