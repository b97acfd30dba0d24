// The idle world's scene and its wiring.
#include "game/startup/WorldScene.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene2d/Camera.h"
#include "game/core/ProxyManager.h"
#include "game/core/VibrateManager.h"
#include "game/datatables/DRLevel.h"
#include "game/economy/LevelPassTimerHelper.h"
#include "game/economy/UserProxy.h"
#include "game/match3/model/PuzzleMatchManager.h"
#include "game/resources/PrefabPoolManager.h"
#include "game/startup/GameFeatures.h"
#include "game/world/WorldJoins.h"
#include "game/world/kernel/CameraScale.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/level/GameManager.h"
#include "game/world/level/LevelEnvironment.h"
#include "game/world/media/WorldArt.h"
#include "game/world/pads/PriceFloor.h"
#include "game/world/player/PlayerBuffHelper.h"
#include "game/world/templates/WorldUnitCatalog.h"

namespace Quindle
{

namespace
{
// Puts the camera behind and above its target at the given distance, tilted by the same pitch.
// With a pitch of 38.8 degrees and a distance of 32 the offset is about (0, 20.05, -24.94).
PlayerCameraSetting CameraSetting(float distance)
{
    PlayerCameraSetting s;
    // std::sin and std::cos take radians, while EularAngle below keeps the pitch in degrees.
    const float pitch = WorldScene::CameraPitch * engine::Mathf::Deg2Rad;
    s.GameCamera.RelativePosition = {0, std::sin(pitch) * distance, -std::cos(pitch) * distance};
    s.GameCamera.EularAngle = {WorldScene::CameraPitch, 0, 0};
    return s;
}
} // namespace

namespace
{
// The puzzle's answers to the world.
class PuzzleServed final : public PuzzlePort
{
public:
    // Asked anew at each call, so the world never holds an outdated level.
    int CurrentLevel() const override { return Pombrel::Game::Common::PuzzleMatchManager::CurrentLevel(); }
};
} // namespace

// Build calls this first, so the joins stand before the units and the manager are made. Each call
// runs WireAll() again, while the shake hook is merely replaced.
void WorldScene::Wire()
{
    // The features' steps joining the world, in the order of their list, before each world scene is built.
    if (const WorldJoins* joins = GameFeatures::Registry().Find<WorldJoins>()) joins->WireAll();
    // The proxy is looked up at each question, so a changed setting counts at once. Without a
    // proxy, shaking is allowed.
    VibrateManager::PlayerAllowsShake = []
    {
        const UserProxy* user = ProxyManager::Get<UserProxy>();
        return !user || user->IsShake();
    };
}

void WorldScene::Build(const GameHost& host)
{
    Wire();
    // Without a renderer no pictures are loaded, and pictures already loaded are kept. A failed
    // load is logged and the scene is still built.
    if (host.renderer && !WorldArt::IsLoaded())
    {
        std::string error;
        if (!WorldArt::Load(*host.renderer, error))
            engine::Log::Error("The world draws without its pictures: " + error);
    }
    // What the features serve the world: their ports, their units, their steps and their report parts.
    const WorldServices& services = GameFeatures::Services();
    // The templates are registered even when there is no pool manager to configure.
    WorldUnitCatalog::RegisterTemplates(&services);
    if (PrefabPoolManager* pools = PrefabPoolManager::Instance())
        WorldUnitCatalog::ConfigurePools(*pools, &services);

    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto& camera = cameraObject->AddComponent<engine::Camera>();
    camera.backgroundColor = engine::Color::FromBytes(150, 206, 240);
    camera.orthographicSize = CameraSize;
    cameraObject->AddComponent<CameraScale>();

    // Kept inactive while its components are added and its fields filled, so that nothing set off
    // by activation meets a GameManager without its camera, roots or services.
    engine::GameObject* world = engine::GameObject::Create("GameManager");
    world->SetActive(false);
    engine::GameObject* root = engine::GameObject::Create("BuildingRoot", &world->GetTransform());
    // The building stands turned by 45 degrees to the camera, so its floors read as diamonds.
    root->GetTransform().SetLocalEulerAngles({0, 45, 0});
    engine::GameObject* stage = engine::GameObject::Create("SkinStage", &world->GetTransform());
    // The two stages lie 50 and 60 units below the world's origin, apart from the building and
    // from each other. Only this one starts switched off.
    stage->GetTransform().SetLocalPosition({0, -50, 0});
    stage->SetActive(false);
    engine::GameObject* bubbleStage = engine::GameObject::Create("BubbleStage", &world->GetTransform());
    bubbleStage->GetTransform().SetLocalPosition({0, -60, 0});
    world->AddComponent<PlayerBuffHelper>();
    world->AddComponent<LevelPassTimerHelper>();
    auto& gm = world->AddComponent<GameManager>();
    gm.ServePuzzle(std::make_unique<PuzzleServed>());
    gm.Serve(services);
    gm.mainCamera = &camera;
    gm.buildingRoot = &root->GetTransform();
    gm.chooseSkinRenderPoint = &stage->GetTransform();
    gm.unlockBuildingRenderPoint = &bubbleStage->GetTransform();
    // Both settings start out equal; they are separate values, so one can change without the
    // other.
    gm.cameraSetting = CameraSetting(CameraDistance);
    gm.LookCentercameraSetting = CameraSetting(CameraDistance);
    // Must stay the last step: what is assigned to gm after it would come too late for whatever
    // activation starts.
    world->SetActive(true);
}

} // namespace Quindle
