// The value kinds a tweener can animate: plain values, rotations, jumps, vibrations and paths.
#pragma once

#include <cmath>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenVibration.h"

namespace engine::detail
{

// Turns eased progress into values and hands them to setters. Each plugin's Startup reads the
// getter once and stores where the motion begins and what it leads to; Apply works from that
// stored state, so Startup has to come first. A non-zero cycle shifts the result by that many
// whole changes, except for vibrations, so a loop can carry on where the last one ended. Without a
// getter the start is a zero value or the identity rotation, and without a setter no value is
// written.
inline float Snap(float v)
{
    return std::round(v);
}
inline Vector2 Snap(Vector2 v)
{
    return {std::round(v.x), std::round(v.y)};
}
inline Vector3 Snap(Vector3 v)
{
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}
// Returns the colour unchanged, so snapping has no effect on colour tweens, yet ValuePlugin can
// call Snap for them as for the vector types.
inline Color Snap(Color c)
{
    return c;
}

// Slerp without the clamp, so that overshooting eases (back, elastic) overshoot rotations too.
inline Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    float d = Quaternion::Dot(a, b);
    // q and -q are the same rotation; flipping b on a negative dot product takes the shorter arc.
    if (d < 0)
    {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly equal rotations bring sin(th) close to zero and make the division below unstable, so
    // they are blended linearly and scaled back to unit length.
    if (d > 0.9995f)
    {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                     a.w + (b.w - a.w) * t};
        const float m = std::sqrt(Quaternion::Dot(r, r));
        return {r.x / m, r.y / m, r.z / m, r.w / m};
    }
    const float th = std::acos(std::min(d, 1.0f));
    const float s = std::sin(th);
    // At t = 0 the weights are 1 and 0, at t = 1 they are 0 and 1; t = 1.2 simply carries on along
    // the same arc.
    const float wa = std::sin((1 - t) * th) / s;
    const float wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// q turned `n` times over (for incremental rotation loops).
inline Quaternion Power(Quaternion q, int n)
{
    if (n == 0) return Quaternion::identity();
    // w is the cosine of half the angle. A w of 0 or more keeps the turn within 180 degrees, so
    // the arc repeated is the short one SlerpUnclamped walks.
    if (q.w < 0) q = {-q.x, -q.y, -q.z, -q.w};
    const float half = std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f));
    const float s = std::sin(half);
    // Without a turn there is no axis to recover, and k would divide by almost zero.
    if (s < 1e-6f) return Quaternion::identity();
    // Scaling the half angle keeps the axis: 90 degrees with n = 3 goes from half = 45 to h = 135,
    // a turn of 270.
    const float h = half * static_cast<float>(n);
    const float k = std::sin(h) / s;
    return {q.x * k, q.y * k, q.z * k, std::cos(h)};
}

// float, int, Vector2, Vector3 and Color: start + change * progress.
template <typename T> class ValuePlugin final : public TweenPlugin
{
    using Repr = std::conditional_t<std::is_same_v<T, int>, float, T>;

public:
    ValuePlugin(std::function<T()> getter, std::function<void(T)> setter, T end)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_given(static_cast<Repr>(end))
    {
    }

    void Startup(const TweenCore& c) override
    {
        // An int is animated as a float, so fractions survive until Apply rounds the result.
        const Repr current = m_getter ? static_cast<Repr>(m_getter()) : Repr{};
        // With a current value of 10 and a given 5, a plain tween runs 10 to 5, a relative one 10
        // to 15, a from tween 5 to 10, and a relative from tween 15 to 10.
        const Repr other = c.relative ? current + m_given : m_given;
        m_start = c.isFrom ? other : current;
        m_change = c.isFrom ? current - other : other - current;
    }

    void Apply(const TweenCore& c, float e, int cycle) override
    {
        // Start 10, change 5 and e = 0.5 in cycle 2 give 10 + 5 * 2.5 = 22.5.
        Repr v = m_start + m_change * (e + static_cast<float>(cycle));
        if (!m_setter) return;
        if constexpr (std::is_same_v<T, int>)
            m_setter(Mathf::RoundToInt(v));
        else
        {
            if (c.snapping) v = Snap(v);
            m_setter(v);
        }
    }

private:
    std::function<T()> m_getter;
    std::function<void(T)> m_setter;
    Repr m_given{};
    Repr m_start{};
    Repr m_change{};
};

