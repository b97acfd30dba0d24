// The autoplay bot: its choice among the possible swaps, and whole levels played through injected drags.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/guides/CandyGuideManager.h"
#include "game/match3/hud/CandyLevelScene.h"
#include "game/match3/levels/LevelConfigManager.h"
#include "game/match3/model/FileUtils.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/services/ads/CPAdManager.h"

namespace
{

using Pombrel::Game::Common::LevelConfigManager;
using Pombrel::Game::Common::SwapPriority;
using Pombrel::Game::Common::Tile;
using Pombrel::Game::Scenes::CandyGameScene;
using Pombrel::Game::Scenes::CandyLevelScene;
using Quindle::Tools::AutoplayBot;

class Tools_AutoplayBot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Pombrel::Core::FileUtils::SetResourcesRoot(std::string(QUINDLE_ASSET_ROOT) + "/GameMain/Resources");
        Pombrel::Core::Match3Settings::UseMemoryStore();
        engine::Input::Reset();
        engine::Screen::SetSize(540, 960);
        // As start-up joins the tutorials to the levels' play.
        Pombrel::Game::Common::CandyGuideManager::JoinLevels();
    }
    void TearDown() override { Pombrel::Core::FileUtils::SetResourcesRoot({}); }

    // Opens level `number` with its tutorial handed over as the level screens do, and the bot on it.
    CandyGameScene* OpenGuided(int number)
    {
        CandyLevelScene::Options options;
        options.level = number;
        options.seed = 7;
        CandyLevelScene::OpenLevel(engine, options);
        CandyGameScene* scene = CandyGameScene::Instance();
        if (!scene) return nullptr;
        scene->listeners.onLevelGuide = [scene](std::function<void(bool)> ended)
        {
            const auto* level = scene->board.level.get();
            Pombrel::Game::Common::CandyGuideManager::Instance()->Try2ShowGuide(
                level->levelType, scene->currentSelectLevel, level->guideID, std::move(ended));
        };
        bot = &engine::GameObject::Create("AutoplayBot")->AddComponent<AutoplayBot>();
        return scene;
    }

    // Plays level `number` with the bot until it ends or `maxFrames` have passed.
    CandyGameScene* Play(int number, std::uint32_t seed, int maxFrames, int& frames,
                         const std::string& folder = {})
    {
        CandyLevelScene::Options options;
        options.level = number;
        options.levelFolder = folder;
        options.seed = seed;
        CandyLevelScene::OpenLevel(engine, options);
        bot = &engine::GameObject::Create("AutoplayBot")->AddComponent<AutoplayBot>();
        for (frames = 0; frames < maxFrames; ++frames)
        {
            engine.Step(1.0 / 60.0);
            const CandyGameScene* s = CandyGameScene::Instance();
            if (s && s->levelResult != CandyGameScene::LevelResult::None) break;
        }
        return CandyGameScene::Instance();
    }

    engine::Engine engine;
    AutoplayBot* bot = nullptr;
};

TEST_F(Tools_AutoplayBot, ChoosesTheHighestRankThenTheLowestThenTheLeftmost)
{
    engine::GameObject* holder = engine::GameObject::Create("Pieces");
    const auto piece = [&](int x, int y)
    {
        Tile& t = engine::GameObject::Create("p", &holder->GetTransform())
                      ->AddComponent<Pombrel::Game::Common::Candy>();
        t.x = x;
        t.y = y;
        return &t;
    };
    using Swap = CandyGameScene::Swap;
    std::vector<Swap> swaps{{piece(0, 0), piece(1, 0), {}, SwapPriority::NormalSwap},
                            {piece(2, 5), piece(2, 6), {}, SwapPriority::NormalSwap},
                            {piece(4, 6), piece(5, 6), {}, SwapPriority::NormalSwap}};
    EXPECT_EQ(AutoplayBot::Choose(swaps), &swaps[1]) << "lowest first, then leftmost";
    swaps.push_back({piece(6, 0), piece(6, 1), {}, SwapPriority::WillMerge4});
    EXPECT_EQ(AutoplayBot::Choose(swaps), &swaps[3]) << "a swap that makes a special comes first";
    EXPECT_EQ(AutoplayBot::Choose({}), nullptr);
}

