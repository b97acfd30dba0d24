// Timings of the match-3 board: set-up of a level, one detection pass, reading a level file, a player's
// turn resolved as fast as the board logic allows (the swap, the matches, explosions, the fall, the refill
// and every cascade, each animation completed as soon as it starts), and the swap finder; the same turn and
// swap finder on the board model; and the share of the bot's turns the model could play. The goals: 100,000
// resolves a second ("goal" is the rate over it, 1 or more meets it) and a swap finder under 2 µs ("goal" is
// the time over it, 1 or less meets it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/TweenManager.h"
#include "game/match3/model/BoardModel.h"
#include "game/match3/model/CandyLevelReader.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/CandyGameSceneTemplate.h"
#include "game/match3/scene/SceneBoardModel.h"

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
        scene->counters.moves.Set(1000);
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

constexpr double ResolvesGoal = 100000;
constexpr double SwapFinderGoalSeconds = 2e-6;

// The time of a call over the swap finder's goal.
benchmark::Counter SwapFinderGoal(benchmark::State& state)
{
    return benchmark::Counter(static_cast<double>(state.iterations()) * SwapFinderGoalSeconds,
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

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
    state.counters["goal"] =
        benchmark::Counter(static_cast<double>(resolves) / ResolvesGoal, benchmark::Counter::kIsRate);
    state.counters["frames/resolve"] =
        resolves ? static_cast<double>(frames) / static_cast<double>(resolves) : 0;
}
BENCHMARK(BM_BoardResolve)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The hint finder's swaps on a quiet board: the board taken onto the model's swap finder ("on model" 1), or
// found on the scene's pieces where the model does not hold the board.
void BM_DetectPossibleSwaps(benchmark::State& state)
{
    PlayingBoard board;
    std::size_t found = 0;
    for (auto _ : state)
    {
        const auto& swaps = board.scene->DetectPossibleSwaps();
        found = swaps.size();
        benchmark::DoNotOptimize(swaps);
    }
    state.counters["swaps"] = static_cast<double>(found);
    state.counters["on model"] = board.scene->hints.FoundOnModel() ? 1 : 0;
    state.counters["goal"] = SwapFinderGoal(state);
}
BENCHMARK(BM_DetectPossibleSwaps)->Unit(benchmark::kMicrosecond);

// The same swaps found on the scene's pieces, as every board was before the model's finder.
void BM_DetectPossibleSwapsOnScene(benchmark::State& state)
{
    PlayingBoard board;
    std::size_t found = 0;
    for (auto _ : state)
    {
        auto swaps = board.scene->hints.DetectPossibleSwapsOnScene();
        found = swaps.size();
        benchmark::DoNotOptimize(swaps);
    }
    state.counters["swaps"] = static_cast<double>(found);
    state.counters["goal"] = SwapFinderGoal(state);
}
BENCHMARK(BM_DetectPossibleSwapsOnScene)->Unit(benchmark::kMicrosecond);

// The bot's choice on the model: the best-ranked swap, lowest on the board, then leftmost; a swap with a
// special is left out (the model leaves those turns to the scene).
const Pombrel::Game::Model::ModelSwap*
ChooseOnModel(const Pombrel::Game::Model::BoardModel& model,
              const std::vector<Pombrel::Game::Model::ModelSwap>& swaps)
{
    using Pombrel::Game::Model::PieceKind;
    const Pombrel::Game::Model::ModelSwap* best = nullptr;
    const auto key = [&](const Pombrel::Game::Model::ModelSwap& s)
    {
        const int w = model.width;
        return std::tuple(static_cast<int>(s.priority), std::max(s.from / w, s.to / w),
                          -std::min(s.from % w, s.to % w));
    };
    for (const auto& s : swaps)
        if (model.PieceAt(s.from).kind == PieceKind::Candy && model.PieceAt(s.to).kind == PieceKind::Candy &&
            (!best || key(s) > key(*best)))
            best = &s;
    return best;
}

// The board model of the settled board, or the bench skipped with what the model does not play.
bool TakeModel(benchmark::State& state, const PlayingBoard& board, Pombrel::Game::Model::BoardModel& model)
{
    const char* why = Pombrel::Game::Scenes::SceneBoardModel::Take(*board.scene, model);
    if (why) state.SkipWithError(why);
    return !why;
}

// The same turns on the board model taken from the settled board: the bot's swap found on the model and
// played out (choosing it is not counted, as above). A board the model cannot go on with (no plain swap left,
// or a turn it leaves to the scene) starts again from the settled board with other random numbers.
void BM_ModelBoardResolve(benchmark::State& state)
{
    PlayingBoard board;
    Pombrel::Game::Model::BoardModel start;
    if (!TakeModel(state, board, start)) return;
    Pombrel::Game::Model::BoardModel model = start;
    std::int64_t resolves = 0, restarts = 0, cascades = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        const auto swaps = model.PossibleSwaps();
        const auto* swap = ChooseOnModel(model, swaps);
        state.ResumeTiming();
        const auto turn = swap ? model.Swap(swap->from, swap->to) : Pombrel::Game::Model::TurnResult{};
        if (!turn.Played())
        {
            model = start;
            model.random.Seed(static_cast<std::uint32_t>(++restarts));
            continue;
        }
        cascades += turn.cascades;
        ++resolves;
    }
    state.counters["resolves"] =
        benchmark::Counter(static_cast<double>(resolves), benchmark::Counter::kIsRate);
    state.counters["goal"] =
        benchmark::Counter(static_cast<double>(resolves) / ResolvesGoal, benchmark::Counter::kIsRate);
    state.counters["cascades/resolve"] =
        resolves ? static_cast<double>(cascades) / static_cast<double>(resolves) : 0;
    state.counters["restarts"] = static_cast<double>(restarts);
}
BENCHMARK(BM_ModelBoardResolve)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The swap finder on the model of the same quiet board.
void BM_ModelPossibleSwaps(benchmark::State& state)
{
    PlayingBoard board;
    Pombrel::Game::Model::BoardModel model;
    if (!TakeModel(state, board, model)) return;
    std::size_t found = 0;
    for (auto _ : state)
    {
        auto swaps = model.PossibleSwaps();
        found = swaps.size();
        benchmark::DoNotOptimize(swaps);
    }
    state.counters["swaps"] = static_cast<double>(found);
    state.counters["goal"] = SwapFinderGoal(state);
}
BENCHMARK(BM_ModelPossibleSwaps)->Unit(benchmark::kMicrosecond);

