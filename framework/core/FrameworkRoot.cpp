// Creation, per-frame ticking and ordered shutdown of the framework's managers.
#include "framework/core/FrameworkRoot.h"

#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "framework/datatable/DataTableEvents.h"
#include "framework/resource/IResourceManager.h"
#include "framework/sound/EngineSoundAgentHelper.h"

namespace framework
{

namespace
{
FrameworkRoot* g_current = nullptr;
}

FrameworkRoot* FrameworkRoot::Current()
{
    return g_current;
}

FrameworkRoot::FrameworkRoot(engine::Engine& engine) : m_engine(engine), m_previous(g_current)
{
    m_base = std::make_unique<BaseManager>();
    m_event = std::make_unique<EventManager>();
    m_objectPool = std::make_unique<ObjectPoolManager>();
    m_fsm = std::make_unique<FsmManager>();
    m_procedure = std::make_unique<ProcedureManager>();
    m_config = std::make_unique<ConfigManager>(m_event.get());
    m_dataTable = std::make_unique<DataTableManager>();
    m_localization = std::make_unique<LocalizationManager>(m_event.get());
    m_setting = std::make_unique<SettingManager>();
    m_scene = std::make_unique<SceneManager>(*m_event);
    m_entity = std::make_unique<EntityManager>(*m_event, *m_objectPool);
    m_sound = std::make_unique<SoundManager>(*m_event);
    m_ui = std::make_unique<UIManager>(*m_event, *m_objectPool);
    m_webRequest = std::make_unique<WebRequestManager>(*m_event);
    m_download = std::make_unique<DownloadManager>(*m_event);

    // The data-table manager reports through callbacks; the game listens on the event pool.
    m_dataTable->SetLoadSuccessCallback(
        [this](const LoadDataTableSuccessEventArgs& outcome)
        {
            auto e = ReferencePool::Acquire<LoadDataTableSuccessEvent>();
            e->args = outcome;
            m_event->Fire(m_dataTable.get(), std::move(e));
        });
    m_dataTable->SetLoadFailureCallback(
        [this](const LoadDataTableFailureEventArgs& outcome)
        {
            auto e = ReferencePool::Acquire<LoadDataTableFailureEvent>();
            e->args = outcome;
            m_event->Fire(m_dataTable.get(), std::move(e));
        });

    m_hook = m_engine.AddHook(engine::FramePhase::Update,
                              [this]
                              {
                                  const engine::TimeState& t = m_engine.GetTime();
                                  Update(t.deltaTime, t.unscaledDeltaTime);
                              });
    g_current = this;
}

FrameworkRoot::~FrameworkRoot()
{
    Shutdown();
    if (g_current == this) g_current = m_previous;
}

void FrameworkRoot::SetResourceManager(IResourceManager* resourceManager)
{
    m_base->RegisterResourceManager(ResourceMode::BuiltinResources, resourceManager);
    IResourceManager* current = m_base->GetResourceManager();
    m_config->SetResourceManager(current);
    m_localization->SetResourceManager(current);
    m_scene->SetResourceManager(current);
    m_entity->SetResourceManager(current);
    m_sound->SetResourceManager(current);
    m_ui->SetResourceManager(current);
    // Data tables are read within the call, as bytes: the loader answers such reads at once.
    if (!current)
    {
        m_dataTable->SetReadBytesFunction(nullptr);
        return;
    }
    m_dataTable->SetReadBytesFunction(
        [current](const std::string& assetName,
                  std::string& error) -> std::optional<std::vector<std::uint8_t>>
        {
            std::optional<std::vector<std::uint8_t>> result;
            auto callbacks = std::make_shared<LoadBinaryCallbacks>();
            bool answered = false;
            callbacks->success =
                [&](const std::string&, std::span<const std::uint8_t> bytes, float, const UserData&)
            {
                answered = true;
                result.emplace(bytes.begin(), bytes.end());
            };
            callbacks->failure = [&](const std::string&, LoadResourceStatus status,
                                     const std::string& message, const UserData&)
            {
                answered = true;
                error = std::string(ToString(status)) + ": " + message;
            };
            current->LoadBinary(assetName, callbacks, {});
            if (!answered) error = "the resource manager did not read '" + assetName + "' at once";
            // The set may outlive this call inside the loader; it must not reach our locals then.
            callbacks->success = nullptr;
            callbacks->failure = nullptr;
            return result;
        });
}

void FrameworkRoot::UseAudioBackend(engine::audio::AudioBackend& backend, std::string musicGroupName)
{
    m_sound->SetAgentHelperFactory(
        [&backend, music = std::move(musicGroupName)](const std::string& group, int index)
        {
            return std::make_unique<EngineSoundAgentHelper>(backend,
                                                            !music.empty() && group == music && index == 0);
        });
}

void FrameworkRoot::Update(float elapsedSeconds, float realElapsedSeconds)
{
    if (m_shutdown) return;
    m_event->Update(elapsedSeconds, realElapsedSeconds);
    m_dataTable->Update();
    m_webRequest->Update(elapsedSeconds, realElapsedSeconds);
    m_download->Update(elapsedSeconds, realElapsedSeconds);
    m_sound->Update(elapsedSeconds, realElapsedSeconds);
    m_entity->Update(elapsedSeconds, realElapsedSeconds);
    m_ui->Update(elapsedSeconds, realElapsedSeconds);
    m_fsm->Update(elapsedSeconds, realElapsedSeconds);
    m_objectPool->Update(elapsedSeconds, realElapsedSeconds);
}

void FrameworkRoot::Shutdown()
{
    if (m_shutdown) return;
    m_shutdown = true;
    m_engine.RemoveHook(m_hook);
    m_procedure->Shutdown();
    m_download->Shutdown();
    m_webRequest->Shutdown();
    m_sound->Shutdown();
    m_ui->Shutdown();
    m_entity->Shutdown();
    m_scene->Shutdown();
    m_setting->Shutdown();
    m_localization->Shutdown();
    m_config->Shutdown();
    m_fsm->Shutdown();
    m_objectPool->Shutdown();
    m_event->Shutdown();
}

} // namespace framework
