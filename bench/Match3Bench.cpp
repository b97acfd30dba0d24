// Playing normal level 1 to its end with the autoplay bot, headless, at a fixed 1/60 s step: the whole turn
// loop (input, matching, explosions, falls and their tweens, hints, the end) for one level.
#include <benchmark/benchmark.h>

#include <string>

#include "AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/match3/hud/CandyLevelScene.h"
#include "game/match3/model/FileUtils.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/scene/CandyGameScene.h"

namespace
{

using Pombrel::Game::Scenes::CandyGameScene;
using Pombrel::Game::Scenes::CandyLevelScene;

// One level from its first frame to its end; the board is dealt from `seed`.
void PlayLevel1(benchmark::State& state)
{
    Pombrel::Core::FileUtils::SetResourcesRoot(std::string(QUINDLE_ASSET_ROOT) + "/GameMain/Resources");
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    const auto seed = static_cast<std::uint32_t>(state.range(0));
    int frames = 0, moves = 0, won = 0;
    for (auto _ : state)
    {
        Pombrel::Core::Match3Settings::UseMemoryStore();
        engine::Input::Reset();
        engine::Engine engine;
        engine::Screen::SetSize(540, 960);
        CandyLevelScene::Options options;
        options.level = 1;
        options.seed = seed;
        CandyLevelScene::OpenLevel(engine, options);
        engine::GameObject::Create("AutoplayBot")->AddComponent<Quindle::Tools::AutoplayBot>();
        frames = 0;
        // Ten minutes of play at most; a level of ten moves ends long before.
        while (frames < 36000)
        {
            engine.Step(1.0 / 60.0);
            ++frames;
            const CandyGameScene* scene = CandyGameScene::Instance();
            if (scene && scene->levelResult != CandyGameScene::LevelResult::None) break;
        }
        const CandyGameScene* scene = CandyGameScene::Instance();
        moves = scene ? scene->counters.movesUsed : 0;
        won = scene && scene->levelResult == CandyGameScene::LevelResult::Won ? 1 : 0;
    }
    state.counters["frames"] = frames;
    state.counters["moves"] = moves;
    state.counters["won"] = won;
}
BENCHMARK(PlayLevel1)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
