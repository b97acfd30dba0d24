// The bot's games: one engine a game, the level dealt from its own seed, the bot's drags and taps until
// the goals are met or the moves run out.
#include "BotPlayer.h"

#include <algorithm>

#include "AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/match3/levels/CandyLevelReader.h"
#include "game/match3/levels/CandyLevelWriter.h"
#include "game/match3/levels/Match3Settings.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/CandyGameSceneTemplate.h"

namespace levelgen
{

using Pombrel::Game::Common::CandyLevel;
using Pombrel::Game::Common::CandyLevelReader;
using Pombrel::Game::Common::CandyLevelWriter;
using Pombrel::Game::Common::LevelReadError;
using Pombrel::Game::Scenes::CandyGameScene;

SimReport PlayWithBot(const CandyLevel& level, const SimOptions& options)
{
    SimReport report;
    // The level is written out once and read back for each game, so every run starts from a fresh
    // copy and the caller's level stays unchanged.
    const std::string text = CandyLevelWriter::WriteText(level);
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    for (int run = 0; run < options.runs; ++run)
    {
        LevelReadError error;
        auto copy = CandyLevelReader::ReadText(text, &error);
        if (!copy)
        {
            // A failure ends the whole batch: the report goes back with its error set and the
            // results of earlier runs unsorted.
            report.error = error.ToString();
            return report;
        }
        copy->limit = options.moveCap;
        Pombrel::Core::Match3Settings::UseMemoryStore();
        // The previous game can stop between a press and its release, and input outlives the
        // engine, so it is cleared before the next one starts.
        engine::Input::Reset();
        engine::Engine engine;
        engine::Screen::SetSize(540, 960);
        CandyGameScene* scene = Pombrel::Game::Scenes::CandyGameSceneTemplate::InstantiateWithCamera();
        if (!scene)
        {
            report.error = "no board scene";
            return report;
        }
        scene->TestMode = true;
        // Seed 2 and run 3 give 2 * 7919 + 3 = 15841. The same options deal the same games again,
        // and neighbouring seeds share none until a batch exceeds 7919 runs.
        scene->random.Seed(options.seed * 7919u + static_cast<unsigned>(run));
        // The id has to be read before the next line moves the level into the scene.
        scene->currentSelectLevel = copy->id;
        scene->SetLevel(std::move(copy));
        if (!scene->ResetLevelData())
        {
            report.error = "the board could not be set up";
            return report;
        }
        auto& bot = engine::GameObject::Create("AutoplayBot")->AddComponent<Quindle::Tools::AutoplayBot>();
        // About three frames of waiting at this step, against fifteen with the bot's default of
        // 0.25.
        bot.thinkSeconds = 0.05f;
        // Stays -1 for a game that is lost or still unfinished after the loop's 72000 frames,
        // twenty minutes of game time.
        int moves = -1;
        // The goals are met at the moment the move bonus starts; the bot's moves count up to there.
        for (int frame = 0; frame < 60 * 60 * 20; ++frame)
        {
            engine.Step(1.0 / 60.0);
            // Checked before the level's result, so a win that also ends the level in this frame
            // still counts.
            if (scene->counters.GoalsComplete(*scene->board.level))
            {
                moves = scene->counters.movesUsed;
                break;
            }
            if (scene->levelResult != CandyGameScene::LevelResult::None) break;
        }
        report.movesToWin.push_back(moves);
    }
    report.Sort();
    return report;
}

bool NeedsBot(const CandyLevel& level)
{
    // Empty cells are null and are skipped.
    for (const auto& cell : level.tiles)
        if (cell && (cell->coverType != Pombrel::Game::Common::CoverType::None ||
                     cell->Class() == Pombrel::Game::Common::LevelTileClass::SpecialCandy ||
                     cell->Class() == Pombrel::Game::Common::LevelTileClass::Collectable))
            return true;
    return false;
}

SimReport PlayLevel(const CandyLevel& level, const SimOptions& options)
{
    return NeedsBot(level) ? PlayWithBot(level, options) : Simulate(level, options);
}

} // namespace levelgen
