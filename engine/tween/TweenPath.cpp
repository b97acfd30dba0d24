// Segment evaluation (straight, Catmull-Rom, cubic Bezier) and the length table for constant speed.
#include "engine/tween/TweenPath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine
{

// Turns a list of points into a curve that can be walked at constant speed. Construction counts
// the segments and samples the curve into a table of running lengths. PointAt inverts that table,
// so a fraction of the length becomes a segment and a local parameter for Evaluate. OrientationAt
// takes a direction from two PointAt results and hands it to FacingRotation. The queries are const
// and rely on the table, so different points need a new TweenPath.
TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution)
    : m_points(std::move(points)), m_type(type)
{
    const int n = static_cast<int>(m_points.size());
    // Bezier points come as one start followed by triples: 7 points give (7 - 1) / 3 = 2 segments,
    // 6 points give 1.
    if (m_type == PathType::CubicBezier)
        m_segments = n > 0 ? (n - 1) / 3 : 0; // an incomplete last triple is left out
    else
        m_segments = std::max(0, n - 1);
    // Straight segments are measured exactly with one sample; curves need the resolution.
    m_resolution = m_type == PathType::Linear ? 1 : std::max(1, resolution);
    if (m_segments == 0) return;

    const int samples = m_segments * m_resolution;
    m_lengths.reserve(static_cast<std::size_t>(samples) + 1);
    m_lengths.push_back(0.0f);
    Vector3 previous = Evaluate(0, 0.0f);
    for (int j = 1; j <= samples; ++j)
    {
        // j - 1 puts a boundary sample at the end of its segment: with resolution 10, sample 10 is
        // segment 0 at s = 1, not segment 1 at s = 0.
        const int segment = std::min((j - 1) / m_resolution, m_segments - 1);
        const float s = static_cast<float>(j - segment * m_resolution) / static_cast<float>(m_resolution);
        const Vector3 p = Evaluate(segment, s);
        m_lengths.push_back(m_lengths.back() + Vector3::Distance(previous, p));
        previous = p;
    }
}

Vector3 TweenPath::Evaluate(int i, float s) const
{
    switch (m_type)
    {
    case PathType::Linear:
        return Vector3::LerpUnclamped(m_points[i], m_points[i + 1], s);
    case PathType::CatmullRom:
    {
        const int n = static_cast<int>(m_points.size());
        const Vector3 p1 = m_points[i];
        const Vector3 p2 = m_points[i + 1];
        // The ends get mirrored phantom points, so the curve leaves and reaches them straight on.
        const Vector3 p0 = i > 0 ? m_points[i - 1] : p1 * 2.0f - p2;
        const Vector3 p3 = i + 2 < n ? m_points[i + 2] : p2 * 2.0f - p1;
        const float s2 = s * s;
        const float s3 = s2 * s;
        return (p1 * 2.0f + (p2 - p0) * s + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * s2 +
                (p1 * 3.0f - p0 - p2 * 3.0f + p3) * s3) *
               0.5f;
    }
    case PathType::CubicBezier:
    {
        // Each triple is stored as end, first control, second control. Segment 1 starts at point 1
        // (the end of segment 0), ends at point 4 and bends by points 5 and 6.
        const Vector3 p0 = i == 0 ? m_points[0] : m_points[3 * i - 2];
        const Vector3 p3 = m_points[1 + 3 * i];
        const Vector3 c1 = m_points[2 + 3 * i];
        const Vector3 c2 = m_points[3 + 3 * i];
        const float u = 1.0f - s;
        return p0 * (u * u * u) + c1 * (3.0f * u * u * s) + c2 * (3.0f * u * s * s) + p3 * (s * s * s);
    }
    }
    return m_points[i];
}

Vector3 TweenPath::PointAt(float percent) const
{
    if (m_points.empty()) return Vector3{};
    if (m_segments == 0) return m_points.front();
    const float total = Length();
    // Coinciding points give a length of zero; the negated test also catches NaN, which `total <=
    // 0` would let through.
    if (!(total > 0.0f)) return m_points.front();

    const float target = Mathf::Clamp01(percent) * total;
    // Finds the first sample beyond the target; the one before it opens the span. On a straight
    // path through x = 0, 1, 4, half way is length 2: j = 1, frac = 1/3, g = 1.33, so segment 1
    // gives x = 2.
    const auto it = std::upper_bound(m_lengths.begin(), m_lengths.end(), target);
    int j = static_cast<int>(it - m_lengths.begin()) - 1;
    // At the very end no sample lies beyond the target; the clamp keeps j + 1 inside the table.
    j = std::clamp(j, 0, static_cast<int>(m_lengths.size()) - 2);
    const float span = m_lengths[j + 1] - m_lengths[j];
    const float frac = span > 0.0f ? Mathf::Clamp01((target - m_lengths[j]) / span) : 0.0f;
    const float g = (static_cast<float>(j) + frac) / static_cast<float>(m_resolution);
    const int segment = std::min(static_cast<int>(g), m_segments - 1);
    return Evaluate(segment, std::min(g - static_cast<float>(segment), 1.0f));
}

Quaternion TweenPath::FacingRotation(Vector3 d, PathMode mode, Vector3 up)
{
    switch (mode)
    {
    case PathMode::Ignore:
        return Quaternion::identity();
    case PathMode::Full3D:
        return Quaternion::LookRotation(d, up);
    case PathMode::TopDown2D:
        // Subtracting 90 makes +Y the leading side: d = (0, 1) gives 0 degrees here, but 90 in the
        // sidescroller case, where +X leads.
        return Quaternion::Euler(0, 0, std::atan2(d.y, d.x) * Mathf::Rad2Deg - 90.0f);
    case PathMode::Sidescroller2D:
        return Quaternion::Euler(0, 0, std::atan2(d.y, d.x) * Mathf::Rad2Deg);
    }
    return Quaternion::identity();
}

std::optional<Quaternion> TweenPath::OrientationAt(float percent, float lookAhead, PathMode mode,
                                                   Vector3 up) const
{
    if (mode == PathMode::Ignore) return std::nullopt;
    // A look-ahead of zero would compare a point with itself.
    const float ahead = std::max(lookAhead, 0.0001f);
    const float p = Mathf::Clamp01(percent);
    const Vector3 here = PointAt(p);
    Vector3 d = PointAt(std::min(p + ahead, 1.0f)) - here;
    if (d.SqrMagnitude() < 1e-12f)
        d = here - PointAt(std::max(p - ahead, 0.0f)); // at the end: keep the arrival
    // Dropped before the length test, so a 2D move purely along z counts as having no direction.
    if (mode == PathMode::TopDown2D || mode == PathMode::Sidescroller2D) d.z = 0;
    if (d.SqrMagnitude() < 1e-12f) return std::nullopt;
    return FacingRotation(d, mode, up);
}

} // namespace engine