TEST_F(Tools_AutoplayBot, PlaysLevelOneToItsEndThroughDrags)
{
    int frames = 0;
    CandyGameScene* scene = Play(1, 7, 36000, frames);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->levelResult, CandyGameScene::LevelResult::None) << "after " << frames << " frames";
    EXPECT_GT(bot->movesMade, 0);
    EXPECT_EQ(scene->counters.movesUsed, bot->movesMade) << "every drag the bot made was a move";
    const nlohmann::json report = CandyLevelScene::Report(*scene);
    EXPECT_EQ(report["number"], 1);
    EXPECT_EQ(report["movesUsed"], scene->counters.movesUsed);
    if (scene->levelResult == CandyGameScene::LevelResult::Won)
    {
        EXPECT_EQ(report["result"], "won");
        EXPECT_EQ(report["goalsLeft"][0]["left"], 0);
    }
    else
        EXPECT_EQ(report["result"], "failed");
}

// A level with a tutorial: the bot makes the swap the guide asks for (every other is refused meanwhile),
// waits through the guide's text and wins the level.
TEST_F(Tools_AutoplayBot, MakesTheGuidedSwapOfALevelsTutorial)
{
    CandyGameScene* scene = OpenGuided(1);
    ASSERT_NE(scene, nullptr);
    bool guided = false, firstSeen = false;
    int frames = 0;
    for (; frames < 36000 && scene->levelResult == CandyGameScene::LevelResult::None; ++frames)
    {
        engine.Step(1.0 / 60.0);
        const auto move = scene->guide.Guided();
        if (move.kind == Pombrel::Game::Scenes::LevelStartGuide::Move::Kind::Swap) guided = true;
        if (!firstSeen && scene->counters.movesUsed == 1)
        {
            firstSeen = true;
            // The guided pair of level 1: the candy at (3, 4) up into (3, 3).
            const int a = scene->GetTileIndex(scene->input.lastSelectedTileX, scene->input.lastSelectedTileY);
            const int b =
                scene->GetTileIndex(scene->input.lastOtherSelectedTileX, scene->input.lastOtherSelectedTileY);
            EXPECT_EQ(std::min(a, b), 24);
            EXPECT_EQ(std::max(a, b), 31);
        }
    }
    EXPECT_TRUE(guided) << "the guide held the board to its swap";
    EXPECT_TRUE(firstSeen);
    EXPECT_FALSE(Pombrel::Game::Common::CandyGuideManager::Instance()->inGuide);
    EXPECT_EQ(scene->levelResult, CandyGameScene::LevelResult::Won) << "after " << frames << " frames";
    EXPECT_EQ(scene->counters.movesUsed, bot->movesMade);
}

// A booster tutorial: the bot arms the booster the guide teaches and aims it at the guide's cell.
TEST_F(Tools_AutoplayBot, UsesTheBoosterOfABoosterTutorial)
{
    CandyGameScene* scene = OpenGuided(8);
    ASSERT_NE(scene, nullptr);
    bool boosterStep = false;
    int frames = 0;
    for (; frames < 36000 && scene->levelResult == CandyGameScene::LevelResult::None; ++frames)
    {
        engine.Step(1.0 / 60.0);
        if (scene->guide.Guided().kind == Pombrel::Game::Scenes::LevelStartGuide::Move::Kind::Booster)
            boosterStep = true;
    }
    EXPECT_TRUE(boosterStep);
    EXPECT_GE(bot->boostersUsed, 1);
    EXPECT_TRUE(scene->boosters.usedBoosters >= 1) << "the booster went off";
    EXPECT_FALSE(Pombrel::Game::Common::CandyGuideManager::Instance()->inGuide);
    EXPECT_NE(scene->levelResult, CandyGameScene::LevelResult::None) << "after " << frames << " frames";
}

// A bot whose moves never suffice still ends the level: out of moves, reported as failed.
TEST_F(Tools_AutoplayBot, LevelWithTooFewMovesEndsInAFailure)
{
    CandyLevelScene::Options options;
    options.level = 1;
    options.seed = 3;
    CandyLevelScene::OpenLevel(engine, options);
    engine.Step(1.0 / 60.0);
    CandyGameScene* scene = CandyGameScene::Instance();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->board.level);
    scene->board.level->goals.front()->AddAmount(1000);
    scene->counters.moves.Set(2);
    bot = &engine::GameObject::Create("AutoplayBot")->AddComponent<AutoplayBot>();
    int frames = 0;
    for (; frames < 36000 && scene->levelResult == CandyGameScene::LevelResult::None; ++frames)
        engine.Step(1.0 / 60.0);
    EXPECT_EQ(scene->levelResult, CandyGameScene::LevelResult::OutOfMoves);
    EXPECT_EQ(scene->counters.movesUsed, 2);
    EXPECT_EQ(CandyLevelScene::Report(*scene)["result"], "failed");
}

