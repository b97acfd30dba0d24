// Play-throughs on the game's own board: the autoplay bot's choice of move, every animation finished as soon
// as it starts, frames stepped until the board takes input again, until the goals are met or the moves run
// out.
#include "LevelSimulator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/TweenManager.h"
#include "game/match3/model/CandyLevelReader.h"
#include "game/match3/model/CandyLevelWriter.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/CandyGameSceneTemplate.h"

namespace levelgen
{

using namespace Pombrel::Game::Common;
using Pombrel::Game::Scenes::CandyGameScene;
using Quindle::Tools::AutoplayBot;

void SimReport::Sort()
{
    std::sort(movesToWin.begin(), movesToWin.end(),
              [](int a, int b)
              {
                  if (a < 0) return false;
                  if (b < 0) return true;
                  return a < b;
              });
}

double SimReport::WinRate(int moves) const
{
    if (movesToWin.empty()) return 0;
    const auto won =
        std::count_if(movesToWin.begin(), movesToWin.end(), [moves](int m) { return m >= 0 && m <= moves; });
    return static_cast<double>(won) / static_cast<double>(movesToWin.size());
}

int SimReport::MovesFor(double rate) const
{
    if (movesToWin.empty()) return 0;
    const std::size_t need =
        static_cast<std::size_t>(std::ceil(rate * static_cast<double>(movesToWin.size()) - 1e-9));
    if (need == 0) return 1;
    const int m = movesToWin[need - 1];
    return m < 0 ? 0 : m;
}

int SimReport::Median() const
{
    return movesToWin.empty() ? 0 : movesToWin[movesToWin.size() / 2];
}

namespace
{

constexpr double Frame = 1.0 / 60;
// Frames a settle may take before the game is called stuck (a minute of play at 60 a second).
constexpr int SettleFrames = 3600;

// One scene for every game of a level: each game reads the level afresh and deals its own board.
class Player
{
public:
    Player()
    {
        Pombrel::Core::Match3Settings::UseMemoryStore();
        engine::Input::Reset();
        engine::Screen::SetSize(540, 960);
        Pombrel::Game::Scenes::CandyGameSceneTemplate::Register();
        m_camera = engine::GameObject::Create("Main Camera");
        m_camera->SetTag("MainCamera");
        auto& camera = m_camera->AddComponent<engine::Camera>();
        camera.orthographicSize = CandyGameScene::MainCameraSize;
        m_root = engine::Instantiate(Pombrel::Game::Scenes::CandyGameSceneTemplate::Path);
        m_scene = m_root ? m_root->GetComponent<CandyGameScene>() : nullptr;
        if (m_scene) m_scene->mainCamera = &camera;
    }
    ~Player()
    {
        // The board's animations end with it, before the objects their callbacks reach.
        if (engine::Engine* e = engine::Engine::Current()) e->Tweens().KillAll();
        if (m_root) engine::Destroy(m_root);
        if (m_camera) engine::Destroy(m_camera);
        if (engine::Engine* e = engine::Engine::Current()) e->Step(Frame);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The moves one game took to meet the goals, or -1 (out of moves, a stuck board, or a game that did
    // not settle, which is reported).
    int Play(const std::string& levelText, unsigned seed, int moveCap, std::string& trouble)
    {
        engine::Engine* e = engine::Engine::Current();
        if (!m_scene || !e) return -1;
        auto level = CandyLevelReader::ReadText(levelText, nullptr);
        if (!level) return -1;
        const int id = level->id;
        level->limit = moveCap;
        // Nothing of the game before (its move bonus, a colour bomb waiting for the fall) may go on over
        // the new board.
        m_scene->StopAllRoutines();
        e->Tweens().KillAll();
        m_scene->random.Seed(seed);
        m_scene->currentSelectLevel = id;
        m_scene->levelToLoad = 0;
        m_scene->SetLevel(std::move(level));
        m_scene->ResetLevelData();
        int idle = 0, lastMoves = -1;
        for (;;)
        {
            if (!Settle(*e))
            {
                trouble = "level " + std::to_string(id) + " seed " + std::to_string(seed) +
                          ": the board did not settle after move " +
                          std::to_string(m_scene->counters.movesUsed);
                return -1;
            }
            if (m_scene->levelResult == CandyGameScene::LevelResult::Won ||
                AllGoalsComplete(m_scene->board.level->goals, m_scene->counters.gameState))
                return m_scene->counters.movesUsed;
            if (m_scene->levelResult != CandyGameScene::LevelResult::None ||
                m_scene->counters.movesUsed >= moveCap)
                return -1;
            // A move the board refuses (it counts none) made again and again is a board the bot cannot play.
            idle = m_scene->counters.movesUsed == lastMoves ? idle + 1 : 0;
            lastMoves = m_scene->counters.movesUsed;
            if (idle > 20)
            {
                trouble = "level " + std::to_string(id) + " seed " + std::to_string(seed) +
                          ": the board refuses the bot's moves after move " + std::to_string(lastMoves);
                return -1;
            }
            if (!MakeMove(*e)) return -1;
        }
    }

private:
    bool Ended() const
    {
        return m_scene->levelResult != CandyGameScene::LevelResult::None ||
               AllGoalsComplete(m_scene->board.level->goals, m_scene->counters.gameState);
    }

    // Frames with every animation finished at once, until the board takes input or the level is over.
    bool Settle(engine::Engine& e)
    {
        for (int frames = 0; frames < SettleFrames; ++frames)
        {
            if (Ended() || AutoplayBot::BoardTakesInput(*m_scene)) return true;
            e.Tweens().CompleteAll();
            e.Step(Frame);
        }
        return Ended() || AutoplayBot::BoardTakesInput(*m_scene);
    }

    // The bot's move (as AutoplayBot::NextMove picks it); a stuck board is given a moment to be dealt anew.
    bool MakeMove(engine::Engine& e)
    {
        for (int frames = 0; frames < SettleFrames; ++frames)
        {
            if (AutoplayBot::BoardTakesInput(*m_scene))
            {
                const AutoplayBot::Move move = AutoplayBot::NextMove(*m_scene);
                if (move.swap)
                {
                    m_scene->input.selectedTile = move.swap->tileA;
                    m_scene->input.HandleInputSwap(move.swap->tileB.Get(), true);
                    m_scene->input.selectedTile.Reset();
                    return true;
                }
                if (move.tap)
                {
                    m_scene->input.selectedTile = const_cast<Tile*>(move.tap);
                    m_scene->input.HandleInputClick();
                    m_scene->input.selectedTile.Reset();
                    return true;
                }
            }
            if (Ended()) return false;
            e.Tweens().CompleteAll();
            e.Step(Frame);
        }
        return false;
    }

    engine::GameObject* m_camera = nullptr;
    engine::GameObject* m_root = nullptr;
    CandyGameScene* m_scene = nullptr;
};

} // namespace

SimReport Simulate(const CandyLevel& level, const SimOptions& options)
{
    SimReport report;
    if (!engine::Engine::Current())
    {
        report.error = "no engine to play on";
        return report;
    }
    const std::string text = CandyLevelWriter::WriteText(level);
    Player player;
    for (int run = 0; run < options.runs; ++run)
    {
        std::string trouble;
        const int moves = player.Play(text, options.seed * 7919u + static_cast<unsigned>(run) * 104729u + 1u,
                                      options.moveCap, trouble);
        if (!trouble.empty()) std::cerr << "levelgen: " << trouble << "\n";
        report.movesToWin.push_back(moves);
    }
    report.Sort();
    return report;
}

} // namespace levelgen
