// Chaining of scene-loaded listeners onto the scene manager's callback.
#include "game/core/SceneLoadedHook.h"

namespace Quindle
{

// Wraps the scene manager's current callback in a new one that runs the earlier listeners first,
// then this one while its owner lives.
void ListenSceneLoaded(engine::SceneManager& scenes, engine::Ref<engine::Object> owner,
                       std::function<void(engine::Scene&, engine::LoadSceneMode)> listener)
{
    // Taken out before the assignment below replaces it.
    auto previous = std::move(scenes.sceneLoaded);
    scenes.sceneLoaded = [owner, listener = std::move(listener),
                          previous = std::move(previous)](engine::Scene& scene, engine::LoadSceneMode mode)
    {
        if (previous) previous(scene, mode);
        if (owner) listener(scene, mode);
    };
}

} // namespace Quindle
