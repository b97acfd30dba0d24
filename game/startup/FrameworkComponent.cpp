// Making, setting up and shutting down the framework of one run, and entering the first procedure.
#include "game/startup/FrameworkComponent.h"

#include <nlohmann/json.hpp>

#include "engine/app/RunReport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/FrameworkRoot.h"
#include "framework/pool/ReferencePool.h"
#include "game/core/CsvConfigHelper.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/FileLogHelper.h"
#include "game/core/GameEntry.h"
#include "game/core/MainController.h"
#include "game/core/PlayerNotices.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIServices.h"
#include "game/datatables/DataTableRegistry.h"
#include "game/localization/CsvLocalizationHelper.h"
#include "game/localization/LanguageFonts.h"
#include "game/match3/model/CandyBoosterType.h"
#include "game/match3/scene/CandySpriteLibrary.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"
#include "game/resources/AssetTableXMLProvider.h"
#include "game/resources/BuiltinResources.h"
#include "game/resources/ResourceLoaderComponent.h"
#include "game/startup/GameEventLog.h"
#include "game/startup/ProcedureCandyScene.h"
#include "game/startup/ProcedureChangeScene.h"
#include "game/startup/ProcedureLaunch.h"
#include "game/startup/ProcedurePreload.h"
#include "game/startup/ProcedureSuccess.h"
#include "game/startup/RoadReport.h"
#include "game/startup/StartupFailures.h"
#include "game/startup/TestHooks.h"
#include "game/startup/UIFormTemplates.h"
#include "game/ui/SceneState.h"
#include "game/ui/SoundExtension.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/UIFormSetup.h"
#include "game/ui/UIFormsReport.h"
#include "game/ui/web/WebImageCacheHost.h"
#include "game/ui/widgets/TrailEffectUI.h"

