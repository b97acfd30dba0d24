// Filling the component cache at start and forwarding the engine's callbacks to MainController.
#include "game/core/GameEntry.h"

#include <nlohmann/json.hpp>

#include "engine/app/RunReport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/core/FrameworkRoot.h"
#include "framework/core/TypeName.h"
#include "game/core/BuiltinDataComponent.h"
#include "game/core/MainController.h"
#include "game/core/SceneLoadedHook.h"

namespace Quindle
{

namespace
{
// "Quindle::ProcedureSuccess" is reported as "ProcedureSuccess".
std::string ShortTypeName(const std::string& name)
{
    // The last separator counts, so nested namespaces go too. In "Quindle::ProcedureSuccess" it is
    // found at 7 and the copy starts at 9, past both colons; a name without one comes back whole.
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
} // namespace

GameEntry::Cache GameEntry::s_cache;

void GameEntry::InitBuiltinComponents()
{
    framework::FrameworkRoot* root = framework::FrameworkRoot::Current();
    // Replacing the whole cache also drops the built-in data reference, so no pointer from an
    // earlier framework is left behind.
    if (!root || root->IsShutdown())
    {
        // A manager the framework does not have stays empty; its first user finds out.
        s_cache = Cache{};
        return;
    }
    s_cache.base = &root->Base();
    s_cache.config = &root->Config();
    s_cache.dataTable = &root->DataTable();
    s_cache.download = &root->Download();
    s_cache.entity = &root->Entity();
    s_cache.event = &root->Event();
    s_cache.fsm = &root->Fsm();
    s_cache.localization = &root->Localization();
    s_cache.objectPool = &root->ObjectPool();
    s_cache.procedure = &root->Procedure();
    // Taken through the base manager, not from the root. The pointer is copied as it is at this
    // moment and is not asked for again.
    s_cache.resource = root->Base().GetResourceManager();
    s_cache.scene = &root->Scene();
    s_cache.setting = &root->Setting();
    s_cache.sound = &root->Sound();
    s_cache.ui = &root->UI();
    s_cache.webRequest = &root->WebRequest();
}

void GameEntry::InitCustomComponents()
{
    // Looks on this object, so the data component has to sit beside GameEntry. It must run after
    // InitBuiltinComponents, whose path without a framework resets the whole cache and would wipe
    // this reference.
    s_cache.builtinData = engine::Ref<BuiltinDataComponent>(GetComponent<BuiltinDataComponent>());
}

void GameEntry::ClearComponents()
{
    s_cache = Cache{};
}

void GameEntry::Awake()
{
    // The section captures nothing and reads the static cache each time it is asked. It can
    // therefore be added here, before Start has filled the cache, and reports null until a
    // procedure is running.
    m_reportSection = engine::RunReport::AddSection(
        "procedure",
        []
        {
            framework::ProcedureManager* procedures = Procedure();
            framework::ProcedureBase* current = procedures ? procedures->CurrentProcedure() : nullptr;
            if (!current) return nlohmann::json(nullptr);
            return nlohmann::json(ShortTypeName(framework::TypeName(typeid(*current))));
        });
}

void GameEntry::Start()
{
    // The cache is filled before MainController starts, so that code it runs can already reach the
    // managers through the static getters.
    InitBuiltinComponents();
    InitCustomComponents();
    MainController::Start();
    MainController::SetMain(this);
    if (engine::Engine* e = engine::Engine::Current())
        ListenSceneLoaded(e->Scenes(), engine::Ref<engine::Object>(this),
                          [](engine::Scene& scene, engine::LoadSceneMode)
                          {
                              // The engine is looked up again when a scene loads, not captured
                              // from Start. The scene's index is found by comparing addresses; it
                              // stays -1 when there is no engine or the scene is not in its list.
                              engine::Engine* current = engine::Engine::Current();
                              int index = -1;
                              if (current)
                                  for (int i = 0; i < current->Scenes().SceneCount(); ++i)
                                      if (current->Scenes().GetSceneAt(i) == &scene) index = i;
                              MainController::OnSceneLoaded(index);
                          });
}

void GameEntry::Update()
{
    MainController::Update();
}

void GameEntry::LateUpdate()
{
    MainController::LateUpdate();
}

void GameEntry::FixedUpdate()
{
    MainController::FixedUpdate();
}

void GameEntry::OnApplicationPause(bool paused)
{
    MainController::OnPause(paused);
}

void GameEntry::OnApplicationFocus(bool focused)
{
    MainController::OnFocus(focused);
}

void GameEntry::OnApplicationQuit()
{
    MainController::OnQuit();
}

void GameEntry::OnDestroy()
{
    engine::RunReport::RemoveSection(m_reportSection);
    // Clears the main entry only while it is still this one, so an entry destroyed late does not
    // unset a newer one that has taken its place.
    if (MainController::Main() == this) MainController::SetMain(nullptr);
}

} // namespace Quindle
