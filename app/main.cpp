// The quindle executable: flags, then the game in a window or headless.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "AutoplayBot.h"
#include "AutoplayRoad.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramFolders.h"
#include "engine/core/Random.h"
#include "engine/render/sdl/SdlMemory.h"
#include "game/core/AssetRoot.h"
#include "game/match3/levels/LevelConfigManager.h"
#include "game/services/LocalServices.h"
#include "game/startup/GameHost.h"
#include "game/startup/GameScenes.h"

// A game that quits tears down every object it made: each destructor still runs (the saves, the syncs, the
// logs' last lines), but the memory they give back would go back to the C library piece by piece, touching
// every block once more, only for the process to hand it all to the system a moment later. Once every
// component has heard of the quit, the game's deletes keep what they are given. The sanitizers' builds pair
// each new with their own delete and look for leaks: they free as always.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QUINDLE_KEEPS_MEMORY_AT_QUIT 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define QUINDLE_KEEPS_MEMORY_AT_QUIT 0
#endif
#endif
#ifndef QUINDLE_KEEPS_MEMORY_AT_QUIT
#define QUINDLE_KEEPS_MEMORY_AT_QUIT 1
#endif

#if QUINDLE_KEEPS_MEMORY_AT_QUIT
namespace
{
std::atomic<bool> g_quitting{false};

void Release(void* block) noexcept
{
    if (!g_quitting.load(std::memory_order_relaxed)) std::free(block);
}
} // namespace

