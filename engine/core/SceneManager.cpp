// Scene registry, single and additive loads, and the deferred operations of async loads.
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine
{

namespace
{
// Keeps the loaded scenes in load order and builds each one by running the builder registered
// under its name. Registration is process-wide, while the scenes, the active pointer and the queue
// belong to each manager. Immediate loads and unloads do the real work; the async ones only queue
// an operation, which ProcessPending later passes through the same two methods. The kept scene
// stands outside the list, so neither a single load nor an unload by name reaches it.
std::map<std::string, SceneManager::Builder>& Registry()
{
    static std::map<std::string, SceneManager::Builder> registry;
    return registry;
}
} // namespace

SceneManager::SceneManager()
{
    m_keep = std::make_unique<Scene>("DontDestroyOnLoad", 0);
    m_keep->m_loaded = true;
    // The kept scene has handle 0 and this one takes 1, so the next scene made gets 2.
    auto untitled = std::make_unique<Scene>("Untitled", m_nextHandle++);
    untitled->m_loaded = true;
    m_active = untitled.get();
    m_scenes.push_back(std::move(untitled));
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(const std::string& name, Builder builder)
{
    Registry()[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name)
{
    return Registry().count(name) != 0;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const
{
    for (const auto& s : m_scenes)
        if (s->GetName() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::AllScenes() const
{
    std::vector<Scene*> out;
    for (const auto& s : m_scenes)
        out.push_back(s.get());
    out.push_back(m_keep.get());
    return out;
}

bool SceneManager::SetActiveScene(Scene* scene)
{
    if (!scene || !scene->IsLoaded() || scene == m_keep.get()) return false;
    m_active = scene;
    return true;
}

// Roots are walked by index with the size reread, so a root that a callback adds is destroyed too;
// the sceneUnloaded listener gets a scene with no roots left.
void SceneManager::DestroyScene(Scene& scene)
{
    Engine* engine = Engine::Current();
    scene.m_loaded = false;
    // Callbacks first, for the whole scene, then the memory.
    for (std::size_t i = 0; i < scene.m_roots.size(); ++i)
        engine->DestroyObjectTree(*scene.m_roots[i]);
    scene.m_roots.clear();
    if (sceneUnloaded) sceneUnloaded(scene);
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode)
{
    auto it = Registry().find(name);
    if (it == Registry().end())
    {
        Log::Error("Scene '" + name + "' is not registered");
        return nullptr;
    }
    if (mode == LoadSceneMode::Single)
    {
        // The kept objects survive; everything else goes.
        while (!m_scenes.empty())
        {
            // Taken out of the list first, so callbacks during its destruction cannot find it by
            // name.
            std::unique_ptr<Scene> old = std::move(m_scenes.back());
            m_scenes.pop_back();
            DestroyScene(*old);
        }
        m_active = nullptr;
    }
    auto scene = std::make_unique<Scene>(name, m_nextHandle++);
    Scene* raw = scene.get();
    m_scenes.push_back(std::move(scene));
    Scene* previousActive = m_active;
    raw->m_loaded = true;
    m_active = raw; // objects made by the builder land in the new scene
    // A copy, so a builder that registers its own name again does not overwrite the function being
    // run.
    Builder builder = it->second;
    builder(*raw);
    // Done before sceneLoaded, so the listener sees the final active scene: the new one after a
    // single load, the earlier one after an additive load.
    if (mode == LoadSceneMode::Additive && previousActive) m_active = previousActive;
    if (sceneLoaded) sceneLoaded(*raw, mode);
    return raw;
}

bool SceneManager::UnloadScene(const std::string& name)
{
    auto it = std::find_if(m_scenes.begin(), m_scenes.end(),
                           [&](const std::unique_ptr<Scene>& s) { return s->GetName() == name; });
    if (it == m_scenes.end()) return false;
    std::unique_ptr<Scene> scene = std::move(*it);
    m_scenes.erase(it);
    // Chosen before the destruction, so that objects made by its callbacks do not land in the
    // dying scene.
    if (m_active == scene.get()) m_active = m_scenes.empty() ? nullptr : m_scenes.front().get();
    DestroyScene(*scene);
    if (!m_active)
    {
        // There is always a scene for new objects to land in.
        auto untitled = std::make_unique<Scene>("Untitled", m_nextHandle++);
        untitled->m_loaded = true;
        m_active = untitled.get();
        m_scenes.push_back(std::move(untitled));
    }
    return true;
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode)
{
    auto op = std::make_shared<SceneOperation>();
    op->sceneName = name;
    if (!IsRegistered(name))
    {
        op->failed = true;
        op->error = "Scene '" + name + "' is not registered";
        Log::Error(op->error);
    }
    // Queued even when it has failed, so that ProcessPending still calls completed, which the
    // caller can only set after this returns.
    m_pending.push_back({false, mode, op});
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(const std::string& name)
{
    auto op = std::make_shared<SceneOperation>();
    op->sceneName = name;
    m_pending.push_back({true, LoadSceneMode::Additive, op});
    return op;
}

void SceneManager::ProcessPending()
{
    if (m_pending.empty()) return;
    // Moved out first: operations requested by builders or callbacks land in m_pending and wait
    // for the next call, and the loop is not disturbed by its growth.
    auto pending = std::move(m_pending);
    m_pending.clear();
    for (auto& p : pending)
    {
        auto& op = *p.op;
        if (!op.failed)
        {
            if (p.unload)
            {
                if (!UnloadScene(op.sceneName))
                {
                    op.failed = true;
                    op.error = "Scene '" + op.sceneName + "' is not loaded";
                }
            }
            else if (!LoadScene(op.sceneName, p.mode))
            {
                op.failed = true;
                op.error = "Scene '" + op.sceneName + "' failed to load";
            }
        }
        op.progress = 1;
        op.isDone = true;
        // Called for failures as well, with failed and error already set.
        if (op.completed) op.completed(op);
    }
}

} // namespace engine
