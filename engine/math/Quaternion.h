// Rotations as unit quaternions, with Euler angles in degrees (Z, then X, then Y).
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace engine
{

// Builds, combines and applies 3D rotations. Euler, AngleAxis and LookRotation produce
// quaternions, the product chains them, and the vector operator applies them to points. The vector
// operator, Inverse and Slerp assume unit length and don't normalise their inputs. EulerAngles
// goes back to degrees, but may return a different triple that describes the same rotation.
struct Quaternion
{
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    // Writes out the product of three single-axis quaternions using half angles, so a vector is
    // turned about Z first, then X, then Y.
    static Quaternion Euler(Vector3 degrees)
    {
        const float hx = degrees.x * Mathf::Deg2Rad * 0.5f;
        const float hy = degrees.y * Mathf::Deg2Rad * 0.5f;
        const float hz = degrees.z * Mathf::Deg2Rad * 0.5f;
        const float cx = std::cos(hx), sx = std::sin(hx);
        const float cy = std::cos(hy), sy = std::sin(hy);
        const float cz = std::cos(hz), sz = std::sin(hz);
        // Y * X * Z order.
        return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
                cy * cx * cz + sy * sx * sz};
    }
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }

    static Quaternion AngleAxis(float degrees, Vector3 axis)
    {
        // Normalised so that an axis of any length above the Normalized threshold gives a unit
        // result.
        const Vector3 n = axis.Normalized();
        const float h = degrees * Mathf::Deg2Rad * 0.5f;
        const float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }

    Vector3 EulerAngles() const
    {
        // Inverse of Euler(): pitch about X first.
        const float sinX = 2.0f * (w * x - y * z);
        float ex;
        float ey;
        float ez;
        // Near 90 degrees of pitch, yaw and roll turn about the same line and can't be told apart.
        // Pitch snaps to 90 and the whole turn goes into yaw: Euler(90, 30, 10) reads back as
        // about (90, 20, 0).
        if (std::fabs(sinX) >= 0.9999f)
        {
            ex = std::copysign(90.0f, sinX);
            ey = std::atan2(2.0f * (w * y - x * z), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg;
            ez = 0;
        }
        else
        {
            // asin limits pitch to -90..90, so Euler(120, 0, 0) reads back as (60, 180, 180).
            ex = std::asin(sinX) * Mathf::Rad2Deg;
            ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
            ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
        }
        // Angles are reported from 0 up to 360, so a pitch of -30 reads as 330.
        auto wrap = [](float a) { return Mathf::Repeat(a, 360.0f); };
        return {wrap(ex), wrap(ey), wrap(ez)};
    }

    // The order matters: (a * b) * v turns v by b first, then by a.
    Quaternion operator*(const Quaternion& q) const
    {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }

    Vector3 operator*(Vector3 v) const
    {
        const Vector3 u{x, y, z};
        // Two cross products give the same result as q * v * inverse(q) with less arithmetic, but
        // only for a unit quaternion.
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }

    // Negating the vector part inverts a unit quaternion only; for other lengths a division by the
    // squared length would be needed.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }

    static float Dot(const Quaternion& a, const Quaternion& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    static Quaternion Slerp(Quaternion a, Quaternion b, float t)
    {
        t = Mathf::Clamp01(t);
        float d = Dot(a, b);
        // q and -q are the same rotation; flipping one when the dot product is negative takes the
        // shorter way round.
        if (d < 0)
        {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        // For nearly equal rotations sin(th) is close to zero, so blend linearly and restore unit
        // length instead of dividing by it.
        if (d > 0.9995f)
        {
            Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                         a.w + (b.w - a.w) * t};
            const float m = std::sqrt(Dot(r, r));
            return {r.x / m, r.y / m, r.z / m, r.w / m};
        }
        const float th = std::acos(d);
        const float s = std::sin(th);
        const float wa = std::sin((1 - t) * th) / s;
        const float wb = std::sin(t * th) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }

    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up())
    {
        const Vector3 f = forward.Normalized();
        if (f.SqrMagnitude() < 1e-8f) return identity();
        Vector3 r = Vector3::Cross(up, f).Normalized();
        // Forward is parallel to up, so their cross product vanishes. With the default up, the X
        // axis is perpendicular to forward and can stand in.
        if (r.SqrMagnitude() < 1e-8f) r = Vector3::right();
        const Vector3 u = Vector3::Cross(f, r);
        const float trace = r.x + u.y + f.z;
        Quaternion q;
        // r, u and f are the columns of a rotation matrix. Each branch divides by four times a
        // component known to be large, which keeps the root away from zero. Looking along (0, 0,
        // -1) has trace -1 and takes the u.y branch: s = 4, giving (0, 1, 0, 0).
        if (trace > 0)
        {
            const float s = std::sqrt(trace + 1.0f) * 2;
            q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
        }
        else if (r.x > u.y && r.x > f.z)
        {
            const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2;
            q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
        }
        else if (u.y > f.z)
        {
            const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2;
            q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
        }
        else
        {
            const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2;
            q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
        }
        return q;
    }

    // Compares components exactly, so q and -q are unequal although they rotate alike.
    bool operator==(const Quaternion&) const = default;
};

} // namespace engine
