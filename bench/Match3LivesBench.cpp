// The lives manager's share of a frame: counting the life and board-booster countdowns, and the periodic
// store of the countdown.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/match3/lives/LiveCDManager.h"
#include "game/match3/model/BoosterInventory.h"
#include "game/match3/model/LiveKeeper.h"

using namespace Pombrel::Game::Common;

namespace
{
struct ThreeLives : LiveKeeper
{
    int LiveCount() const override { return 3; }
    bool ReadyToMinusLive() const override { return false; }
    void AddLive(int) override {}
    void SetReadyToMinusLive(bool) override {}
};

// A refill wait of a long time, and four board boosters running.
LiveCDManager& Running(ThreeLives& keeper)
{
    LiveCDManager::UseLiveKeeper(&keeper);
    LiveCDManager& lives = *LiveCDManager::Instance();
    lives.StartLifeNotConsumeCountDown(1e9f);
    lives.BoardColorBombLeftTime = lives.BoardHorizontalBombLeftTime = 1e9f;
    lives.BoardRoundBombLeftTime = lives.Step5LeftTime = 1e9f;
    return lives;
}
} // namespace

// A 60 fps frame with nothing but the lives manager in it (the periodic store once every 600 frames).
static void BM_LivesFrame(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    engine::Engine engine;
    ThreeLives keeper;
    Running(keeper);
    for (auto _ : state)
        engine.Step(1.0 / 60);
    LiveCDManager::UseLiveKeeper(nullptr);
}
BENCHMARK(BM_LivesFrame)->Unit(benchmark::kMicrosecond);

// A frame that also stores the countdown and the time it was taken at (10 s frames: every frame stores).
static void BM_LivesFrameWithStore(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    engine::Engine engine;
    ThreeLives keeper;
    Running(keeper);
    for (auto _ : state)
        engine.Step(10.0);
    LiveCDManager::UseLiveKeeper(nullptr);
}
BENCHMARK(BM_LivesFrameWithStore)->Unit(benchmark::kMicrosecond);

// Taking the countdowns back from the store on resume.
static void BM_LivesResume(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    engine::Engine engine;
    ThreeLives keeper;
    LiveCDManager& lives = Running(keeper);
    for (auto _ : state)
        lives.CheckCountDownData();
    LiveCDManager::UseLiveKeeper(nullptr);
}
BENCHMARK(BM_LivesResume)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
