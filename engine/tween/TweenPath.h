// The geometry of a path tween: the curve through its points, walked at constant speed.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenTypes.h"

namespace engine
{

struct PathOptions
{
    PathType type = PathType::Linear;
    PathMode mode = PathMode::Full3D;
    // Samples per segment used to measure curved segments (straight ones are measured exactly).
    int resolution = 10;
    // How far ahead (a fraction of the whole path) the object looks; negative leaves the rotation alone.
    float lookAhead = -1;
    Vector3 up = Vector3::up();
    // Receives the facing rotation on every step when `lookAhead` is 0 or more.
    std::function<void(Quaternion)> orientation;
};

class TweenPath
{
public:
    TweenPath() = default;
    TweenPath(std::vector<Vector3> points, PathType type, int resolution);

    // The point at `percent` (0..1, clamped) of the path's length.
    Vector3 PointAt(float percent) const;
    // The facing rotation at `percent`, looking `lookAhead` of the path further on; none where the path
    // has no direction (a path of one point, or Ignore mode).
    std::optional<Quaternion> OrientationAt(float percent, float lookAhead, PathMode mode, Vector3 up) const;

    float Length() const { return m_lengths.empty() ? 0.0f : m_lengths.back(); }
    int SegmentCount() const { return m_segments; }
    const std::vector<Vector3>& Points() const { return m_points; }

    static Quaternion FacingRotation(Vector3 direction, PathMode mode, Vector3 up);

private:
    Vector3 Evaluate(int segment, float s) const;

    std::vector<Vector3> m_points;
    PathType m_type = PathType::Linear;
    int m_resolution = 1;
    int m_segments = 0;
    // Path length up to each sample: sample j is at parameter j / m_resolution along the segments.
    std::vector<float> m_lengths;
};

} // namespace engine
