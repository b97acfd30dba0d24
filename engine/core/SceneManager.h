// Scenes registered by name and built by their builder functions, loaded alone or additively.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine
{

enum class LoadSceneMode
{
    Single,
    Additive,
};

// Progress of a scene load or unload; done on the frame after it was asked for.
struct SceneOperation
{
    std::string sceneName;
    float progress = 0;
    bool isDone = false;
    bool failed = false;
    std::string error;
    std::function<void(SceneOperation&)> completed;
};

class SceneManager
{
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    // Builders are process-wide: the game registers its scenes once, every engine can load them.
    static void RegisterScene(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);

    // Loads at once (objects wake during the call).
    Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at the end of the current frame; the operation completes then.
    std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& name);
    bool UnloadScene(const std::string& name);

    Scene* GetActiveScene() const { return m_active; }
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(const std::string& name) const;
    int SceneCount() const { return static_cast<int>(m_scenes.size()); }
    Scene* GetSceneAt(int index) const { return m_scenes.at(index).get(); }
    // Every loaded scene, then the scene of objects kept across loads.
    std::vector<Scene*> AllScenes() const;
    Scene& DontDestroyOnLoadScene() { return *m_keep; }

    std::function<void(Scene&, LoadSceneMode)> sceneLoaded;
    std::function<void(Scene&)> sceneUnloaded;

    // Called by the engine at the end of each frame.
    void ProcessPending();

private:
    friend class Engine;
    struct Pending
    {
        bool unload;
        LoadSceneMode mode;
        std::shared_ptr<SceneOperation> op;
    };
    void DestroyScene(Scene& scene);

    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<Scene> m_keep;
    Scene* m_active = nullptr;
    std::vector<Pending> m_pending;
    int m_nextHandle = 1;
};

} // namespace engine
