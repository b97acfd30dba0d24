// Transform shortcuts: getters and setters of the transform's values, targeted at the transform.
#include "engine/tween/TweenShortcuts.h"

namespace engine
{

namespace
{

using VectorGet = Vector3 (Transform::*)() const;
using VectorSet = void (Transform::*)(Vector3);
using RotationGet = Quaternion (Transform::*)() const;
using RotationSet = void (Transform::*)(Quaternion);

// Builds tweens for a transform by pairing one of its getters with the matching setter. The public
// functions only choose the accessors, the axis or the strength; the helpers above them wrap the
// accessors in lambdas, pass these to the current manager and make the transform the tween's
// target. The lambdas hold a plain pointer to the transform and own nothing, so they must not run
// after it is gone; the target is what ties the tween to its lifetime. World and local variants
// differ only in the member pointers they pass.
TweenManager& M()
{
    return Tweens::Manager();
}

// Returns a reference, so the same helper serves for reading and for writing one component. 0 is
// x, 1 is y and any other value is z.
float& AxisOf(Vector3& v, int axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// Animates all three components at once. Each step writes the whole vector, so next to a
// single-axis tween of the same value the one that writes last wins on that axis. The member
// pointers are captured by value, since the lambdas outlive this call.
Tween Vector(Transform& t, VectorGet get, VectorSet set, Vector3 end, float duration, bool snapping)
{
    Transform* p = &t;
    return M()
        .To<Vector3>([p, get] { return (p->*get)(); }, [p, set](Vector3 v) { (p->*set)(v); }, end, duration)
        .SetTarget(t)
        .SetSnapping(snapping);
}

// One axis only: the other axes are read afresh on every step, so tweens of them are not undone.
Tween Axis(Transform& t, VectorGet get, VectorSet set, int axis, float end, float duration, bool snapping)
{
    Transform* p = &t;
    return M()
        .To<float>(
            [p, get, axis]
            {
                Vector3 v = (p->*get)();
                // The lambda's deduced return type is a plain float, so the component is copied
                // out and no reference to the local v escapes.
                return AxisOf(v, axis);
            },
            [p, get, set, axis](float x)
            {
                // Reading, changing one component and writing back keeps whatever other code did
                // to the other two since the last step. A vector remembered from the start would
                // undo it.
                Vector3 v = (p->*get)();
                AxisOf(v, axis) = x;
                (p->*set)(v);
            },
            end, duration)
        .SetTarget(t)
        .SetSnapping(snapping);
}

// The end is in Euler angles and the mode decides how they are read: as an end orientation, as
// angles that may pass 360, or as a turn to add. There is no snapping parameter, as rotations are
// not rounded.
Tween Rotation(Transform& t, RotationGet get, RotationSet set, Vector3 end, float duration, RotateMode mode)
{
    Transform* p = &t;
    return M()
        .Rotate([p, get] { return (p->*get)(); }, [p, set](Quaternion q) { (p->*set)(q); }, end, duration,
                mode)
        .SetTarget(t);
}

// For an end that is already a quaternion. It needs no rotate mode, and since a quaternion can't
// hold more than one turn, several full spins need the Euler form above.
Tween RotationTo(Transform& t, RotationGet get, RotationSet set, Quaternion end, float duration)
{
    Transform* p = &t;
    return M()
        .To<Quaternion>([p, get] { return (p->*get)(); }, [p, set](Quaternion q) { (p->*set)(q); }, end,
                        duration)
        .SetTarget(t);
}

// The arc is added to the y component of whatever the accessors deliver, so the rise is along
// world y for a position and along the parent's y for a local position.
Tween JumpOf(Transform& t, VectorGet get, VectorSet set, Vector3 end, float power, int jumps, float duration,
             bool snapping)
{
    Transform* p = &t;
    return M()
        .Jump([p, get] { return (p->*get)(); }, [p, set](Vector3 v) { (p->*set)(v); }, end, power, jumps,
              duration)
        .SetTarget(t)
        .SetSnapping(snapping);
}

// Takes a rotation setter besides the position pair, because a path can also turn the object. The
// caller must pass position and rotation accessors of the same space, or the facing would be
// worked out in one space and applied in another.
Tween PathOf(Transform& t, VectorGet get, VectorSet set, RotationSet turn, std::vector<Vector3> waypoints,
             float duration, PathType type, PathMode mode, int resolution, float lookAhead)
{
    Transform* p = &t;
    PathOptions options;
    options.type = type;
    options.mode = mode;
    options.resolution = resolution;
    options.lookAhead = lookAhead;
    // Leaving the callback empty is what switches turning off: PathPlugin tests it before it works
    // out a direction. The default look-ahead of -1 therefore moves the object and leaves its
    // rotation to other code.
    if (lookAhead >= 0 && mode != PathMode::Ignore)
        options.orientation = [p, turn](Quaternion q) { (p->*turn)(q); };
    return M()
        .Path([p, get] { return (p->*get)(); }, [p, set](Vector3 v) { (p->*set)(v); }, std::move(waypoints),
              duration, std::move(options))
        .SetTarget(t);
}

// Works on the local position, so the shake moves along with a parent. The flag at the end of the
// call comes from an exact comparison: a z strength of 0 sets it, while even 0.001 counts as a
// shake in depth.
Tween LocalPositionShake(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                         bool snapping, bool fadeOut)
{
    Transform* p = &t;
    return M()
        .Shake([p] { return p->GetLocalPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); }, duration,
               strength, vibrato, randomness, fadeOut, strength.z == 0)
        .SetTarget(t)
        .SetSnapping(snapping);
}

// Shakes the three local Euler angles as if they were a vector, so each strength component is in
// degrees about its own axis. The last flag is a fixed false, so a z strength of 0 does not switch
// the mode as it does for positions.
Tween EulerShake(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut)
{
    Transform* p = &t;
    return M()
        .Shake([p] { return p->GetLocalEulerAngles(); }, [p](Vector3 v) { p->SetLocalEulerAngles(v); },
               duration, strength, vibrato, randomness, fadeOut, false)
        .SetTarget(t);
}

// The offsets are added to the current scale, not multiplied: a strength of 1 is a large shake for
// an object of scale 1 and a slight one at scale 50.
Tween ScaleShake(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut)
{
    Transform* p = &t;
    return M()
        .Shake([p] { return p->GetLocalScale(); }, [p](Vector3 v) { p->SetLocalScale(v); }, duration,
               strength, vibrato, randomness, fadeOut, false)
        .SetTarget(t);
}

// Shared by position, scale and angles, so `punch` is in the unit of the accessors passed in:
// distance, scale or degrees. Like a shake it is an offset from the value at the start, not an end
// to reach.
Tween PunchOf(Transform& t, VectorGet get, VectorSet set, Vector3 punch, float duration, int vibrato,
              float elasticity, bool snapping)
{
    Transform* p = &t;
    return M()
        .Punch([p, get] { return (p->*get)(); }, [p, set](Vector3 v) { (p->*set)(v); }, punch, duration,
               vibrato, elasticity)
        .SetTarget(t)
        .SetSnapping(snapping);
}

} // namespace

Tween DOMove(Transform& t, Vector3 end, float duration, bool snapping)
{
    return Vector(t, &Transform::GetPosition, &Transform::SetPosition, end, duration, snapping);
}
// The last number before `end` is the axis index for AxisOf, here and in the other single-axis
// shortcuts: 0, 1 and 2 for X, Y and Z.
Tween DOMoveX(Transform& t, float end, float duration, bool snapping)
{
    return Axis(t, &Transform::GetPosition, &Transform::SetPosition, 0, end, duration, snapping);
}
Tween DOMoveY(Transform& t, float end, float duration, bool snapping)
{
    return Axis(t, &Transform::GetPosition, &Transform::SetPosition, 1, end, duration, snapping);
}
Tween DOMoveZ(Transform& t, float end, float duration, bool snapping)
{
    return Axis(t, &Transform::GetPosition, &Transform::SetPosition, 2, end, duration, snapping);
}
Tween DOLocalMove(Transform& t, Vector3 end, float duration, bool snapping)
{
    return Vector(t, &Transform::GetLocalPosition, &Transform::SetLocalPosition, end, duration, snapping);
}
Tween DOLocalMoveX(Transform& t, float end, float duration, bool snapping)
{
    return Axis(t, &Transform::GetLocalPosition, &Transform::SetLocalPosition, 0, end, duration, snapping);
}
Tween DOLocalMoveY(Transform& t, float end, float duration, bool snapping)
{
    return Axis(t, &Transform::GetLocalPosition, &Transform::SetLocalPosition, 1, end, duration, snapping);
}
Tween DOLocalMoveZ(Transform& t, float end, float duration, bool snapping)
{
    return Axis(t, &Transform::GetLocalPosition, &Transform::SetLocalPosition, 2, end, duration, snapping);
}

Tween DOScale(Transform& t, Vector3 end, float duration)
{
    return Vector(t, &Transform::GetLocalScale, &Transform::SetLocalScale, end, duration, false);
}
// One number scales evenly: 2 becomes the end (2, 2, 2), whatever the proportions were at the
// start.
Tween DOScale(Transform& t, float end, float duration)
{
    return DOScale(t, Vector3{end, end, end}, duration);
}
Tween DOScaleX(Transform& t, float end, float duration)
{
    return Axis(t, &Transform::GetLocalScale, &Transform::SetLocalScale, 0, end, duration, false);
}
Tween DOScaleY(Transform& t, float end, float duration)
{
    return Axis(t, &Transform::GetLocalScale, &Transform::SetLocalScale, 1, end, duration, false);
}
Tween DOScaleZ(Transform& t, float end, float duration)
{
    return Axis(t, &Transform::GetLocalScale, &Transform::SetLocalScale, 2, end, duration, false);
}

// With the default Fast mode the object takes the shorter way, so an end of 270 degrees from 0
// turns back by 90. FastBeyond360 turns the full 270.
Tween DORotate(Transform& t, Vector3 end, float duration, RotateMode mode)
{
    return Rotation(t, &Transform::GetRotation, &Transform::SetRotation, end, duration, mode);
}
Tween DOLocalRotate(Transform& t, Vector3 end, float duration, RotateMode mode)
{
    return Rotation(t, &Transform::GetLocalRotation, &Transform::SetLocalRotation, end, duration, mode);
}
Tween DORotateQuaternion(Transform& t, Quaternion end, float duration)
{
    return RotationTo(t, &Transform::GetRotation, &Transform::SetRotation, end, duration);
}
Tween DOLocalRotateQuaternion(Transform& t, Quaternion end, float duration)
{
    return RotationTo(t, &Transform::GetLocalRotation, &Transform::SetLocalRotation, end, duration);
}

// A count below 1 still gives one jump, and `end` is the landing point, so a different y there
// makes the object land higher or lower than it started.
Tween DOJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration, bool snapping)
{
    return JumpOf(t, &Transform::GetPosition, &Transform::SetPosition, end, jumpPower, numJumps, duration,
                  snapping);
}
Tween DOLocalJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration, bool snapping)
{
    return JumpOf(t, &Transform::GetLocalPosition, &Transform::SetLocalPosition, end, jumpPower, numJumps,
                  duration, snapping);
}