namespace Quindle
{

namespace
{
// Voices per sound group: one music track at a time, a few overlapping effects.
int AgentCountOf(const std::string& group)
{
    if (group == "Sound") return 8;
    if (group == "UISound") return 4;
    return 1;
}
} // namespace

FrameworkComponent::FrameworkComponent(GameHost host) : m_host(std::move(host)) {}

FrameworkComponent::~FrameworkComponent() = default;

void FrameworkComponent::Awake()
{
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return;
    // A run starts from nothing, whatever a run before it left behind in this process.
    MainController::Reset();
    GameEntry::ClearComponents();
    StartupFailures::Clear();
    PlayerNotices::Reset();
    AssetTableXMLProvider::ReleaseInstance();
    if (!m_host.dataFolder.empty()) m_logHelper = std::make_unique<FileLogHelper>(m_host.dataFolder);

    m_root = std::make_unique<framework::FrameworkRoot>(*engine);
    if (auto* loader = GetComponent<ResourceLoaderComponent>())
    {
        loader->Resources()->SetRenderBackend(m_host.renderer);
        loader->Resources()->SetAudioBackend(m_host.audio);
        if (!m_host.dataFolder.empty()) loader->SetReadWritePath(m_host.dataFolder);
        m_root->SetResourceManager(loader);
    }
    else
        engine::Log::Error("The entry object has no resource loader: nothing can be loaded.");
    m_root->Config().SetConfigHelper(std::make_unique<CsvConfigHelper>());
    DataTableRegistry::RegisterAll(m_root->DataTable());
    SetUpSound();
    SetUpForms();
    // Pictures by address and their disk copies live as long as the framework object.
    GetGameObject().AddComponent<WebImageCacheHost>(m_host.renderer, m_host.dataFolder);
    GetGameObject().AddComponent<TestHooks>();
    s_current = engine::Ref<FrameworkComponent>(this);

    m_reportSection = engine::RunReport::AddSection(
        "startup",
        []
        {
            nlohmann::json out = nlohmann::json::object();
            nlohmann::json failures = nlohmann::json::array();
            for (const StartupFailure& f : StartupFailures::All())
                failures.push_back({{"what", f.what}, {"asset", f.asset}, {"error", f.error}});
            out["failures"] = std::move(failures);
            nlohmann::json pending = nlohmann::json::array();
            if (framework::ProcedureManager* procedures = GameEntry::Procedure())
                if (auto* preload = procedures->GetProcedure<ProcedurePreload>())
                    for (const std::string& key : preload->PendingLoads())
                        pending.push_back(key);
            out["pendingLoads"] = std::move(pending);
            return out;
        });
}

void FrameworkComponent::SetUpSound()
{
    if (!m_host.audio) return;
    m_root->UseAudioBackend(*m_host.audio, "Music");
    for (const char* group : SoundGroups)
    {
        framework::SoundGroupOptions options;
        options.agentCount = AgentCountOf(group);
        m_root->Sound().AddSoundGroup(group, options);
    }
}

void FrameworkComponent::SetUpForms()
{
    framework::UIManager& ui = m_root->UI();
    UIServices::Managers managers;
    managers.ui = &ui;
    managers.dataTable = &m_root->DataTable();
    managers.setting = &m_root->Setting();
    managers.localization = &m_root->Localization();
    // The game's text tables and the fonts that draw the languages they are written in.
    m_root->Localization().SetLocalizationHelper(std::make_unique<CsvLocalizationHelper>());
    LanguageFonts::RegisterAll();
    managers.resource = m_root->Base().GetResourceManager();
    framework::SoundManager* sound = &m_root->Sound();
    managers.playUISound = [sound](int soundId) { SoundExtension::PlaySound(*sound, soundId); };
    UIServices::Set(std::move(managers));
    // The form templates take their art from the atlas as they are built, so it is there before any opens.
    if (m_host.renderer) UIAtlasSprites::LoadBuiltIn(*m_host.renderer);
    // The world's level dialogs show the candies and blockers a level asks for, before any level has run.
    if (m_host.renderer) Pombrel::Game::Scenes::CandySpriteLibrary::Install(*m_host.renderer);
    WireRewardFlights();
    UIFormTemplates::RegisterAll();
    if (!UIFormSetup::Install(ui))
        engine::Log::Error("The form groups could not be set up: no form can open.");
    m_formsReportSection = UIFormsReport::Register(ui);
    m_roadReport = std::make_unique<RoadReport>(m_root->Event());
    if (!m_host.eventLogFile.empty())
        m_eventLog = std::make_unique<GameEventLog>(m_host.eventLogFile, m_root->Event());
}

void FrameworkComponent::WireRewardFlights()
{
    // The flights' arrivals ding with the board's sound, and the booster flights carry the boosters as the
    // level screens draw them.
    TrailEffectUI::SetSoundPlayer([](const std::string& name)
                                  { Pombrel::Game::Scenes::ThreeMatchSoundManager::PlaySound(name); });
    TrailEffectUI::SetPictureSource(
        [](TrailPicture picture) -> engine::SpritePtr
        {
            using Pombrel::Game::Common::CandyBoosterType;
            CandyBoosterType type;
            switch (picture)
            {
            case TrailPicture::Magic:
                type = CandyBoosterType::MagicWand;
                break;
            case TrailPicture::RoundBooster:
                type = CandyBoosterType::Bomb;
                break;
            case TrailPicture::HorizalBooster:
                type = CandyBoosterType::Lollipop;
                break;
            case TrailPicture::VerticalBooster:
                type = CandyBoosterType::Switch;
                break;
            case TrailPicture::ColorBomb:
                type = CandyBoosterType::ColorBomb;
                break;
            default:
                return nullptr;
            }
            Pombrel::Game::Scenes::CandySpriteLibrary* library =
                Pombrel::Game::Scenes::CandySpriteLibrary::Current();
            const char* name = Pombrel::Game::Common::BoosterSpriteName(type);
            return library && name ? library->Get(name) : nullptr;
        });
}

void FrameworkComponent::Start()
{
    StartRoutine(StartProcedures());
}

engine::Routine FrameworkComponent::StartProcedures()
{
    // The entry component caches the managers in its start; the first procedure needs them.
    co_await engine::WaitForEndOfFrame();
    if (!m_root || m_root->IsShutdown()) co_return;
    framework::ProcedureManager& procedures = m_root->Procedure();
    const bool built =
        procedures.Initialize(m_root->Fsm(), framework::ReferencePool::Acquire<ProcedureLaunch>(),
                              framework::ReferencePool::Acquire<ProcedurePreload>(),
                              framework::ReferencePool::Acquire<ProcedureChangeScene>(),
                              framework::ReferencePool::Acquire<ProcedureSuccess>(),
                              framework::ReferencePool::Acquire<ProcedureCandyScene>());
    if (!built || !procedures.StartProcedure<ProcedureLaunch>())
        engine::Log::Error("The procedure machine could not be started: the game can not begin.");
}

void FrameworkComponent::OnDestroy()
{
    Shutdown();
}

void FrameworkComponent::Shutdown()
{
    engine::RunReport::RemoveSection(m_reportSection);
    engine::RunReport::RemoveSection(m_formsReportSection);
    m_reportSection = m_formsReportSection = 0;
    m_roadReport.reset();
    SceneState::Clear();
    // Saves still waiting for their debounce are written now, while the proxies and the settings store
    // they write to are there; then the proxies go with the run that made them.
    if (DataSavingHelper::HasInstance()) DataSavingHelper::Instance()->FlushAll();
    if (ProxyManager::HasInstance()) ProxyManager::DestroyInstance();
    if (m_root)
    {
        // The procedures leave while every manager and the entry component are still there.
        m_root->Shutdown();
        GameEntry::ClearComponents();
        UIServices::Clear();
        // Their textures belong to this run's renderer.
        UIAtlasSprites::Unload();
        Pombrel::Game::Scenes::CandySpriteLibrary::Uninstall();
        Pombrel::Game::Scenes::ThreeMatchSoundManager::SetBackend(nullptr);
        TrailEffectUI::SetSoundPlayer({});
        TrailEffectUI::SetPictureSource({});
        m_root.reset();
    }
    AssetTableXMLProvider::ReleaseInstance();
    MainController::Reset();
    StartupFailures::Clear();
    m_logHelper.reset();
    if (s_current.Get() == this) s_current.Reset();
}

} // namespace Quindle
