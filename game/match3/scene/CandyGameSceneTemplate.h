// The template of the level scene's board object: the scene controller with its tile pools.
#pragma once

namespace Pombrel::Game::Scenes
{

class CandyGameScene;

struct CandyGameSceneTemplate
{
    static constexpr const char* Path = "Prefabs/Match3/CandyGameScene";
    // Registers the template (and the piece templates it pools) once.
    static void Register();
    // A board object from the template with a main camera of its own, as the tools and benchmarks that
    // play a level without its screens set it up; nothing when the template cannot be made.
    static CandyGameScene* InstantiateWithCamera();
};

} // namespace Pombrel::Game::Scenes
