// Where the world camera stands relative to what it follows, and how it is turned.
#pragma once

#include "engine/math/Vector.h"

namespace Quindle
{

struct CameraData
{
    engine::Vector3 RelativePosition; // offset from what the camera follows
    engine::Vector3 EularAngle;       // the camera's fixed turn, degrees
};

struct PlayerCameraSetting
{
    CameraData GameCamera;
};

} // namespace Quindle