// A rotation towards an end given as Euler angles, in one of the rotate modes.
class RotationPlugin final : public TweenPlugin
{
public:
    RotationPlugin(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                   Vector3 endEuler, RotateMode mode)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_given(endEuler), m_mode(mode)
    {
    }

    void Startup(const TweenCore& c) override
    {
        const Quaternion current = m_getter ? m_getter() : Quaternion::identity();
        const Vector3 currentEuler = current.EulerAngles();
        m_startQ = current;
        // In the axis-add modes m_given is the turn itself, so the start rotation is enough and
        // the relative and from flags play no part.
        if (m_mode == RotateMode::WorldAxisAdd || m_mode == RotateMode::LocalAxisAdd) return;
        const Vector3 other = c.relative ? currentEuler + m_given : m_given;
        // The Euler pair feeds FastBeyond360, the quaternion pair feeds Fast; both are set and
        // m_mode picks one in Apply.
        m_startEuler = c.isFrom ? other : currentEuler;
        m_endEuler = c.isFrom ? currentEuler : other;
        m_startQ = c.isFrom ? Quaternion::Euler(other) : current;
        m_endQ = c.isFrom ? current : Quaternion::Euler(other);
    }

    void Apply(const TweenCore&, float e, int cycle) override
    {
        if (!m_setter) return;
        const float k = e + static_cast<float>(cycle);
        switch (m_mode)
        {
        case RotateMode::Fast:
        {
            Quaternion q = SlerpUnclamped(m_startQ, m_endQ, e);
            // Repeats the whole turn from start to end and applies it from the left: e = 0 in
            // cycle 1 yields m_endQ, just where cycle 0 stopped.
            if (cycle != 0) q = Power(m_endQ * m_startQ.Inverse(), cycle) * q;
            m_setter(q);
            return;
        }
        case RotateMode::FastBeyond360:
            // Interpolating angles instead of quaternions keeps full turns: 0 to 720 degrees spins
            // twice, where Fast would see no turn.
            m_setter(Quaternion::Euler(m_startEuler + (m_endEuler - m_startEuler) * k));
            return;
        case RotateMode::WorldAxisAdd:
            // Multiplied from the left, the added turn is about the fixed outer axes; the next
            // case multiplies from the right and turns about the object's own axes.
            m_setter(Quaternion::Euler(m_given * k) * m_startQ);
            return;
        case RotateMode::LocalAxisAdd:
            m_setter(m_startQ * Quaternion::Euler(m_given * k));
            return;
        }
    }

private:
    std::function<Quaternion()> m_getter;
    std::function<void(Quaternion)> m_setter;
    Vector3 m_given;
    RotateMode m_mode;
    Quaternion m_startQ;
    Quaternion m_endQ;
    Vector3 m_startEuler;
    Vector3 m_endEuler;
};

// A rotation between two quaternions.
class QuaternionPlugin final : public TweenPlugin
{
public:
    QuaternionPlugin(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                     Quaternion end)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_given(end)
    {
    }

    void Startup(const TweenCore& c) override
    {
        const Quaternion current = m_getter ? m_getter() : Quaternion::identity();
        // Multiplying on the right makes a relative end a turn about the axes of the current
        // rotation.
        const Quaternion other = c.relative ? current * m_given : m_given;
        m_start = c.isFrom ? other : current;
        m_end = c.isFrom ? current : other;
    }

    void Apply(const TweenCore&, float e, int cycle) override
    {
        if (!m_setter) return;
        Quaternion q = SlerpUnclamped(m_start, m_end, e);
        if (cycle != 0) q = Power(m_end * m_start.Inverse(), cycle) * q;
        m_setter(q);
    }

private:
    std::function<Quaternion()> m_getter;
    std::function<void(Quaternion)> m_setter;
    Quaternion m_given;
    Quaternion m_start;
    Quaternion m_end;
};

// A move to an end point that rises by `power` and lands again, `jumps` times on the way.
class JumpPlugin final : public TweenPlugin
{
public:
    // A jump count of 0 or less is raised to 1, so there is at least one arc.
    JumpPlugin(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float power,
               int jumps)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_given(end), m_power(power),
          m_jumps(std::max(1, jumps))
    {
    }

