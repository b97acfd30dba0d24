// Assembling the level scene's board object.
#include "game/match3/scene/CandyGameSceneTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "game/match3/blockers/BoardTemplates.h"
#include "game/match3/blockers/TilePool.h"
#include "game/match3/scene/CandyGameScene.h"

namespace Pombrel::Game::Scenes
{

// Describes how the level scene's object is built and makes one on request. Register stores a
// builder under Path, which hangs a Board with a TilePool below the root and wires both into a
// CandyGameScene on the root itself. InstantiateWithCamera calls Register first, so callers need
// no setup of their own, then adds a camera and links it to the new scene.
void CandyGameSceneTemplate::Register()
{
    static bool registered = false;
    if (registered) return;
    // Set before the work, so a repeated call returns at once.
    registered = true;
    Common::BoardTemplates::Register();
    engine::Templates::Register(Path,
                                [](engine::GameObject& root)
                                {
                                    // The board's root stands 0.7 above the world origin: fall
                                    // targets are measured from it (TilePath::GetLocalPath).
                                    engine::GameObject* board =
                                        engine::GameObject::Create("Board", &root.GetTransform());
                                    board->GetTransform().SetLocalPosition({0, 0.7f, 0});
                                    engine::GameObject* pools =
                                        engine::GameObject::Create("TilePool", &board->GetTransform());
                                    auto& tilePool = pools->AddComponent<Common::TilePool>();
                                    // The pools are filled before the scene component is added and
                                    // handed the pointer.
                                    tilePool.CreateBoardPools();
                                    auto& scene = root.AddComponent<CandyGameScene>();
                                    scene.factory.tilePool = &tilePool;
                                    scene.board.rootObject = &board->GetTransform();
                                });
}

CandyGameScene* CandyGameSceneTemplate::InstantiateWithCamera()
{
    Register();
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto& camera = cam->AddComponent<engine::Camera>();
    camera.orthographicSize = CandyGameScene::MainCameraSize;
    engine::GameObject* root = engine::Instantiate(Path);
    // A failed instantiation gives null here, which is passed on to the caller.
    CandyGameScene* scene = root ? root->GetComponent<CandyGameScene>() : nullptr;
    // The scene only borrows the camera, which lives on its own object outside the board.
    if (scene) scene->mainCamera = &camera;
    return scene;
}

} // namespace Pombrel::Game::Scenes
