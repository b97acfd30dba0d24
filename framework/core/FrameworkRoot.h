// Owns every manager of the framework, ticks them once a frame and shuts them down in reverse order.
#pragma once

#include <memory>
#include <string>

#include "framework/base/BaseManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/download/DownloadManager.h"
#include "framework/entity/EntityManager.h"
#include "framework/event/EventManager.h"
#include "framework/fsm/FsmManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/objectpool/ObjectPoolManager.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/setting/SettingManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/webrequest/WebRequestManager.h"

namespace engine
{
class Engine;
namespace audio
{
class AudioBackend;
}
} // namespace engine

namespace framework
{

class IResourceManager;

// One per engine. The game's entry component reaches the managers through Current() and caches them.
// The root hooks the engine's frame at the update phase: each manager gets the frame's game time and
// real time. The event pool goes first, so events fired during a frame are delivered on the next one.
// Destroy the root (or call Shutdown) before the engine.
class FrameworkRoot
{
public:
    explicit FrameworkRoot(engine::Engine& engine);
    ~FrameworkRoot();
    FrameworkRoot(const FrameworkRoot&) = delete;
    FrameworkRoot& operator=(const FrameworkRoot&) = delete;

    // The root made last and not yet destroyed; null when there is none.
    static FrameworkRoot* Current();

    // Registers the loader for the built-in resources mode and hands the current mode's loader to every
    // manager that loads (configuration, data tables, dictionaries, scenes, entities, sounds, UI forms). It
    // must outlive the root or be replaced first.
    void SetResourceManager(IResourceManager* resourceManager);
    // Sound groups then play on this backend, one voice per agent; the group named `musicGroupName`
    // (if any) plays on the backend's music voice. The backend must outlive the root.
    void UseAudioBackend(engine::audio::AudioBackend& backend, std::string musicGroupName = {});

    BaseManager& Base() { return *m_base; }
    EventManager& Event() { return *m_event; }
    ObjectPoolManager& ObjectPool() { return *m_objectPool; }
    FsmManager& Fsm() { return *m_fsm; }
    ProcedureManager& Procedure() { return *m_procedure; }
    ConfigManager& Config() { return *m_config; }
    DataTableManager& DataTable() { return *m_dataTable; }
    LocalizationManager& Localization() { return *m_localization; }
    SettingManager& Setting() { return *m_setting; }
    SceneManager& Scene() { return *m_scene; }
    EntityManager& Entity() { return *m_entity; }
    SoundManager& Sound() { return *m_sound; }
    UIManager& UI() { return *m_ui; }
    WebRequestManager& WebRequest() { return *m_webRequest; }
    DownloadManager& Download() { return *m_download; }

    // One frame of every manager; the engine hook calls it with the frame's delta times.
    void Update(float elapsedSeconds, float realElapsedSeconds);
    // The procedures leave first (they may still use the others), then the rest in reverse order of
    // creation; settings are saved on the way. Safe to call twice.
    void Shutdown();
    bool IsShutdown() const { return m_shutdown; }

private:
    engine::Engine& m_engine;
    int m_hook = 0;
    bool m_shutdown = false;
    FrameworkRoot* m_previous = nullptr;

    std::unique_ptr<BaseManager> m_base;
    std::unique_ptr<EventManager> m_event;
    std::unique_ptr<ObjectPoolManager> m_objectPool;
    std::unique_ptr<FsmManager> m_fsm;
    std::unique_ptr<ProcedureManager> m_procedure;
    std::unique_ptr<ConfigManager> m_config;
    std::unique_ptr<DataTableManager> m_dataTable;
    std::unique_ptr<LocalizationManager> m_localization;
    std::unique_ptr<SettingManager> m_setting;
    std::unique_ptr<SceneManager> m_scene;
    std::unique_ptr<EntityManager> m_entity;
    std::unique_ptr<SoundManager> m_sound;
    std::unique_ptr<UIManager> m_ui;
    std::unique_ptr<WebRequestManager> m_webRequest;
    std::unique_ptr<DownloadManager> m_download;
};

} // namespace framework