    void Startup(const TweenCore& c) override
    {
        m_start = m_getter ? m_getter() : Vector3{};
        m_end = c.relative ? m_start + m_given : m_given;
    }

    void Apply(const TweenCore& c, float e, int cycle) override
    {
        if (!m_setter) return;
        const Vector3 change = m_end - m_start;
        Vector3 v = m_start + change * (e + static_cast<float>(cycle));
        // Each jump is a parabola over its share of the progress: up by `power` at its middle.
        const float hops = Mathf::Clamp01(e) * static_cast<float>(m_jumps);
        const float phase = hops - std::floor(hops);
        // phase * (1 - phase) peaks at 1/4, hence the 4. Power 2 with two jumps at e = 0.25 gives
        // phase 0.5 and a rise of 2.
        v.y += m_power * 4.0f * phase * (1.0f - phase);
        if (c.snapping) v = Snap(v);
        m_setter(v);
    }

private:
    std::function<Vector3()> m_getter;
    std::function<void(Vector3)> m_setter;
    Vector3 m_given;
    float m_power;
    int m_jumps;
    Vector3 m_start;
    Vector3 m_end;
};

// Shakes and punches: the start value plus offsets walked in equal steps.
class VibrationPlugin final : public TweenPlugin
{
public:
    VibrationPlugin(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    std::vector<Vector3> offsets)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_offsets(std::move(offsets))
    {
    }

    void Startup(const TweenCore&) override { m_start = m_getter ? m_getter() : Vector3{}; }

    // The cycle is ignored: each loop vibrates about the same start value.
    void Apply(const TweenCore& c, float e, int) override
    {
        if (!m_setter) return;
        Vector3 v = m_start + TweenVibration::Sample(m_offsets, e);
        if (c.snapping) v = Snap(v);
        m_setter(v);
    }

    const std::vector<Vector3>& Offsets() const { return m_offsets; }

private:
    std::function<Vector3()> m_getter;
    std::function<void(Vector3)> m_setter;
    std::vector<Vector3> m_offsets;
    Vector3 m_start;
};

// A move along a path that starts at the current value and runs through the way points.
class PathPlugin final : public TweenPlugin
{
public:
    PathPlugin(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
               std::vector<Vector3> waypoints, PathOptions options)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_waypoints(std::move(waypoints)),
          m_options(std::move(options))
    {
    }

    // Uses up the way points, so it must run only once: a second call would build a path of the
    // current value alone.
    void Startup(const TweenCore& c) override
    {
        const Vector3 start = m_getter ? m_getter() : Vector3{};
        std::vector<Vector3> points;
        points.reserve(m_waypoints.size() + 1);
        points.push_back(start);
        // Relative points are each offset from the start, not from one another: start 10 with 1
        // and 2 gives 11 and 12.
        for (const Vector3& w : m_waypoints)
            points.push_back(c.relative ? start + w : w);
        m_waypoints.clear();
        m_waypoints.shrink_to_fit();
        m_path = TweenPath(std::move(points), m_options.type, m_options.resolution);
        // Measured on the path itself, because the last point given for a Bezier path is a control
        // point, not its end.
        m_change = m_path.PointAt(1.0f) - start;
    }

    void Apply(const TweenCore& c, float e, int cycle) override
    {
        if (m_setter)
        {
            // PointAt clamps e, so an overshooting ease rests at the end of the path instead of
            // leaving it.
            Vector3 v = m_path.PointAt(e) + m_change * static_cast<float>(cycle);
            if (c.snapping) v = Snap(v);
            m_setter(v);
        }
        // Runs even without a position setter. Where the path has no direction the callback is
        // skipped and the last rotation stays.
        if (m_options.orientation && m_options.lookAhead >= 0)
            if (const auto q = m_path.OrientationAt(e, m_options.lookAhead, m_options.mode, m_options.up))
                m_options.orientation(*q);
    }

    const TweenPath& Path() const { return m_path; }

private:
    std::function<Vector3()> m_getter;
    std::function<void(Vector3)> m_setter;
    std::vector<Vector3> m_waypoints;
    PathOptions m_options;
    TweenPath m_path;
    Vector3 m_change;
};

} // namespace engine::detail
