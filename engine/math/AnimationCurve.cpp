// Evaluation of key-frame curves: binary search for the piece, then cubic Hermite between its keys.
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine
{

// Builds key-frame curves and reads values from them. The list constructor, and through it the
// factory functions, ends in the vector constructor, which sorts the keys and leaves one per time;
// AddKey keeps that order. Evaluate relies on it twice: for its binary search and for a non-zero
// gap between neighbouring keys.
AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys))
{
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys))
{
    // Authored keys may come in any order; evaluation needs them sorted, and one key per time.
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // The stable sort leaves keys of equal time in the order given, so the first one listed
    // survives.
    m_keys.erase(std::unique(m_keys.begin(), m_keys.end(),
                             [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
                 m_keys.end());
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1)
{
    // Equal times would make the slope below divide by zero, so the curve is one key holding v0.
    if (t0 == t1) return AnimationCurve{Keyframe{t0, v0, 0, 0}};
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve{Keyframe{t0, v0, 0, slope}, Keyframe{t1, v1, slope, 0}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1)
{
    if (t0 == t1) return AnimationCurve{Keyframe{t0, v0, 0, 0}};
    return AnimationCurve{Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value)
{
    return Linear(t0, value, t1, value);
}

int AnimationCurve::AddKey(Keyframe key)
{
    const auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (it != m_keys.end() && it->time == key.time) return -1;
    // Taken before the insert, which may reallocate the vector and invalidate the iterator.
    const auto index = it - m_keys.begin();
    m_keys.insert(it, key);
    return static_cast<int>(index);
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_keys.empty()) return 0.0f;
    if (std::isnan(time)) return m_keys.front().value;
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;

    // The end checks above leave time strictly inside the curve, so next is neither the first key
    // nor the end, and next - 1 is valid.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are per second, so dt scales them to the piece. EaseInOut(0, 0, 1, 10) at 0.25
    // gives h01 = 0.15625, hence 1.5625.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

} // namespace engine
