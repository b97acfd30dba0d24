// The quindle executable: flags, then the game in a window or headless.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AutoplayBot.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "framework/localization/LocalizationManager.h"
#include "game/core/Constant.h"
#include "game/localization/LanguageFonts.h"
#include "game/localization/TextTables.h"
#include "game/match3/levels/LevelConfigManager.h"
#include "game/match3/scene/CandyLevelScene.h"
#include "game/resources/AssetRoot.h"
#include "game/startup/GameHost.h"
#include "game/startup/GameScenes.h"
#include "game/startup/ProcedureLaunch.h"
#include "game/ui/UIServices.h"

namespace
{
// The language the game would play in: the stored choice, else the device's, else English.
framework::Language PlayerLanguage()
{
    framework::Language language = framework::SystemLanguage();
    if (auto stored = framework::ParseLanguage(
            engine::Preferences::GetString(Quindle::Constant::Setting::Language, "")))
        language = *stored;
    return Quindle::ProcedureLaunch::IsSupported(language) ? language : framework::Language::English;
}

// A level straight away, with no world before it (for playing and testing levels).
int RunLevel(engine::Application& app, const engine::RunOptions& options)
{
    // The level screen reads its words from the text table of the player's language, as in the game.
    framework::LocalizationManager texts;
    std::string error;
    if (!Quindle::TextTables::Load(texts, PlayerLanguage(), error)) engine::Log::Error(error);
    Quindle::LanguageFonts::RegisterAll();
    Quindle::UIServices::Managers managers;
    managers.localization = &texts;
    Quindle::UIServices::Set(std::move(managers));
    Pombrel::Game::Scenes::CandyLevelScene::Options level;
    level.level = options.level;
    level.renderer = &app.Renderer();
    level.audio = &app.Audio();
    if (options.seed) level.seed = static_cast<std::uint32_t>(*options.seed);
    Pombrel::Game::Scenes::CandyLevelScene::OpenLevel(app.GetEngine(), level);
    if (options.autoplay)
    {
        auto& bot = engine::GameObject::Create("AutoplayBot")->AddComponent<Quindle::Tools::AutoplayBot>();
        // A moment on the result before the run ends, so that a last screenshot shows it.
        bot.quitAfterEndSeconds = 1.5f;
        // Without --frames nothing else would end a level that stopped taking moves.
        bot.giveUpAfterSeconds = 60;
    }
    const int status = app.Run();
    Quindle::UIServices::Clear();
    return status;
}
} // namespace

int main(int argc, char** argv)
{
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
    if (options.autoplay && options.level <= 0)
    {
        std::fputs("quindle: --autoplay plays a level; give it one with --level N\n", stderr);
        return 2;
    }

    // The built assets lie beside the build unless QUINDLE_ASSET_ROOT points elsewhere.
    if (const char* env = std::getenv("QUINDLE_ASSET_ROOT"); !env || !*env)
        Quindle::AssetRoot::Set(QUINDLE_ASSET_ROOT);

    // A level that cannot be read would run as an empty board for ever; say so and stop instead.
    if (options.level > 0)
    {
        Pombrel::Game::Common::LevelReadError levelError;
        if (!Pombrel::Game::Common::LevelConfigManager::LoadLevel(options.level, &levelError))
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
    if (options.seed) engine::Random::InitState(static_cast<std::int32_t>(*options.seed));
    if (options.level > 0) return RunLevel(app, options);

    Quindle::GameHost host;
    host.renderer = &app.Renderer();
    host.audio = &app.Audio();
    host.dataFolder = app.DataDir();
    host.servicesScript = options.servicesScript;
    host.version = QUINDLE_VERSION;
    Quindle::GameScenes::Register(host);
    app.GetEngine().Scenes().LoadScene(Quindle::GameScenes::EntrySceneName);
    return app.Run();
}
