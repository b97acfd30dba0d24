// A 3x4 affine transform (rotation and scale, then translation): the world placement of a transform taken
// in one walk up its parents, for drawing many points of one object.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine
{

struct Affine
{
    // Rows; column 3 is the translation.
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    static Affine FromTRS(Vector3 position, Quaternion q, Vector3 scale)
    {
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        Affine a;
        a.m[0][0] = (1 - 2 * (yy + zz)) * scale.x;
        a.m[0][1] = 2 * (xy - wz) * scale.y;
        a.m[0][2] = 2 * (xz + wy) * scale.z;
        a.m[1][0] = 2 * (xy + wz) * scale.x;
        a.m[1][1] = (1 - 2 * (xx + zz)) * scale.y;
        a.m[1][2] = 2 * (yz - wx) * scale.z;
        a.m[2][0] = 2 * (xz - wy) * scale.x;
        a.m[2][1] = 2 * (yz + wx) * scale.y;
        a.m[2][2] = (1 - 2 * (xx + yy)) * scale.z;
        a.m[0][3] = position.x;
        a.m[1][3] = position.y;
        a.m[2][3] = position.z;
        return a;
    }

    Vector3 Apply(Vector3 p) const
    {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    Vector3 Translation() const { return {m[0][3], m[1][3], m[2][3]}; }
    // Length of the x and y axes: the world size of one local unit along them.
    Vector2 AxisScaleXY() const
    {
        return {Vector3{m[0][0], m[1][0], m[2][0]}.Magnitude(),
                Vector3{m[0][1], m[1][1], m[2][1]}.Magnitude()};
    }

    Affine operator*(const Affine& b) const
    {
        Affine r;
        for (int i = 0; i < 3; ++i)
        {
            for (int j = 0; j < 4; ++j)
                r.m[i][j] = m[i][0] * b.m[0][j] + m[i][1] * b.m[1][j] + m[i][2] * b.m[2][j];
            r.m[i][3] += m[i][3];
        }
        return r;
    }
};

} // namespace engine
