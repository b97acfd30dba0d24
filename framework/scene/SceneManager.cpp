// The scene manager's lists and the events of its loads.
#include "framework/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/event/EventManager.h"
#include "framework/resource/IResourceManager.h"
#include "framework/scene/SceneEvents.h"

namespace framework
{

namespace
{
bool Contains(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}
void Remove(std::vector<std::string>& list, const std::string& name)
{
    std::erase(list, name);
}
} // namespace

SceneManager::SceneManager(EventManager& eventManager)
    : m_eventManager(eventManager), m_self(std::make_shared<SceneManager*>(this))
{
    std::weak_ptr<SceneManager*> weak = m_self;
    auto load = std::make_shared<LoadSceneCallbacks>();
    load->success = [weak](const std::string& name, float duration, const UserData& userData)
    {
        auto self = weak.lock();
        if (!self) return;
        SceneManager& m = **self;
        Remove(m.m_loading, name);
        if (!Contains(m.m_loaded, name)) m.m_loaded.push_back(name);
        auto e = ReferencePool::Acquire<LoadSceneSuccessEventArgs>();
        e->sceneAssetName = name;
        e->duration = duration;
        e->userData = userData;
        m.m_eventManager.Fire(&m, std::move(e));
    };
    load->failure = [weak](const std::string& name, LoadResourceStatus status, const std::string& error,
                           const UserData& userData)
    {
        auto self = weak.lock();
        if (!self) return;
        SceneManager& m = **self;
        Remove(m.m_loading, name);
        m.FireLoadFailure(name,
                          "Load scene failure, scene asset name '" + name + "', status '" + ToString(status) +
                              "', error message '" + error + "'.",
                          userData);
    };
    load->update = [weak](const std::string& name, float progress, const UserData& userData)
    {
        auto self = weak.lock();
        if (!self) return;
        auto e = ReferencePool::Acquire<LoadSceneUpdateEventArgs>();
        e->sceneAssetName = name;
        e->progress = progress;
        e->userData = userData;
        (*self)->m_eventManager.Fire(*self, std::move(e));
    };
    load->dependencyAsset = [weak](const std::string& name, const std::string& dependency, int loaded,
                                   int total, const UserData& userData)
    {
        auto self = weak.lock();
        if (!self) return;
        auto e = ReferencePool::Acquire<LoadSceneDependencyAssetEventArgs>();
        e->sceneAssetName = name;
        e->dependencyAssetName = dependency;
        e->loadedCount = loaded;
        e->totalCount = total;
        e->userData = userData;
        (*self)->m_eventManager.Fire(*self, std::move(e));
    };
    m_loadCallbacks = load;

    auto unload = std::make_shared<UnloadSceneCallbacks>();
    unload->success = [weak](const std::string& name, const UserData& userData)
    {
        auto self = weak.lock();
        if (!self) return;
        SceneManager& m = **self;
        Remove(m.m_unloading, name);
        Remove(m.m_loaded, name);
        auto e = ReferencePool::Acquire<UnloadSceneSuccessEventArgs>();
        e->sceneAssetName = name;
        e->userData = userData;
        m.m_eventManager.Fire(&m, std::move(e));
    };
    unload->failure = [weak](const std::string& name, const UserData& userData)
    {
        auto self = weak.lock();
        if (!self) return;
        SceneManager& m = **self;
        Remove(m.m_unloading, name);
        engine::Log::Warning("Unload scene failure, scene asset name '" + name + "'.");
        m.FireUnloadFailure(name, userData);
    };
    m_unloadCallbacks = unload;
}

SceneManager::~SceneManager()
{
    m_self.reset();
}

bool SceneManager::SceneIsLoaded(const std::string& name) const
{
    return Contains(m_loaded, name);
}
bool SceneManager::SceneIsLoading(const std::string& name) const
{
    return Contains(m_loading, name);
}
bool SceneManager::SceneIsUnloading(const std::string& name) const
{
    return Contains(m_unloading, name);
}

bool SceneManager::HasScene(const std::string& sceneAssetName) const
{
    return m_resourceManager && m_resourceManager->HasAsset(sceneAssetName) != HasAssetResult::NotExist;
}

void SceneManager::LoadScene(const std::string& sceneAssetName, int priority, UserData userData)
{
    std::string problem;
    if (sceneAssetName.empty())
        problem = "Scene asset name is invalid.";
    else if (!m_resourceManager)
        problem = "You must set resource manager first.";
    else if (SceneIsUnloading(sceneAssetName))
        problem = "Scene asset '" + sceneAssetName + "' is being unloaded.";
    else if (SceneIsLoading(sceneAssetName))
        problem = "Scene asset '" + sceneAssetName + "' is being loaded.";
    else if (SceneIsLoaded(sceneAssetName))
        problem = "Scene asset '" + sceneAssetName + "' is already loaded.";
    if (!problem.empty())
    {
        FireLoadFailure(sceneAssetName, problem, std::move(userData));
        return;
    }
    m_loading.push_back(sceneAssetName);
    m_resourceManager->LoadScene(sceneAssetName, priority, m_loadCallbacks, std::move(userData));
}

void SceneManager::UnloadScene(const std::string& sceneAssetName, UserData userData)
{
    std::string problem;
    if (sceneAssetName.empty())
        problem = "Scene asset name is invalid.";
    else if (!m_resourceManager)
        problem = "You must set resource manager first.";
    else if (SceneIsUnloading(sceneAssetName))
        problem = "Scene asset '" + sceneAssetName + "' is being unloaded.";
    else if (SceneIsLoading(sceneAssetName))
        problem = "Scene asset '" + sceneAssetName + "' is being loaded.";
    else if (!SceneIsLoaded(sceneAssetName))
        problem = "Scene asset '" + sceneAssetName + "' is not loaded yet.";
    if (!problem.empty())
    {
        engine::Log::Warning(problem);
        FireUnloadFailure(sceneAssetName, std::move(userData));
        return;
    }
    m_unloading.push_back(sceneAssetName);
    m_resourceManager->UnloadScene(sceneAssetName, m_unloadCallbacks, std::move(userData));
}

std::string SceneManager::GetSceneName(const std::string& sceneAssetName)
{
    std::string name = sceneAssetName;
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name = name.substr(0, dot);
    return name;
}

void SceneManager::FireLoadFailure(const std::string& sceneAssetName, const std::string& error,
                                   UserData userData)
{
    engine::Log::Warning(error);
    auto e = ReferencePool::Acquire<LoadSceneFailureEventArgs>();
    e->sceneAssetName = sceneAssetName;
    e->errorMessage = error;
    e->userData = std::move(userData);
    m_eventManager.Fire(this, std::move(e));
}

void SceneManager::FireUnloadFailure(const std::string& sceneAssetName, UserData userData)
{
    auto e = ReferencePool::Acquire<UnloadSceneFailureEventArgs>();
    e->sceneAssetName = sceneAssetName;
    e->userData = std::move(userData);
    m_eventManager.Fire(this, std::move(e));
}

void SceneManager::Shutdown()
{
    const auto loaded = m_loaded;
    for (const auto& name : loaded)
        if (!SceneIsUnloading(name)) UnloadScene(name);
    m_self.reset(); // outcomes that come later are dropped
}

} // namespace framework
