// Timings of the match-3 board: set-up of a level, one detection pass, reading a level file, a player's
// turn resolved as fast as the board logic allows (the swap, the matches, explosions, the fall, the refill
// and every cascade, each animation completed as soon as it starts), and the swap finder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/TweenManager.h"
#include "game/match3/levels/CandyLevelReader.h"
#include "game/match3/levels/Match3Settings.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/CandyGameSceneTemplate.h"

using namespace Pombrel::Game::Common;
using Pombrel::Game::Scenes::CandyGameScene;
using Quindle::Tools::AutoplayBot;

namespace
{

std::string LevelText(int n)
{
    std::ifstream in(std::filesystem::path(QUINDLE_ASSET_ROOT) / "GameMain" / "Resources" / "CandyLevels" /
                     "Normal" / (std::to_string(n) + ".json"));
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

constexpr double Frame = 1.0 / 60;

// Level 30 (9×9, ice, five colours) started and settled, with a limit that never runs out.
struct PlayingBoard
{
    explicit PlayingBoard(unsigned seed = 1)
    {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        Pombrel::Core::Match3Settings::UseMemoryStore();
        engine::Input::Reset();
        engine::Screen::SetSize(540, 960);
        Pombrel::Game::Scenes::CandyGameSceneTemplate::Register();
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        auto& camera = cam->AddComponent<engine::Camera>();
        camera.orthographicSize = CandyGameScene::MainCameraSize;
        scene = engine::Instantiate(Pombrel::Game::Scenes::CandyGameSceneTemplate::Path)
                    ->GetComponent<CandyGameScene>();
        scene->mainCamera = &camera;
        scene->random.Seed(seed);
        auto level = CandyLevelReader::ReadText(LevelText(30), nullptr);
        scene->currentSelectLevel = level->id;
        scene->SetLevel(std::move(level));
        scene->ResetLevelData();
        scene->Test_NoEndGame = true;
        Settle();
    }

    // Frames with every animation completed at once, until the board takes input again.
    int Settle()
    {
        int frames = 0;
        do
        {
            engine.Tweens().CompleteAll();
            engine.Step(Frame);
            ++frames;
        } while (!AutoplayBot::BoardTakesInput(*scene) && frames < 10000);
        return frames;
    }

    // The swap the bot would play, made as a drag from one piece onto the other.
    bool Swap()
    {
        scene->counters.currentLimit = 1000;
        std::vector<CandyGameScene::Swap> swaps = scene->DetectPossibleSwaps();
        // A stuck board is dealt anew after a moment of quiet.
        for (int i = 0; swaps.empty() && i < 1000; ++i)
        {
            engine.Step(Frame);
            if (AutoplayBot::BoardTakesInput(*scene)) swaps = scene->DetectPossibleSwaps();
        }
        const CandyGameScene::Swap* swap = AutoplayBot::Choose(swaps);
        if (!swap || !swap->tileA || !swap->tileB) return false;
        scene->input.selectedTile = swap->tileA;
        scene->input.HandleInputSwap(swap->tileB.Get(), true);
        scene->input.selectedTile.Reset();
        return true;
    }

    engine::Engine engine;
    CandyGameScene* scene = nullptr;
};

// One resolve: the swap and everything it sets off, until the board is quiet. Choosing the swap is
// not counted.
void BM_BoardResolve(benchmark::State& state)
{
    PlayingBoard board;
    std::int64_t frames = 0, resolves = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        const bool swapped = board.Swap();
        state.ResumeTiming();
        if (!swapped)
        {
            state.SkipWithError("no swap on the board");
            break;
        }
        frames += board.Settle();
        ++resolves;
    }
    state.counters["resolves"] =
        benchmark::Counter(static_cast<double>(resolves), benchmark::Counter::kIsRate);
    state.counters["frames/resolve"] =
        resolves ? static_cast<double>(frames) / static_cast<double>(resolves) : 0;
}
BENCHMARK(BM_BoardResolve)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The swap finder on a quiet board.
void BM_DetectPossibleSwaps(benchmark::State& state)
{
    PlayingBoard board;
    std::size_t found = 0;
    for (auto _ : state)
    {
        auto swaps = board.scene->DetectPossibleSwaps();
        found = swaps.size();
        benchmark::DoNotOptimize(swaps);
    }
    state.counters["swaps"] = static_cast<double>(found);
}
BENCHMARK(BM_DetectPossibleSwaps)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
