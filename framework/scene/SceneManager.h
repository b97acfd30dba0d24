// Loads and unloads scenes by asset name through the resource manager, and tells how each stands.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/UserData.h"
#include "framework/resource/ResourceTypes.h"

namespace framework
{

class EventManager;
class IResourceManager;

// Scenes are loaded additively: several may be loaded at once, and the caller unloads the old ones
// (the scene-change procedure does exactly that). Each outcome is fired on the event pool:
// LoadSceneSuccess/Failure/Update/DependencyAsset and UnloadSceneSuccess/Failure event args.
class SceneManager
{
public:
    explicit SceneManager(EventManager& eventManager);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void SetResourceManager(IResourceManager* resourceManager) { m_resourceManager = resourceManager; }

    bool SceneIsLoaded(const std::string& sceneAssetName) const;
    bool SceneIsLoading(const std::string& sceneAssetName) const;
    bool SceneIsUnloading(const std::string& sceneAssetName) const;
    // In the order the loads finished (or were asked for).
    std::vector<std::string> GetLoadedSceneAssetNames() const { return m_loaded; }
    std::vector<std::string> GetLoadingSceneAssetNames() const { return m_loading; }
    std::vector<std::string> GetUnloadingSceneAssetNames() const { return m_unloading; }
    bool HasScene(const std::string& sceneAssetName) const;

    // A name that is empty, or a scene that is already loaded, loading or unloading, is refused with a
    // LoadSceneFailure event naming the reason.
    void LoadScene(const std::string& sceneAssetName, int priority = 0, UserData userData = {});
    // A scene that is not loaded, or is being unloaded, is refused with an UnloadSceneFailure event.
    void UnloadScene(const std::string& sceneAssetName, UserData userData = {});

    // "Assets/GameMain/Scenes/Menu.scene" gives "Menu": the engine knows scenes by that name.
    static std::string GetSceneName(const std::string& sceneAssetName);

    // Unloads every loaded scene.
    void Shutdown();

private:
    void FireLoadFailure(const std::string& sceneAssetName, const std::string& error, UserData userData);
    void FireUnloadFailure(const std::string& sceneAssetName, UserData userData);

    EventManager& m_eventManager;
    IResourceManager* m_resourceManager = nullptr;
    std::vector<std::string> m_loaded;
    std::vector<std::string> m_loading;
    std::vector<std::string> m_unloading;
    // The callback sets capture this through a weak link, so an outcome after shutdown is dropped.
    std::shared_ptr<SceneManager*> m_self;
    std::shared_ptr<const LoadSceneCallbacks> m_loadCallbacks;
    std::shared_ptr<const UnloadSceneCallbacks> m_unloadCallbacks;
};

} // namespace framework
