// The entry component: one static place from which the game reaches the framework's managers.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace framework
{
class BaseManager;
class ConfigManager;
class DataTableManager;
class DownloadManager;
class EntityManager;
class EventManager;
class FsmManager;
class LocalizationManager;
class ObjectPoolManager;
class ProcedureManager;
class IResourceManager;
class SceneManager;
class SettingManager;
class SoundManager;
class UIManager;
class WebRequestManager;
} // namespace framework

namespace Quindle
{

class BuiltinDataComponent;

// Sits on the persistent framework object of the entry scene. At start it caches the framework's managers
// and the game's built-in data component, starts MainController and then passes every engine callback on
// to it. The cache is written once at start and read-only afterwards; it empties when the framework that
// owns the managers shuts down (a later engine, in tests, fills it again).
class GameEntry : public engine::Component
{
public:
    static framework::BaseManager* Base() { return s_cache.base; }
    static framework::ConfigManager* Config() { return s_cache.config; }
    static framework::DataTableManager* DataTable() { return s_cache.dataTable; }
    static framework::DownloadManager* Download() { return s_cache.download; }
    static framework::EntityManager* Entity() { return s_cache.entity; }
    static framework::EventManager* Event() { return s_cache.event; }
    static framework::FsmManager* Fsm() { return s_cache.fsm; }
    static framework::LocalizationManager* Localization() { return s_cache.localization; }
    static framework::ObjectPoolManager* ObjectPool() { return s_cache.objectPool; }
    static framework::ProcedureManager* Procedure() { return s_cache.procedure; }
    static framework::IResourceManager* Resource() { return s_cache.resource; }
    static framework::SceneManager* Scene() { return s_cache.scene; }
    static framework::SettingManager* Setting() { return s_cache.setting; }
    static framework::SoundManager* Sound() { return s_cache.sound; }
    static framework::UIManager* UI() { return s_cache.ui; }
    static framework::WebRequestManager* WebRequest() { return s_cache.webRequest; }
    static BuiltinDataComponent* BuiltinData() { return s_cache.builtinData.Get(); }

    // Forgets every cached manager; the framework calls it when it shuts down.
    static void ClearComponents();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // Asks the running framework for each manager, in the order of the properties above.
    static void InitBuiltinComponents();
    // Finds the game's built-in data component on the framework object (this one).
    void InitCustomComponents();

    struct Cache
    {
        framework::BaseManager* base = nullptr;
        framework::ConfigManager* config = nullptr;
        framework::DataTableManager* dataTable = nullptr;
        framework::DownloadManager* download = nullptr;
        framework::EntityManager* entity = nullptr;
        framework::EventManager* event = nullptr;
        framework::FsmManager* fsm = nullptr;
        framework::LocalizationManager* localization = nullptr;
        framework::ObjectPoolManager* objectPool = nullptr;
        framework::ProcedureManager* procedure = nullptr;
        framework::IResourceManager* resource = nullptr;
        framework::SceneManager* scene = nullptr;
        framework::SettingManager* setting = nullptr;
        framework::SoundManager* sound = nullptr;
        framework::UIManager* ui = nullptr;
        framework::WebRequestManager* webRequest = nullptr;
        engine::Ref<BuiltinDataComponent> builtinData;
    };
    static Cache s_cache;

    int m_reportSection = 0;
};

} // namespace Quindle
