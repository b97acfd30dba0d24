// A curve of key frames with tangents, evaluated by cubic Hermite pieces (eases, drop and fly curves).
#pragma once

#include <initializer_list>
#include <vector>

namespace engine
{

struct Keyframe
{
    float time = 0;
    float value = 0;
    // Slopes (value per second) on either side of the key; an infinite slope holds the value (a step).
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve
{
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends: starts and ends slowly.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // Adds a key in time order; returns its index, or -1 when a key already sits at that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }

    // Before the first key and after the last the curve holds the end values; an empty curve reads 0.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return m_keys; }
    int Length() const { return static_cast<int>(m_keys.size()); }
    float StartTime() const { return m_keys.empty() ? 0.0f : m_keys.front().time; }
    float EndTime() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }

private:
    std::vector<Keyframe> m_keys;
};

} // namespace engine
