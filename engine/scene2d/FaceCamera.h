// Keeps an object turned the way the main camera is, so that the sprites of its children (a character's
// parts, a bubble) lie in the screen's plane however the object's parent turns.
#pragma once

#include "engine/core/Component.h"

namespace engine
{

class FaceCamera : public Component
{
public:
    // Faces the camera at once (also done after every update).
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }
};

} // namespace engine
