// The real idle world for the benchmarks: the game started headless on a fresh data folder (licence
// accepted), stepped until the first level plays.
#pragma once

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/audio/null/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/storage/Preferences.h"
#include "game/core/AssetRoot.h"
#include "game/meta/homeland/UIConversationStoryChoice.h"
#include "game/startup/GameScenes.h"
#include "game/world/level/GameManager.h"
#include "game/world/player/Boss.h"

namespace bench
{

class HeadlessWorld
{
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    // `seed` writes a save before the game starts; the world steps until it plays and `ready` holds.
    // `folder`, when given, fills the data folder before its store is opened (a save written by a script).
    explicit HeadlessWorld(engine::render::RenderBackend& renderer, const std::function<void()>& seed = {},
                           const std::function<bool()>& ready = {},
                           const std::function<void(const std::filesystem::path&)>& folder = {})
    {
        static std::atomic<int> counter{0};
        m_data = std::filesystem::temp_directory_path() /
                 ("quindle-world-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(m_data);
        std::filesystem::create_directories(m_data);
        if (folder) folder(m_data);
        Quindle::AssetRoot::Set(QUINDLE_ASSET_ROOT);
        engine::Preferences::Open(m_data);
        engine::Preferences::SetInt("EULA", 1);
        // The player has been told the floors' stories: the benches measure the world, not a conversation
        // waiting for its tap.
        engine::Preferences::SetInt(Quindle::UIConversationStoryChoice::FirstEnterKey, 1);
        engine::Preferences::SetInt(Quindle::UIConversationStoryChoice::LevelPassKey, 1);
        if (seed) seed();
        engine::Preferences::Save();
        engine = std::make_unique<engine::Engine>();
        Quindle::GameHost host;
        host.renderer = &renderer;
        host.audio = &m_audio;
        host.dataFolder = m_data.string();
        host.version = "bench";
        Quindle::GameScenes::Register(host);
        engine->Scenes().LoadScene(Quindle::GameScenes::EntrySceneName);
        for (int i = 0; i < 3000 && !(Playing() && (!ready || ready())); ++i)
            engine->Step(FrameSeconds);
    }
    ~HeadlessWorld()
    {
        engine->Quit();
        engine.reset();
        engine::Preferences::Close();
        std::error_code ec;
        std::filesystem::remove_all(m_data, ec);
    }
    // Fills a data folder with a returning player on a built floor of `level`
    // (tests/smoke/returning-player.py): every pad paid with what it builds, the store's people and the
    // lines' porters and overseers hired.
    static std::function<void(const std::filesystem::path&)> BuiltFloor(int level)
    {
        return [level](const std::filesystem::path& folder)
        {
            const std::string command = std::string("python3 '") + QUINDLE_SOURCE_DIR +
                                        "/tests/smoke/returning-player.py' '" + folder.string() + "' " +
                                        std::to_string(level) + " --built";
            if (std::system(command.c_str()) != 0)
                engine::Log::Error("Could not seed a built floor: " + command);
        };
    }
    static bool Playing()
    {
        Quindle::GameManager* gm = Quindle::GameManager::Instance();
        return gm && gm->boss() && gm->gameState() == Quindle::GameState::Playing;
    }
    void Step(int frames)
    {
        for (int i = 0; i < frames; ++i)
            engine->Step(FrameSeconds);
    }

    std::unique_ptr<engine::Engine> engine;

private:
    std::filesystem::path m_data;
    engine::audio::NullAudioBackend m_audio;
};

} // namespace bench
