// A real engine running the game's start-up headless, frame by frame, on the null backends.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/null/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/formats/ScratchDir.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/storage/Preferences.h"
#include "framework/procedure/ProcedureManager.h"
#include "game/core/AssetRoot.h"
#include "game/core/EventManager.h"
#include "game/core/GameEntry.h"
#include "game/startup/GameScenes.h"

namespace test
{

// Settings written before the game starts, as a returning player's store would hold them.
struct StartupSettings
{
    std::vector<std::pair<std::string, std::string>> strings;
    std::vector<std::pair<std::string, int>> ints;
    // The floors' own story conversations told already, as for a player past them: a test that is not about
    // the stories starts where they would have been answered. A test of the stories, or a bot whose play a
    // new player replays, meets them.
    bool storiesTold = true;
};

// The settings keys that mark the floors' two story conversations told (the first start's, a floor passed).
inline const char* const FloorStoriesTold[] = {"GMDATA_isFirstEnter", "GMDATA_isLevelPass_1"};

class StartupRig
{
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    // `assetRoot` defaults to the built assets. The player has accepted the licence before ("EULA"), so the
    // launch page runs its bar at once, unless `returningPlayer` is false.
    // `dataFolder`, when given, is the store of an earlier run (a later launch of the same player).
    explicit StartupRig(std::filesystem::path assetRoot = QUINDLE_ASSET_ROOT, StartupSettings settings = {},
                        bool returningPlayer = true, std::filesystem::path dataFolder = {},
                        std::string servicesScript = {})
        : m_previousRoot(Quindle::AssetRoot::Get()),
          m_dataFolder(dataFolder.empty() ? m_data.Path() : dataFolder)
    {
        Quindle::AssetRoot::Set(assetRoot);
        // The same draws every run, so that a world test plays the same way each time.
        engine::Random::InitState(1);
        engine::Preferences::Open(m_dataFolder);
        if (returningPlayer) engine::Preferences::SetInt("EULA", 1);
        if (settings.storiesTold)
            for (const char* key : FloorStoriesTold)
                engine::Preferences::SetInt(key, 1);
        for (const auto& [key, value] : settings.strings)
            engine::Preferences::SetString(key, value);
        for (const auto& [key, value] : settings.ints)
            engine::Preferences::SetInt(key, value);
        engine::Preferences::Save();
        m_logHook = engine::Log::AddHook(
            [this](engine::LogLevel level, std::string_view message, std::string_view)
            {
                if (level >= engine::LogLevel::Error) errors.emplace_back(message);
            });
        m_engine = std::make_unique<engine::Engine>();
        Quindle::GameHost host;
        host.renderer = &m_renderer;
        host.audio = &m_audio;
        host.dataFolder = m_dataFolder.string();
        host.version = "1.0.0";
        host.servicesScript = std::move(servicesScript);
        Quindle::GameScenes::Register(host);
        m_engine->Scenes().LoadScene(Quindle::GameScenes::EntrySceneName);
    }

    ~StartupRig()
    {
        m_engine->Quit();
        m_engine.reset();
        engine::Log::RemoveHook(m_logHook);
        engine::Preferences::Close();
        Quindle::AssetRoot::Set(m_previousRoot);
    }

    engine::Engine& Engine() { return *m_engine; }
    const std::filesystem::path& DataFolder() const { return m_dataFolder; }

    void Frames(int n) { m_engine->RunFrames(n, FrameSeconds); }
    // Steps frames until the condition holds; false when it still does not after `maxFrames`.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 1200)
    {
        for (int i = 0; i < maxFrames; ++i)
        {
            if (condition()) return true;
            m_engine->Step(FrameSeconds);
        }
        return condition();
    }

    framework::ProcedureBase* Current() const
    {
        framework::ProcedureManager* procedures = Quindle::GameEntry::Procedure();
        return procedures ? procedures->CurrentProcedure() : nullptr;
    }
    template <typename T> T* CurrentAs() const { return dynamic_cast<T*>(Current()); }
    template <typename T> bool RunUntilIn(int maxFrames = 1200)
    {
        return RunUntil([this] { return CurrentAs<T>() != nullptr; }, maxFrames);
    }

    std::vector<std::string> LoadedSceneNames() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < m_engine->Scenes().SceneCount(); ++i)
            names.push_back(m_engine->Scenes().GetSceneAt(i)->GetName());
        return names;
    }

    // Error lines of the engine log since the rig started.
    std::vector<std::string> errors;

private:
    std::filesystem::path m_previousRoot;
    ScratchDir m_data;
    std::filesystem::path m_dataFolder;
    engine::render::NullRenderBackend m_renderer{540, 960};
    engine::audio::NullAudioBackend m_audio;
    std::unique_ptr<engine::Engine> m_engine;
    int m_logHook = 0;
};

// A copy of the built data files (configuration, tables, text tables, asset table) and of the UI atlas that
// a test may damage.
class CopiedAssetRoot
{
public:
    CopiedAssetRoot()
    {
        const std::filesystem::path from = std::filesystem::path(QUINDLE_ASSET_ROOT) / "GameMain/Resources";
        const std::filesystem::path to = m_dir.Path() / "GameMain/Resources";
        for (const char* folder : {"Configs", "DataTables", "Localization", "UI"})
        {
            std::filesystem::create_directories(to / folder);
            std::filesystem::copy(from / folder, to / folder, std::filesystem::copy_options::recursive);
        }
    }
    const std::filesystem::path& Path() const { return m_dir.Path(); }
    std::filesystem::path File(const std::string& relative) const
    {
        return m_dir.Path() / "GameMain/Resources" / relative;
    }
    void Write(const std::string& relative, const std::string& bytes) const
    {
        std::ofstream(File(relative), std::ios::binary | std::ios::trunc) << bytes;
    }
    void Remove(const std::string& relative) const { std::filesystem::remove(File(relative)); }

private:
    ScratchDir m_dir;
};

// Every announcement of the scene ids 200, 201 and 202, in order, with its first argument.
struct SceneEventLog
{
    struct Entry
    {
        int id;
        double value;
        bool isInt;
    };

    SceneEventLog()
    {
        for (int id : {200, 201, 202})
        {
            auto listener = Quindle::EventManager::EventDelegate(
                [this, id](const Quindle::EventArgList& args)
                {
                    entries.push_back({id, args.size() > 0 ? args[0].AsDouble(-1) : -1,
                                       args.size() > 0 && args[0].Is<int>()});
                });
            Quindle::EventManager::Instance().AddEventListener(id, listener);
            m_listeners.emplace_back(id, listener);
        }
    }
    ~SceneEventLog()
    {
        for (auto& [id, listener] : m_listeners)
            Quindle::EventManager::Instance().RemoveEventListener(id, listener);
    }
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const Entry& e : entries)
            ids.push_back(e.id);
        return ids;
    }

    std::vector<Entry> entries;

private:
    std::vector<std::pair<int, Quindle::EventManager::EventDelegate>> m_listeners;
};

} // namespace test
