// The quindle executable: flags, then the game in a window or headless.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/GameHost.h"
#include "game/core/GameScenes.h"
#include "game/resources/AssetRoot.h"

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

    // The built assets lie beside the build unless QUINDLE_ASSET_ROOT points elsewhere.
    if (const char* env = std::getenv("QUINDLE_ASSET_ROOT"); !env || !*env) Quindle::AssetRoot::Set(QUINDLE_ASSET_ROOT);

    engine::Application app(options);
    std::string error;
    if (!app.Open(error))
    {
        std::fprintf(stderr, "quindle: %s\n", error.c_str());
        return 2;
    }
    if (options.seed) engine::Random::InitState(static_cast<std::int32_t>(*options.seed));

    Quindle::GameHost host;
    host.renderer = &app.Renderer();
    host.audio = &app.Audio();
    host.dataFolder = app.DataDir();
    host.version = QUINDLE_VERSION;
    if (options.level > 0)
    {
        // Opening a level straight away needs the level scene to run without the idle world first.
        engine::Log::Warning("--level " + std::to_string(options.level) +
                             " is not supported yet: the game starts in the idle world.");
        host.normalLevel = options.level;
    }
    Quindle::GameScenes::Register(host);
    app.GetEngine().Scenes().LoadScene(Quindle::GameScenes::EntrySceneName);
    return app.Run();
}
