// A match-3 player-state test bench: its own preferences file, a clock the test moves, an engine driven frame
// by frame and a restart.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Calendar.h"
#include "game/core/Constant.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/match3/lives/LiveCDManager.h"
#include "game/match3/model/LiveKeeper.h"
#include "game/match3/model/Match3Settings.h"

namespace Match3State
{

// Holds lives that do change, so that the countdown's rules show; tells the manager of each change the
// way a life-changing keeper would.
struct CountingKeeper : Pombrel::Game::Common::LiveKeeper
{
    int lives = 5;
    bool ready = false;
    std::vector<int> added;

    int LiveCount() const override { return lives; }
    bool ReadyToMinusLive() const override { return ready; }
    void AddLive(int count) override
    {
        added.push_back(count);
        lives = std::clamp(lives + count, 0, 5);
        Quindle::EventManager::Instance().NotifyEvent(Quindle::Constant::Event::UserDataLiveChangeNotify);
    }
    void SetReadyToMinusLive(bool readyTo) override { ready = readyTo; }
};

class Fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
        dir = std::filesystem::path(QUINDLE_TEST_BINARY_DIR) / "match3-state" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir);
        ASSERT_TRUE(engine::Preferences::Open(dir));
        Pombrel::Core::Match3Settings::UseGameSettings();
        // 2026-03-02 10:00 local.
        clockMs = engine::Calendar::FromLocal(2026, 3, 2, 10);
        engine::Calendar::SetClock([this] { return clockMs; });
        Quindle::EventManager::DestroyInstance();
        engine = std::make_unique<engine::Engine>();
    }

    void TearDown() override
    {
        Pombrel::Game::Common::LiveCDManager::UseLiveKeeper(nullptr);
        engine.reset();
        Quindle::ProxyManager::DestroyInstance();
        Quindle::EventManager::DestroyInstance();
        engine::Calendar::ResetClock();
        engine::Preferences::Close();
        engine::Preferences::DeleteAll();
        std::filesystem::remove_all(dir);
        engine::Log::SetConsoleLevel(engine::LogLevel::Debug);
    }

    // Frames of `dt` real seconds for `seconds` in all; the clock moves with them.
    void Run(double seconds, double dt = 0.5)
    {
        for (double done = 0; done + 1e-9 < seconds; done += dt)
        {
            clockMs += static_cast<std::int64_t>(dt * 1000);
            engine->Step(dt);
        }
    }
    // Time passes without frames (the game closed, or paused on a phone).
    void Away(double seconds) { clockMs += static_cast<std::int64_t>(seconds * 1000); }
    std::int64_t NowTicks() const { return engine::Calendar::ToLocalTicks(clockMs); }

    // The game quits, time passes, and it starts again on the same preferences file.
    void Restart(double awaySeconds)
    {
        engine->Quit();
        engine.reset();
        Quindle::ProxyManager::DestroyInstance();
        Quindle::EventManager::DestroyInstance();
        engine::Preferences::Close();
        Away(awaySeconds);
        ASSERT_TRUE(engine::Preferences::Open(dir));
        engine = std::make_unique<engine::Engine>();
    }

    static void FlushSaves() { Quindle::DataSavingHelper::Instance()->FlushAll(); }

    std::filesystem::path dir;
    std::int64_t clockMs = 0;
    std::unique_ptr<engine::Engine> engine;
};

} // namespace Match3State
