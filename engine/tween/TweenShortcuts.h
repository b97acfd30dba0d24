// Ready-made tweens of transforms, UI rectangles and colours, on the current tween manager.
#pragma once

#include <concepts>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tweens.h"

namespace engine
{

// Every shortcut targets the object it animates (a transform, a graphic): the tween dies with it, and
// DOKill/DOComplete on that object find it.

Tween DOMove(Transform& t, Vector3 end, float duration, bool snapping = false);
Tween DOMoveX(Transform& t, float end, float duration, bool snapping = false);
Tween DOMoveY(Transform& t, float end, float duration, bool snapping = false);
Tween DOMoveZ(Transform& t, float end, float duration, bool snapping = false);
Tween DOLocalMove(Transform& t, Vector3 end, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform& t, float end, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform& t, float end, float duration, bool snapping = false);
Tween DOLocalMoveZ(Transform& t, float end, float duration, bool snapping = false);

Tween DOScale(Transform& t, Vector3 end, float duration);
Tween DOScale(Transform& t, float end, float duration);
Tween DOScaleX(Transform& t, float end, float duration);
Tween DOScaleY(Transform& t, float end, float duration);
Tween DOScaleZ(Transform& t, float end, float duration);

// Euler angles in degrees.
Tween DORotate(Transform& t, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& t, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform& t, Quaternion end, float duration);
Tween DOLocalRotateQuaternion(Transform& t, Quaternion end, float duration);

Tween DOJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration, bool snapping = false);
Tween DOLocalJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration,
                  bool snapping = false);

// Shakes of the local position, rotation (degrees) and scale; each returns to where it started. A single
// strength shakes a position in the xy plane, a rotation or scale on every axis; a strength with z = 0
// keeps a position shake in the xy plane.
Tween DOShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakeScale(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
Tween DOShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);

Tween DOPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                      bool snapping = false);
Tween DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// A move from the current position through `waypoints`; with a look-ahead of 0 or more the object also
// turns to face along the path (the world or local rotation, with the position).
Tween DOPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
             PathMode mode = PathMode::Full3D, int resolution = 10, float lookAhead = -1);
Tween DOLocalPath(Transform& t, std::vector<Vector3> waypoints, float duration,
                  PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 10,
                  float lookAhead = -1);

// Kills or completes every tween that targets `target`; returns how many.
inline int DOKill(const Object& target, bool complete = false)
{
    return Tweens::Kill(target, complete);
}
inline int DOComplete(const Object& target)
{
    return Tweens::Complete(target);
}

// Shortcuts for any object with the usual accessors: graphics with a colour, groups with an alpha,
// rectangles with an anchored position and a size delta.
template <typename T>
concept TweenColored = std::derived_from<T, Object> && requires(T& t, Color c)
{
    {
        t.GetColor()
        } -> std::convertible_to<Color>;
    t.SetColor(c);
};
template <typename T>
concept TweenFaded = std::derived_from<T, Object> && requires(T& t, float a)
{
    {
        t.GetAlpha()
        } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
template <typename T>
concept TweenAnchored = std::derived_from<T, Object> && requires(T& t, Vector2 v)
{
    {
        t.GetAnchoredPosition()
        } -> std::convertible_to<Vector2>;
    t.SetAnchoredPosition(v);
};
template <typename T>
concept TweenSized = std::derived_from<T, Object> && requires(T& t, Vector2 v)
{
    {
        t.GetSizeDelta()
        } -> std::convertible_to<Vector2>;
    t.SetSizeDelta(v);
};

template <TweenColored T> Tween DOColor(T& graphic, Color end, float duration)
{
    T* g = &graphic;
    return Tweens::To<Color>([g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, end, duration)
        .SetTarget(graphic);
}

// The alpha of a group, or the alpha of a graphic's colour (red, green and blue kept).
template <typename T>
requires TweenFaded<T> || TweenColored<T> Tween DOFade(T& graphic, float end, float duration)
{
    T* g = &graphic;
    if constexpr (TweenFaded<T>)
        return Tweens::To<float>([g] { return g->GetAlpha(); }, [g](float a) { g->SetAlpha(a); }, end,
                                 duration)
            .SetTarget(graphic);
    else
        return Tweens::To<float>([g] { return g->GetColor().a; },
                                 [g](float a)
                                 {
                                     Color c = g->GetColor();
                                     c.a = a;
                                     g->SetColor(c);
                                 },
                                 end, duration)
            .SetTarget(graphic);
}

template <TweenAnchored T> Tween DOAnchorPos(T& rect, Vector2 end, float duration, bool snapping = false)
{
    T* r = &rect;
    return Tweens::To<Vector2>([r] { return Vector2(r->GetAnchoredPosition()); },
                               [r](Vector2 v) { r->SetAnchoredPosition(v); }, end, duration)
        .SetTarget(rect)
        .SetSnapping(snapping);
}

namespace detail
{
// One axis (0 x, 1 y) of the anchored position, the other left as it is.
template <TweenAnchored T> Tween AnchorPosAxis(T& rect, int axis, float end, float duration, bool snapping)
{
    T* r = &rect;
    return Tweens::To<float>(
               [r, axis]
               {
                   const Vector2 v = r->GetAnchoredPosition();
                   return axis == 0 ? v.x : v.y;
               },
               [r, axis](float c)
               {
                   Vector2 v = r->GetAnchoredPosition();
                   (axis == 0 ? v.x : v.y) = c;
                   r->SetAnchoredPosition(v);
               },
               end, duration)
        .SetTarget(rect)
        .SetSnapping(snapping);
}
} // namespace detail

template <TweenAnchored T> Tween DOAnchorPosX(T& rect, float end, float duration, bool snapping = false)
{
    return detail::AnchorPosAxis(rect, 0, end, duration, snapping);
}

template <TweenAnchored T> Tween DOAnchorPosY(T& rect, float end, float duration, bool snapping = false)
{
    return detail::AnchorPosAxis(rect, 1, end, duration, snapping);
}

template <TweenSized T> Tween DOSizeDelta(T& rect, Vector2 end, float duration, bool snapping = false)
{
    T* r = &rect;
    return Tweens::To<Vector2>([r] { return Vector2(r->GetSizeDelta()); },
                               [r](Vector2 v) { r->SetSizeDelta(v); }, end, duration)
        .SetTarget(rect)
        .SetSnapping(snapping);
}

} // namespace engine
