// Turning towards the main camera.
#include "engine/scene2d/FaceCamera.h"

#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"

namespace engine
{

void FaceCamera::Refresh()
{
    if (const Camera* camera = Camera::Main())
        GetTransform().SetRotation(camera->GetTransform().GetRotation());
}

} // namespace engine