// The z of 0 in the built vector is what selects the planar shake in LocalPositionShake.
Tween DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut)
{
    return LocalPositionShake(t, duration, Vector3{strength, strength, 0}, vibrato, randomness, snapping,
                              fadeOut);
}
Tween DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut)
{
    return LocalPositionShake(t, duration, strength, vibrato, randomness, snapping, fadeOut);
}
// Unlike the position version, a single strength here fills all three axes, so 90 means up to 90
// degrees about x, y and z alike.
Tween DOShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut)
{
    return EulerShake(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}
Tween DOShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut)
{
    return EulerShake(t, duration, strength, vibrato, randomness, fadeOut);
}
Tween DOShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut)
{
    return ScaleShake(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}
Tween DOShakeScale(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                   bool fadeOut)
{
    return ScaleShake(t, duration, strength, vibrato, randomness, fadeOut);
}

Tween DOPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity,
                      bool snapping)
{
    return PunchOf(t, &Transform::GetLocalPosition, &Transform::SetLocalPosition, punch, duration, vibrato,
                   elasticity, snapping);
}
Tween DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity)
{
    return PunchOf(t, &Transform::GetLocalScale, &Transform::SetLocalScale, punch, duration, vibrato,
                   elasticity, false);
}
// Punches the Euler angles one by one, so (0, 0, 30) swings about the local z axis by an offset of
// 30 degrees.
Tween DOPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity)
{
    return PunchOf(t, &Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles, punch, duration,
                   vibrato, elasticity, false);
}

// The current position becomes the first point when the tween starts, so `waypoints` must not
// contain it. For a cubic Bezier path they come in threes: end, first control, second control.
Tween DOPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type, PathMode mode,
             int resolution, float lookAhead)
{
    return PathOf(t, &Transform::GetPosition, &Transform::SetPosition, &Transform::SetRotation,
                  std::move(waypoints), duration, type, mode, resolution, lookAhead);
}
// The way points are in the parent's space, and the facing is written to the local rotation to
// match.
Tween DOLocalPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type, PathMode mode,
                  int resolution, float lookAhead)
{
    return PathOf(t, &Transform::GetLocalPosition, &Transform::SetLocalPosition, &Transform::SetLocalRotation,
                  std::move(waypoints), duration, type, mode, resolution, lookAhead);
}

} // namespace engine
