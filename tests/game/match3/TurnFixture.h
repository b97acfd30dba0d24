// A level scene with a camera, played frame by frame with injected input: levels from the fixtures folder,
// drags between cells, and waits until the board gives input back.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/scene2d/Camera.h"
#include "game/match3/model/CandyLevelReader.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/CandyGameSceneTemplate.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Match3Test
{

using namespace Pombrel::Game::Common;
using Pombrel::Game::Scenes::CandyGameScene;

// Returns null when the reader rejects the text, so the caller must test the result before using
// it. A file that cannot be opened is not caught here: the text stays empty and goes to the reader
// like any other.
inline std::unique_ptr<CandyLevel> ReadFixtureLevel(const std::string& name)
{
    const std::string path =
        std::string(QUINDLE_SOURCE_DIR) + "/tests/game/match3/fixtures/" + name + ".json";
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    LevelReadError error;
    auto level = CandyLevelReader::ReadText(text.str(), &error, path);
    // EXPECT rather than ASSERT, because an ASSERT can only stand in a function that returns void.
    EXPECT_NE(level, nullptr) << error.ToString();
    return level;
}

// A level that is not over at its first move: a far goal of reds.
inline std::unique_ptr<CandyLevel> WithFarGoal(std::unique_ptr<CandyLevel> level)
{
    // The goal is added after the level's own goals, which stay in force. The level must not be
    // null.
    auto goal = std::make_unique<CollectCandyGoal>();
    goal->candyType = CandyColor::Red;
    goal->amount = 99;
    level->goals.push_back(std::move(goal));
    return level;
}

// A test calls Load or Start first, then Drag or Tap, then Settle, and only then looks at the
// board. The camera and scene made in SetUp are shared by all helpers, and frames advance only
// when a helper runs them.
class TurnFixture : public ::testing::Test
{
protected:
    static constexpr double Frame = 1.0 / 60.0;

    void SetUp() override
    {
        // Settings, input and screen size are static state that outlives one test, so they are set
        // again before a scene exists to read them.
        Pombrel::Core::Match3Settings::UseMemoryStore();
        engine::Input::Reset();
        engine::Screen::SetSize(540, 960);
        // The template has to be registered before Instantiate can find it by its path below.
        Pombrel::Game::Scenes::CandyGameSceneTemplate::Register();
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = &cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 6;
        engine::GameObject* root = engine::Instantiate(Pombrel::Game::Scenes::CandyGameSceneTemplate::Path);
        // A fatal failure in SetUp keeps the test body from running, so tests may use scene and
        // camera without checking them.
        ASSERT_NE(root, nullptr);
        scene = root->GetComponent<CandyGameScene>();
        ASSERT_NE(scene, nullptr);
        scene->mainCamera = camera;
        // The listener is static but captures this fixture, so TearDown has to replace it;
        // otherwise a later sound would write into a destroyed vector.
        Pombrel::Game::Scenes::ThreeMatchSoundManager::SetListener([this](const std::string& n)
                                                                   { sounds.push_back(n); });
    }
    void TearDown() override { Pombrel::Game::Scenes::ThreeMatchSoundManager::SetListener({}); }

    // Loads a fixture level and starts it.
    void Load(const std::string& name, unsigned seed = 1)
    {
        auto level = ReadFixtureLevel(name);
        // A fatal failure here leaves only Load, not the calling test, which goes on unless it
        // checks HasFatalFailure. The same holds for Start.
        ASSERT_NE(level, nullptr);
        Start(std::move(level), seed);
    }
    void Start(std::unique_ptr<CandyLevel> level, unsigned seed = 1)
    {
        ASSERT_NE(level, nullptr);
        // Seeding comes before the level is set, so the same seed and level give the same run.
        scene->random.Seed(seed);
        // The id has to be read before the next line moves the level away.
        scene->currentSelectLevel = level->id;
        scene->SetLevel(std::move(level));
        ASSERT_TRUE(scene->ResetLevelData());
        ASSERT_TRUE(scene->CheckProcedure(CandyGameScene::GameProcedure::Playing));
        Frames(1);
    }

    void Frames(int n) { engine.RunFrames(n, Frame); }
    // Rounds to the nearest frame, so a quotient just under a whole number does not lose one: 0.5
    // s gives 30 frames, 0.01 s gives 1 and 0.005 s gives none.
    void Seconds(double s) { Frames(static_cast<int>(s / Frame + 0.5)); }

    // Nothing moves, nothing is pending and a press would be taken.
    bool InputOpen() const
    {
        return scene->CheckProcedure(CandyGameScene::GameProcedure::Playing) &&
               !scene->GetFlags(Pombrel::Game::Scenes::TurnFlags::BlockUserInputFlags) &&
               !scene->GetFlag(CandyGameScene::Flag::DropTile) &&
               !scene->GetFlag(CandyGameScene::Flag::MatchCandy) && !scene->AnyTileFalling();
    }
    // Runs frames until input is open again; false when that takes longer than `limit` seconds.
    bool Settle(double limit = 5)
    {
        // About 300 frames at the default limit. A frame runs before each check, so the state left
        // by the preceding input is not taken for a settled board.
        for (int i = 0; i < static_cast<int>(limit / Frame); ++i)
        {
            Frames(1);
            if (InputOpen()) return true;
        }
        return false;
    }

    engine::Vector2 ScreenOf(int x, int y) const
    {
        // The projection uses the same camera that SetUp gave the scene, so an injected point
        // falls on the cell the scene shows there.
        const engine::Vector2 w = scene->board.CellWorldPosition(x, y);
        const engine::Vector3 s = camera->WorldToScreenPoint({w.x, w.y, 0});
        return {s.x, s.y};
    }
    void Pointer(engine::InputEvent::Kind kind, engine::Vector2 at)
    {
        engine::InputEvent e;
        e.kind = kind;
        e.position = at;
        // This only hands the event over; the caller runs a frame afterwards for the scene to act
        // on it.
        engine::Input::Inject(e);
    }
    // Presses on one cell, moves to the other and lets go, a frame each.
    void Drag(int x1, int y1, int x2, int y2)
    {
        // With a frame after each event, press, move and release arrive separately. The turn they
        // start may still be running on return, so Settle usually follows.
        Pointer(engine::InputEvent::Kind::PointerDown, ScreenOf(x1, y1));
        Frames(1);
        Pointer(engine::InputEvent::Kind::PointerMove, ScreenOf(x2, y2));
        Frames(1);
        Pointer(engine::InputEvent::Kind::PointerUp, ScreenOf(x2, y2));
        Frames(1);
    }
    void Tap(int x, int y)
    {
        Pointer(engine::InputEvent::Kind::PointerDown, ScreenOf(x, y));
        Frames(1);
        Pointer(engine::InputEvent::Kind::PointerUp, ScreenOf(x, y));
        Frames(1);
    }

    // The colour letter of each cell's piece: '.' for none, '*' for a special or another piece.
    std::vector<std::string> Picture() const
    {
        std::vector<std::string> rows;
        for (int y = 0; y < scene->board.level->height; ++y)
        {
            std::string row;
            for (int x = 0; x < scene->board.level->width; ++x)
            {
                const Tile* t = scene->GetTile(x, y);
                const Candy* c = t ? t->AsCandy() : nullptr;
                // The colour's enum value indexes the string, so the letters must keep the enum's
                // order: value 0 prints B, value 4 prints R. A candy that cannot match in a line
                // falls through to '*'.
                row += !t                                       ? '.'
                       : c && c->CanHorizontalOrVerticalMatch() ? "BGOPRY"[static_cast<int>(c->color)]
                                                                : '*';
            }
            rows.push_back(row);
        }
        return rows;
    }
    // Every piece stands on its cell's centre.
    bool PiecesOnTheirCells() const
    {
        for (int y = 0; y < scene->board.level->height; ++y)
            for (int x = 0; x < scene->board.level->width; ++x)
                if (const Tile* t = scene->GetTile(x, y))
                {
                    const engine::Vector3 p = t->GetTransform().GetPosition();
                    const engine::Vector2 c = scene->board.CellWorldPosition(x, y);
                    // Both the drawn position and the piece's own x and y must agree with the
                    // cell; the tolerance absorbs float error from movement. Empty cells are
                    // passed over.
                    if (std::abs(p.x - c.x) > 1e-3f || std::abs(p.y - c.y) > 1e-3f || t->x != x || t->y != y)
                        return false;
                }
        return true;
    }
    bool Played(const std::string& name) const
    {
        // Searches all sounds heard since SetUp, as the fixture does not clear the list between
        // turns.
        return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
    }
    int Count(CandyColor color) const
    {
        return CandyGameState::Read(scene->counters.gameState.collectedCandies, color);
    }

    // Declared first, so it is built before and destroyed after the other members. The two
    // pointers below own nothing.
    engine::Engine engine;
    engine::Camera* camera = nullptr;
    CandyGameScene* scene = nullptr;
    std::vector<std::string> sounds;
};

} // namespace Match3Test
