// The way points of shakes and punches: offsets from the start value, one per vibration.
#pragma once

#include <random>
#include <vector>

#include "engine/math/Vector.h"

namespace engine::TweenVibration
{

// Offsets for a shake: the first and last are zero, in between `vibrato` per second of `duration`
// (at least one), each at most `strength` on every axis and turned from the opposite of the last by up
// to `randomness` degrees; with `fadeOut` they shrink towards the end. With `planar` the offsets stay
// in the xy plane.
std::vector<Vector3> Shake(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                           bool planar, std::minstd_rand& random);

// Offsets for a punch: out to `punch`, then back and forth around the start with a shrinking swing;
// `elasticity` (0..1) is how far each swing goes past the start compared with the swing before.
std::vector<Vector3> Punch(float duration, Vector3 punch, int vibrato, float elasticity);

// The offset at progress `t` (0..1) of the way through `offsets`, in equal steps.
Vector3 Sample(const std::vector<Vector3>& offsets, float t);

} // namespace engine::TweenVibration
