// The idle world's scene: its camera, its controller with the building root, and the ties between the world
// and the rest of the game (the player's looks, the puzzle's level, the settings, the stories).
#pragma once

#include "game/startup/GameHost.h"

namespace Quindle
{

struct WorldScene
{
    // Fills the idle-world scene being loaded.
    static void Build(const GameHost& host);
    // Connects the world's hooks to the features that answer them (once per host).
    static void Wire();
    // The world camera's placement relative to what it follows.
    static constexpr float CameraPitch = 38.8f;
    static constexpr float CameraDistance = 32;
    static constexpr float CameraSize = 9.5f;
};

} // namespace Quindle
