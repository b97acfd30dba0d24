// Building the level scene and reporting on the level.
#include "game/match3/hud/CandyLevelScene.h"

#include <random>

#include "engine/app/RunReport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/scene2d/Camera.h"
#include "game/match3/hud/CandyLevelHud.h"
#include "game/match3/model/CandyGoal.h"
#include "game/match3/scene/CandyBlockerEffects.h"
#include "game/match3/scene/CandyBoardView.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/CandyGameSceneTemplate.h"
#include "game/match3/scene/CandySpriteLibrary.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Scenes
{

namespace
{
// The options wait here between OpenLevel and Build, because the builder is handed over as a plain
// function that receives just the engine scene. They must be written before the scene is loaded.
// The static lasts for the whole run, so a later load of the same scene starts from the options
// written last, including the raw renderer and audio pointers, which have to outlive it.
CandyLevelScene::Options& Pending()
{
    static CandyLevelScene::Options options;
    return options;
}

// The camera is made first because Prepare stores its address in the scene. If the template yields
// no object, or one without a CandyGameScene, the build ends with the camera alone and nothing is
// prepared.
void Build(engine::Scene&)
{
    const CandyLevelScene::Options& options = Pending();
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto& camera = cam->AddComponent<engine::Camera>();
    camera.orthographicSize = CandyGameScene::MainCameraSize;

    // Registration has to come before Instantiate, which looks the template up by this path.
    CandyGameSceneTemplate::Register();
    engine::GameObject* root = engine::Instantiate(CandyGameSceneTemplate::Path);
    if (auto* scene = root ? root->GetComponent<CandyGameScene>() : nullptr)
        CandyLevelScene::Prepare(*scene, camera, options);
}
} // namespace

void CandyLevelScene::Prepare(CandyGameScene& scene, engine::Camera& camera, const Options& options)
{
    // The static initialiser adds the report section once, however many scenes are prepared. The
    // lambda asks for the live scene at report time instead of capturing this one, so it holds no
    // reference to a scene that has since been replaced. With no live scene the section is a null
    // JSON value.
    static const int section =
        engine::RunReport::AddSection("level",
                                      []
                                      {
                                          const CandyGameScene* live = CandyGameScene::Instance();
                                          return live ? Report(*live) : nlohmann::json();
                                      });
    (void)section;
    scene.mainCamera = &camera;
    scene.levelToLoad = options.level;
    scene.levelFolder = options.levelFolder;
    scene.startOnSceneStart = true;
    // The optional is tested for presence, not for its value, so a given seed of 0 still fixes the
    // deal.
    scene.random.Seed(options.seed ? *options.seed : std::random_device{}());
    ThreeMatchSoundManager::SetBackend(options.audio);
    // An unseen level gets no board view, effects or HUD. The sprite library is taken down as
    // well, so one installed for an earlier drawn level does not linger.
    if (!options.renderer)
    {
        CandySpriteLibrary::Uninstall();
        return;
    }
    // The library goes in before the views are attached, so pictures can already be looked up
    // while they build.
    CandySpriteLibrary::Install(*options.renderer);
    engine::GameObject* view = engine::GameObject::Create("BoardView");
    view->AddComponent<CandyBoardView>().Attach(scene, camera);
    view->AddComponent<CandyBlockerEffects>().Attach(scene);
    engine::GameObject* hud = engine::GameObject::Create("LevelHud");
    hud->AddComponent<CandyLevelHud>().Attach(scene);
}

CandyGameScene* CandyLevelScene::OpenLevel(engine::Engine& engine, const Options& options)
{
    Pending() = options;
    engine::SceneManager::RegisterScene(SceneName, Build);
    engine.Scenes().LoadScene(SceneName);
    return CandyGameScene::Instance();
}

nlohmann::json CandyLevelScene::Report(const CandyGameScene& scene)
{
    nlohmann::json out;
    out["number"] = scene.currentSelectLevel;
    // Both kinds of loss read "failed" here; "ending" below keeps the exact one apart.
    switch (scene.levelResult)
    {
    case CandyGameScene::LevelResult::Won:
        out["result"] = "won";
        break;
    case CandyGameScene::LevelResult::OutOfMoves:
    case CandyGameScene::LevelResult::Failed:
        out["result"] = "failed";
        break;
    case CandyGameScene::LevelResult::None:
        out["result"] = "playing";
        break;
    }
    out["ending"] = CandyGameScene::LevelResultName(scene.levelResult);
    out["movesUsed"] = scene.counters.movesUsed;
    // A won level spends its moves on the move bonus; the report keeps what was left at the win.
    out["movesLeft"] =
        scene.levelResult == LevelResult::Won ? scene.counters.realLeftLimit : scene.counters.moves.Left();
    nlohmann::json goals = nlohmann::json::array();
    if (scene.board.level)
        for (const auto& goal : scene.board.level->goals)
            if (goal)
            {
                // "\"Red\":7" gives the kind and what is left of it.
                const std::string left = goal->GetLeftAmountString(scene.counters.gameState);
                // The last colon is taken, so a colon inside the kind would not cut the text
                // early. For "Red":7 with its quotes the colon is at index 5 and atoi reads from
                // index 6, giving 7. Text without a colon counts as 0 left.
                const auto colon = left.rfind(':');
                goals.push_back(
                    {{"goal", goal->GetTypeString()},
                     {"left", colon == std::string::npos ? 0 : std::atoi(left.c_str() + colon + 1)}});
            }
    out["goalsLeft"] = goals;
    out["forms"] = scene.openedForms;
    return out;
}

} // namespace Pombrel::Game::Scenes
