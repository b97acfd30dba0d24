// The game's engine scenes: the entry scene that starts everything, the idle world and the match-3 scene.
#pragma once

#include "game/startup/GameHost.h"

namespace Quindle
{

// The idle-world and match-3 scenes are named by the asset names of their scene-table rows; the scene
// change loads them by those names. Each holds its camera and the root objects the start-up knows of; the
// world and the board fill them in as those parts of the game are built.
class GameScenes
{
public:
    static constexpr const char* EntrySceneName = "Launcher";
    static constexpr const char* SuccessSceneName = "SuccessScene";
    static constexpr const char* CandyGameSceneName = "CandyGameScene";
    // Names of the entry scene's objects.
    static constexpr const char* FrameworkObjectName = "Framework";
    static constexpr const char* LaunchCanvasName = "LaunchCanvas";

    // Registers the three scenes for this host; a later call replaces them (each test has its own host).
    static void Register(GameHost host);
};

} // namespace Quindle
