// The template of the level scene's board object: the scene controller with its tile pools.
#pragma once

namespace Pombrel::Game::Scenes
{

struct CandyGameSceneTemplate
{
    static constexpr const char* Path = "Prefabs/Match3/CandyGameScene";
    // Registers the template (and the piece templates it pools) once.
    static void Register();
};

} // namespace Pombrel::Game::Scenes
