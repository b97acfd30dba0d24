// The quindle executable: flags, then the game in a window or headless.
#include <cstdio>
#include <string>
#include <vector>

#include "DemoScene.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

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

    engine::Application app(options);
    std::string error;
    if (!app.Open(error))
    {
        std::fprintf(stderr, "quindle: %s\n", error.c_str());
        return 2;
    }
    if (options.seed) engine::Random::InitState(static_cast<std::int32_t>(*options.seed));
    QuindleApp::RegisterDemoScene(app.Renderer());
    app.GetEngine().Scenes().LoadScene(QuindleApp::DemoSceneName);
    return app.Run();
}
