// Timings of blocker-heavy levels: a board's set-up with every blocker placed (the levels with the most
// blocker pieces, and one of multi-cell blockers), and a whole level played by the bot with every animation
// completed at once, from the deal to its end.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "LevelSimulator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/match3/model/CandyLevelReader.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/CandyGameSceneTemplate.h"

using namespace Pombrel::Game::Common;
using Pombrel::Game::Scenes::CandyGameScene;

namespace
{

std::unique_ptr<CandyLevel> ReadLevel(int n)
{
    std::ifstream in(std::filesystem::path(QUINDLE_ASSET_ROOT) / "GameMain" / "Resources" / "CandyLevels" /
                     "Normal" / (std::to_string(n) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return CandyLevelReader::ReadText(text.str(), nullptr);
}

// Levels 874 and 920 place the most blocker pieces (lawn, jewel boxes and cotton; snowballs, ice and snow);
// 1098 holds safe boxes, ice pillars and perfume closets over several cells each.
void BM_BlockerLevelSetUp(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Engine engine;
    Pombrel::Game::Scenes::CandyGameSceneTemplate::Register();
    auto* scene = engine::Instantiate(Pombrel::Game::Scenes::CandyGameSceneTemplate::Path)
                      ->GetComponent<CandyGameScene>();
    auto level = ReadLevel(static_cast<int>(state.range(0)));
    if (!level)
    {
        state.SkipWithError("no level file");
        return;
    }
    scene->SetLevel(std::move(level));
    scene->BuildBoard();
    engine.Step(1.0 / 60); // pools fill
    unsigned seed = 1;
    for (auto _ : state)
    {
        scene->random.Seed(seed++);
        benchmark::DoNotOptimize(scene->BuildBoard());
    }
}
BENCHMARK(BM_BlockerLevelSetUp)->Arg(874)->Arg(920)->Arg(1098)->Unit(benchmark::kMicrosecond);

// One game a round: the board dealt, the bot's moves until the goals are met or the moves run out.
void BM_AutoplayBlockerLevel(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Engine engine;
    const auto level = ReadLevel(static_cast<int>(state.range(0)));
    if (!level)
    {
        state.SkipWithError("no level file");
        return;
    }
    levelgen::SimOptions options;
    options.runs = 1;
    options.moveCap = level->limit;
    std::int64_t won = 0, games = 0;
    for (auto _ : state)
    {
        options.seed = static_cast<unsigned>(games) + 1;
        const levelgen::SimReport report = levelgen::Simulate(*level, options);
        if (!report.Ok())
        {
            state.SkipWithError(report.error.c_str());
            break;
        }
        won += report.movesToWin.front() > 0;
        ++games;
    }
    state.counters["won"] = games ? static_cast<double>(won) / static_cast<double>(games) : 0;
}
BENCHMARK(BM_AutoplayBlockerLevel)->Arg(874)->Arg(1061)->Arg(1098)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