// A full-screen advert over the level (the gift balloon's) takes the presses meant for the board, and one of
// the bot's between the press and the release of the advert's Close would spoil that tap: the bot waits it
// out.
TEST_F(Tools_AutoplayBot, PressesNothingWhileAnAdvertCoversTheGame)
{
    CandyLevelScene::Options options;
    options.level = 1;
    options.seed = 7;
    CandyLevelScene::OpenLevel(engine, options);
    bot = &engine::GameObject::Create("AutoplayBot")->AddComponent<AutoplayBot>();
    Quindle::CPAdManager::Instance()->isShowingAds = true;
    int pressed = 0;
    for (int frame = 0; frame < 300; ++frame)
    {
        engine.Step(1.0 / 60.0);
        pressed += engine::Input::GetMouseButton(0) ? 1 : 0;
    }
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(bot->movesMade + bot->tapsMade, 0);
    EXPECT_EQ(CandyGameScene::Instance()->counters.movesUsed, 0);
    Quindle::CPAdManager::Instance()->isShowingAds = false;
    for (int frame = 0; frame < 300 && bot->movesMade == 0; ++frame)
        engine.Step(1.0 / 60.0);
    EXPECT_GT(bot->movesMade, 0) << "the board is played again once the advert has gone";
    Quindle::CPAdManager::DestoryInstance();
}

// A runner's bot that finds no level, or no move for too long, ends the run as a failure instead of
// waiting for ever.
TEST_F(Tools_AutoplayBot, GivesUpOnALevelThatDidNotOpen)
{
    // Every level number maps onto a shipped file: resources without levels.
    std::string empty = (std::filesystem::temp_directory_path() / "quindle-bot-XXXXXX").string();
    ASSERT_NE(::mkdtemp(empty.data()), nullptr);
    Pombrel::Core::FileUtils::SetResourcesRoot(empty);
    CandyLevelScene::Options options;
    options.level = 12;
    CandyLevelScene::OpenLevel(engine, options);
    bot = &engine::GameObject::Create("AutoplayBot")->AddComponent<AutoplayBot>();
    bot->giveUpAfterSeconds = 60;
    for (int frame = 0; frame < 600 && !engine.QuitRequested(); ++frame)
        engine.Step(1.0 / 60.0);
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_EQ(engine.ExitStatus(), 1);
    std::filesystem::remove_all(empty);
}

} // namespace

namespace
{

// Shipped levels come to an end under the bot: won, out of moves, or lost, never stuck. The first forty, a
// sample of the rest where the kinds of blocker come in and mix, and a sample of the hard and bonus levels
// (`levelgen check` plays them all); with QUINDLE_AUTOPLAY_SWEEP=N every level of every set, N seeds each.
TEST_F(Tools_AutoplayBot, EveryShippedLevelEnds)
{
    const bool sweep = std::getenv("QUINDLE_AUTOPLAY_SWEEP") != nullptr;
    const int seeds = sweep ? std::atoi(std::getenv("QUINDLE_AUTOPLAY_SWEEP")) : 1;
    struct Set
    {
        const char* name;
        std::string folder;
        int every; // the sample's step
    };
    const Set sets[] = {{"normal", "", 53},
                        {"hard", LevelConfigManager::HardFolder, 211},
                        {"bonus", LevelConfigManager::BonusFolder, 275}};
    const auto start = std::chrono::steady_clock::now();
    int games = 0;
    for (const Set& set : sets)
        for (int level = 1; level <= 1100; ++level)
        {
            if (!set.folder.empty() &&
                !Pombrel::Core::FileUtils::FileExists(set.folder + std::to_string(level)))
                continue;
            if (!sweep && !(level % set.every == 0 || (set.folder.empty() && level <= 40))) continue;
            for (int seed = 1; seed <= seeds; ++seed)
            {
                engine::Input::Reset();
                int frames = 0;
                CandyGameScene* scene =
                    Play(level, static_cast<std::uint32_t>(seed), 60 * 60 * 10, frames, set.folder);
                ASSERT_NE(scene, nullptr);
                ++games;
                EXPECT_NE(scene->levelResult, CandyGameScene::LevelResult::None)
                    << set.name << " level " << level << " seed " << seed << " after " << frames
                    << " frames, flags:" << scene->flags.Describe();
                if (sweep)
                    std::printf("%s level %d seed %d: %s in %d moves, %d frames\n", set.name, level, seed,
                                CandyGameScene::LevelResultName(scene->levelResult),
                                scene->counters.movesUsed, frames);
            }
        }
    if (sweep)
        std::printf("%d games in %.1f s\n", games,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

} // namespace
