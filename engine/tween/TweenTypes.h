// Small option types shared by tweens: loop kinds, rotation modes and path kinds.
#pragma once

namespace engine
{

enum class LoopType
{
    Restart,     // every cycle plays from the start again
    Yoyo,        // odd cycles play backwards
    Incremental, // every cycle starts where the last one ended, adding the change again
};

enum class RotateMode
{
    Fast,          // the shortest way to the end rotation (never more than 180 degrees)
    FastBeyond360, // the Euler angles themselves are tweened, so 720 degrees turn twice
    WorldAxisAdd,  // the end value is added to the start rotation about the world axes
    LocalAxisAdd,  // the end value is added to the start rotation about the object's own axes
};

enum class PathType
{
    Linear,      // straight lines between the points
    CatmullRom,  // a smooth curve through every point
    CubicBezier, // after the start, points come in threes: segment end, then its two control points
};

// How a path orients the object when it is asked to face along the path.
enum class PathMode
{
    Ignore,         // no orientation
    Full3D,         // forward (+z) faces the direction of travel, up kept towards the given up vector
    TopDown2D,      // turns about z only, so that the object's up (+y) faces the direction of travel
    Sidescroller2D, // turns about z only, so that the object's right (+x) faces the direction of travel
};

} // namespace engine
