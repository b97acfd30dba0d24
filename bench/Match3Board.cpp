// Timings of the match-3 board: set-up of a level, one detection pass, and reading a level file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/match3/levels/CandyLevelReader.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/CandyGameSceneTemplate.h"

using namespace Pombrel::Game::Common;
using Pombrel::Game::Scenes::CandyGameScene;

namespace
{

std::string LevelText(int n)
{
    std::ifstream in(std::filesystem::path(QUINDLE_SOURCE_DIR) / "content" / "levels" / "Normal" /
                     (std::to_string(n) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Board
{
    Board()
    {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        Pombrel::Game::Scenes::CandyGameSceneTemplate::Register();
        scene = engine::Instantiate(Pombrel::Game::Scenes::CandyGameSceneTemplate::Path)
                    ->GetComponent<CandyGameScene>();
        scene->SetLevel(CandyLevelReader::ReadText(LevelText(30), nullptr));
        scene->BuildBoard();
        engine.Step(1.0 / 60); // pools fill
    }
    engine::Engine engine;
    CandyGameScene* scene = nullptr;
};

void BM_BoardSetUp(benchmark::State& state)
{
    Board board;
    unsigned seed = 1;
    for (auto _ : state)
    {
        board.scene->random.Seed(seed++);
        benchmark::DoNotOptimize(board.scene->BuildBoard());
    }
}
BENCHMARK(BM_BoardSetUp)->Unit(benchmark::kMicrosecond);

// A settled board: every detector over one snapshot and the merge.
void BM_DetectAllMatches(benchmark::State& state)
{
    Board board;
    for (auto _ : state)
        benchmark::DoNotOptimize(board.scene->matches.DetectAllMatches());
}
BENCHMARK(BM_DetectAllMatches)->Unit(benchmark::kMicrosecond);

void BM_ReadLevel(benchmark::State& state)
{
    const std::string text = LevelText(30);
    for (auto _ : state)
        benchmark::DoNotOptimize(CandyLevelReader::ReadText(text, nullptr));
}
BENCHMARK(BM_ReadLevel)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