// The share of the bot's turns the board model plays as the scene does, over the shipped levels (every
// tenth of the normal set, and each of the first thirty): each level played by the bot as the level
// generator's calibration plays it (every animation completed as it starts) until its goals are met or
// its moves run out. Before each turn the model is taken from the board; where it holds the board it plays
// the bot's move too, and its board, random numbers and candies collected are compared with the scene's once
// the scene's turn is over. Counted: the turns, those whose board the model holds, those it played, and of
// those the ones that ended as the scene's; the reasons it left the others to the scene are printed. Not a
// timing: the measure of how much of a real game the model could take over.
struct ModelShare
{
    int turns = 0, held = 0, played = 0, same = 0;
    int turnsPast30 = 0, heldPast30 = 0, playedPast30 = 0, samePast30 = 0;
    std::map<std::string, int> reasons;
};

bool SameBoards(const Pombrel::Game::Model::BoardModel& a, const Pombrel::Game::Model::BoardModel& b)
{
    if (a.pieces.size() != b.pieces.size()) return false;
    for (std::size_t i = 0; i < a.pieces.size(); ++i)
        if (a.pieces[i].kind != b.pieces[i].kind || a.pieces[i].color != b.pieces[i].color ||
            a.cells[i].ice != b.cells[i].ice)
            return false;
    return a.collected == b.collected && a.random == b.random;
}