void operator delete(void* block) noexcept
{
    Release(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    Release(block);
}
void operator delete[](void* block) noexcept
{
    Release(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    Release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept
{
    Release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    Release(block);
}
#endif

namespace
{
// The bot that plays the level the run opens; it outlives the scenes before the level. Without --level it
// also takes the road from the world's level button to the level and back.
void StartAutoplay(const engine::RunOptions& options)
{
    engine::GameObject* go = engine::GameObject::Create("AutoplayBot");
    engine::DontDestroyOnLoad(go);
    auto& bot = go->AddComponent<Quindle::Tools::AutoplayBot>();
    bot.playToLose = options.autoplayTo == "lose";
    // Without --frames nothing else would end a level that stopped taking moves.
    bot.giveUpAfterSeconds = 60;
    auto& road = go->AddComponent<Quindle::Tools::AutoplayRoad>();
    if (options.level > 0)
    {
        // A first start's licence is the player's to accept before the level opens.
        road.launchOnly = true;
        // A moment on the result before the run ends, so that a last screenshot shows it; a run given its
        // frames goes on to them (taps on the level's dialogs, screenshots of what follows).
        if (options.frames < 0) bot.quitAfterEndSeconds = 1.5f;
        return;
    }
    // A moment in the world before the run ends, with the next level on the button.
    road.quitAfterHomeSeconds = 1.5f;
    // The start-up, a first start's licence and the world's arrival come first.
    road.giveUpAfterSeconds = 60;
}

// The folder --level-set names; empty for the normal levels, read by the game's numbering.
std::string LevelFolder(const engine::RunOptions& options)
{
    using Pombrel::Game::Common::LevelConfigManager;
    if (options.levelSet == "hard") return LevelConfigManager::HardFolder;
    if (options.levelSet == "bonus") return LevelConfigManager::BonusFolder;
    return {};
}
} // namespace

int main(int argc, char** argv)
{
    // Before SDL allocates anything: its frame buffers and pictures on huge pages.
    engine::render::UseSdlLargeBlockMemory();
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = engine::ParseCommandLine(args);
    if (!parsed.error.empty())
    {
        std::fprintf(stderr, "quindle: %s\n", parsed.error.c_str());
        return 2;
    }
    const engine::RunOptions& options = parsed.options;
    if (options.help)
    {
        std::fputs(engine::UsageText("quindle").c_str(), stdout);
        return 0;
    }
    if (options.version)
    {
        std::printf("quindle %s\n", QUINDLE_VERSION);
        return 0;
    }
    if (options.levelSet != "normal" && options.level <= 0)
    {
        std::fputs("quindle: --level-set chooses the set of --level N; give it one\n", stderr);
        return 2;
    }

    // A services script with a mistake would run the stand-ins otherwise than asked: refused like a bad flag.
    if (!options.servicesScript.empty())
        if (const std::string problems = Quindle::LocalServices::CheckScript(options.servicesScript);
            !problems.empty())
        {
            std::fprintf(stderr, "quindle: --services %s\n", problems.c_str());
            return 2;
        }

    // The assets and the modules lie beside the program: under share/ and lib/ of an installed copy, or in
    // the build tree it was built in, wherever either was moved to. QUINDLE_ASSET_ROOT points elsewhere.
    const std::filesystem::path programDir = engine::ProgramFolders::ProgramDir();
    if (const char* env = std::getenv("QUINDLE_ASSET_ROOT"); !env || !*env)
    {
        const std::filesystem::path assets = engine::ProgramFolders::FindBeside(
            programDir, {QUINDLE_INSTALLED_ASSETS, "../assets", QUINDLE_ASSET_ROOT},
            "GameMain/Resources/Configs");
        if (assets.empty())
        {
            std::fprintf(
                stderr,
                "quindle: the game's files were not found beside the program (%s/%s or %s/../assets); "
                "set QUINDLE_ASSET_ROOT to their folder\n",
                programDir.c_str(), QUINDLE_INSTALLED_ASSETS, programDir.c_str());
            return 2;
        }
        Quindle::AssetRoot::Set(assets);
    }
    engine::ProgramFolders::SetModuleDir(engine::ProgramFolders::FindBeside(
        programDir, {QUINDLE_INSTALLED_MODULES, "../modules"}, "libquindle_webkit.so"));

    // A level that cannot be read would run as an empty board for ever; say so and stop instead.
    if (options.level > 0)
    {
        Pombrel::Game::Common::LevelReadError levelError;
        using Pombrel::Game::Common::LevelConfigManager;
        const std::string folder = LevelFolder(options);
        if (!(folder.empty() ? LevelConfigManager::LoadLevel(options.level, &levelError)
                             : LevelConfigManager::LoadLevelFile(folder, options.level, &levelError)))
        {
            std::fprintf(stderr, "quindle: --level %d cannot be opened: %s\n", options.level,
                         levelError.ToString().c_str());
            return 2;
        }
    }

    engine::Application app(options);
    std::string error;
    if (!app.Open(error))
    {
        std::fprintf(stderr, "quindle: %s\n", error.c_str());
        return 2;
    }
    engine::Log::Info("The game's files are read from " + Quindle::AssetRoot::Get().string());
    if (options.seed) engine::Random::InitState(static_cast<std::int32_t>(*options.seed));
    Quindle::GameHost host;
    host.renderer = &app.Renderer();
    host.audio = &app.Audio();
    host.dataFolder = app.DataDir();
    host.servicesScript = options.servicesScript;
    host.eventLogFile = options.eventLogFile;
    host.debugPanel = options.debugPanel;
    host.version = QUINDLE_VERSION;
    host.normalLevel = options.level;
    host.levelFolder = LevelFolder(options);
    if (options.seed) host.seed = static_cast<std::uint32_t>(*options.seed);
    Quindle::GameScenes::Register(host);
    app.GetEngine().Scenes().LoadScene(Quindle::GameScenes::EntrySceneName);
    if (options.autoplay)
        StartAutoplay(options);
    else if (options.headless)
    {
        engine::GameObject* notice = engine::GameObject::Create("LaunchWaitNotice");
        engine::DontDestroyOnLoad(notice);
        notice->AddComponent<Quindle::Tools::LaunchWaitNotice>();
    }
#if QUINDLE_KEEPS_MEMORY_AT_QUIT
    app.GetEngine().beforeTeardown = []
    {
        g_quitting.store(true, std::memory_order_relaxed);
        engine::render::KeepSdlMemoryUntilExit();
    };
#endif
    return app.Run();
}
