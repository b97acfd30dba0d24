// A board full of specials cascading: two colour bombs clearing a 9 x 9 board of specials, and a wrapped
// candy swapped with a striped one in the middle of it. Each resolve runs frame by frame at 1/60 s (the
// combos' own waits are part of the play) from the swap until the board takes input again.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/match3/model/CandyGoal.h"
#include "game/match3/model/CandyLevel.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/CandyGameSceneTemplate.h"

using namespace Pombrel::Game::Common;
using Pombrel::Game::Scenes::CandyGameScene;
using Quindle::Tools::AutoplayBot;

namespace
{

// A 9 x 9 generator board of five colours; the letters place specials: 1 colour bomb, 3 horizontal and
// 4 vertical striped, 5 wrapped, 2 fly candy; '.' a random candy.
std::unique_ptr<CandyLevel> SpecialsLevel(const std::vector<std::string>& rows)
{
    auto level = std::make_unique<CandyLevel>();
    level->id = 9001;
    level->width = 9;
    level->height = 9;
    level->limit = 1000;
    level->availableColors = {CandyColor::Blue, CandyColor::Green, CandyColor::Orange, CandyColor::Purple,
                              CandyColor::Red};
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
        {
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            const CandyColor colour = static_cast<CandyColor>((x + y) % 5);
            std::unique_ptr<CandyLevelTile> cell;
            switch (c)
            {
            case '1':
                cell = std::make_unique<SpecialCandyTile>(nullptr, SpecialCandyType::ColorBomb);
                break;
            case '2':
                cell = std::make_unique<SpecialCandyTile>(nullptr, SpecialCandyType::Fly);
                break;
            case '3':
                cell = std::make_unique<SpecialCandyTile>(
                    nullptr, static_cast<SpecialCandyType>(static_cast<int>(colour)));
                break;
            case '4':
                cell = std::make_unique<SpecialCandyTile>(
                    nullptr, static_cast<SpecialCandyType>(6 + static_cast<int>(colour)));
                break;
            case '5':
                cell = std::make_unique<SpecialCandyTile>(
                    nullptr, static_cast<SpecialCandyType>(12 + static_cast<int>(colour)));
                break;
            default:
                cell = std::make_unique<CandyTile>(nullptr, CandyType::Random);
                break;
            }
            cell->isGenerator = y == 0;
            level->tiles.push_back(std::move(cell));
        }
    auto goal = std::make_unique<CollectCandyGoal>();
    goal->candyType = CandyColor::Red;
    goal->amount = 100000;
    level->goals.push_back(std::move(goal));
    return level;
}

// Two colour bombs in the middle; every third cell a special.
const std::vector<std::string> TwoBombs{"3..4..5..", ".5..3..4.", "..4..5..3", "3..5..4..", ".5..11.3.",
                                        "..3..4..5", "4..5..3..", ".3..4..5.", "..5..3..4"};
// A wrapped candy beside a striped one in the middle, specials round them.
const std::vector<std::string> WrappedStriped{"3..4..5..", ".5..3..4.", "..4..5..3", "3..5..4..", ".4..53.3.",
                                              "..3..4..5", "4..5..3..", ".3..4..5.", "..5..3..4"};

struct SpecialsBoard
{
    SpecialsBoard()
    {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        Pombrel::Core::Match3Settings::UseMemoryStore();
        engine::Input::Reset();
        engine::Screen::SetSize(540, 960);
        scene = Pombrel::Game::Scenes::CandyGameSceneTemplate::InstantiateWithCamera();
    }

    // Deals the board anew and plays the swap of (x1, y1) with (x2, y2) to rest; the frames it took.
    int Resolve(const std::vector<std::string>& rows, int x1, int y1, int x2, int y2)
    {
        scene->random.Seed(7);
        scene->SetLevel(SpecialsLevel(rows));
        scene->ResetLevelData();
        scene->Test_NoEndGame = true;
        engine.Step(1.0 / 60);
        scene->input.selectedTile = scene->GetTile(x1, y1);
        scene->input.HandleInputSwap(scene->GetTile(x2, y2), true);
        scene->input.selectedTile.Reset();
        int frames = 0;
        do
        {
            engine.Step(1.0 / 60);
            ++frames;
        } while (!AutoplayBot::BoardTakesInput(*scene) && frames < 6000);
        return frames;
    }

    engine::Engine engine;
    CandyGameScene* scene = nullptr;
};

void BM_SpecialsCascade(benchmark::State& state)
{
    SpecialsBoard board;
    const bool bombs = state.range(0) == 0;
    int frames = 0;
    for (auto _ : state)
        frames = bombs ? board.Resolve(TwoBombs, 4, 4, 5, 4) : board.Resolve(WrappedStriped, 4, 4, 5, 4);
    state.counters["frames"] = frames;
    state.SetLabel(bombs ? "two colour bombs" : "wrapped + striped");
}
BENCHMARK(BM_SpecialsCascade)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