void PlayLevelForShare(PlayingBoard& board, int number, ModelShare& share)
{
    CandyGameScene& scene = *board.scene;
    auto level = CandyLevelReader::ReadText(LevelText(number), nullptr);
    if (!level) return;
    const int limit = level->limit > 0 ? level->limit : 30;
    board.engine.Tweens().KillAll();
    scene.StopAllRoutines();
    scene.random.Seed(static_cast<unsigned>(number));
    scene.currentSelectLevel = level->id;
    scene.levelToLoad = 0;
    scene.SetLevel(std::move(level));
    scene.ResetLevelData();
    scene.Test_NoEndGame = true;
    const bool past30 = number > 30;
    for (int move = 0; move < limit; ++move)
    {
        if (board.Settle() >= 10000 || AllGoalsComplete(scene.board.level->goals, scene.counters.gameState))
            return;
        scene.counters.moves.Set(1000);
        const AutoplayBot::Move next = AutoplayBot::NextMove(scene);
        if (!next.swap && !next.tap) return;
        ++share.turns;
        share.turnsPast30 += past30;
        Pombrel::Game::Model::BoardModel model;
        const char* why = Pombrel::Game::Scenes::SceneBoardModel::Take(scene, model);
        Pombrel::Game::Model::TurnResult turn;
        if (!why)
        {
            ++share.held;
            share.heldPast30 += past30;
            const int w = model.width;
            turn = next.swap ? model.Swap(next.swap->tileA->x + w * next.swap->tileA->y,
                                          next.swap->tileB->x + w * next.swap->tileB->y)
                             : model.Tap(next.tap->x + w * next.tap->y);
            if (!turn.Played()) why = turn.unplayed ? turn.unplayed : "a move it refused";
        }
        if (next.swap)
        {
            scene.input.selectedTile = next.swap->tileA;
            scene.input.HandleInputSwap(next.swap->tileB.Get(), true);
        }
        else
        {
            scene.input.selectedTile = const_cast<Pombrel::Game::Common::Tile*>(next.tap);
            scene.input.HandleInputClick();
        }
        scene.input.selectedTile.Reset();
        if (why)
        {
            ++share.reasons[why];
            continue;
        }
        ++share.played;
        share.playedPast30 += past30;
        board.Settle();
        Pombrel::Game::Model::BoardModel after;
        if (!Pombrel::Game::Scenes::SceneBoardModel::Take(scene, after) && SameBoards(model, after))
        {
            ++share.same;
            share.samePast30 += past30;
        }
        else
            ++share.reasons["played, but not as the scene played it"];
    }
}

void BM_ModelShareOfBotTurns(benchmark::State& state)
{
    PlayingBoard board;
    ModelShare share;
    for (auto _ : state)
        for (int number = 1; number <= 1100; number += number < 30 ? 1 : 10)
            PlayLevelForShare(board, number, share);
    state.counters["turns"] = share.turns;
    state.counters["held"] = share.held;
    state.counters["played"] = share.played;
    state.counters["same"] = share.same;
    state.counters["turns>30"] = share.turnsPast30;
    state.counters["same>30"] = share.samePast30;
    std::printf("the model held the board for %d of %d bot turns, played %d, %d as the scene did; past level "
                "30: held %d of %d, played %d, %d as the scene did\n",
                share.held, share.turns, share.played, share.same, share.heldPast30, share.turnsPast30,
                share.playedPast30, share.samePast30);
    std::vector<std::pair<int, std::string>> sorted;
    for (const auto& [why, count] : share.reasons)
        sorted.emplace_back(count, why);
    std::sort(sorted.rbegin(), sorted.rend());
    for (const auto& [count, why] : sorted)
        std::printf("  left to the scene, %s: %d\n", why.c_str(), count);
}
BENCHMARK(BM_ModelShareOfBotTurns)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
