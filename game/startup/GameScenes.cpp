// Builders of the entry scene, the idle-world scene and the match-3 scene.
#include "game/startup/GameScenes.h"
#include "game/startup/GameFeatures.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/formats/Json.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/core/FrameworkRoot.h"
#include "game/core/AppInfo.h"
#include "game/core/BuiltinDataComponent.h"
#include "game/core/ExceptionLogger.h"
#include "game/core/GameEntry.h"
#include "game/core/GameStartTimerLogger.h"
#include "game/match3/hud/CandyLevelScene.h"
#include "game/match3/levels/forms/CandyLevelForms.h"
#include "game/match3/model/PuzzleMatchManager.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/CandyGameSceneTemplate.h"
#include "game/resources/PrefabPoolManager.h"
#include "game/resources/ResourceLoaderComponent.h"
#include "game/services/ServicesComponent.h"
#include "game/services/forms/DWAdFailPopup.h"
#include "game/services/sdk/NativeBridge.h"
#include "game/startup/FrameworkComponent.h"
#include "game/startup/WorldScene.h"
#include "game/ui/PageStack.h"
#include "game/ui/UITextLocalization.h"
#include "game/ui/widgets/FormArt.h"
#include "game/world/media/WorldArt.h"

namespace Quindle
{

namespace
{
using engine::GameObject;

std::string BuildInfoText(const GameHost& host)
{
    return engine::Json::Dump({{"GameVersion", host.version}, {"InternalGameVersion", 1}});
}

// The splash under the first form root: what the player sees from the first frame until the launch page
// is up. The idle world removes it on its first entry.
void BuildLaunchCanvas(GameObject& uiRoot)
{
    GameObject* canvas = engine::ui::CreateUIObject(GameScenes::LaunchCanvasName, &uiRoot.GetTransform());
    canvas->SetLayer(5);
    engine::ui::RectOf(canvas).Stretch();
    // Below every form group: the launch page covers it as soon as it opens.
    auto& order = canvas->AddComponent<engine::ui::Canvas>();
    order.overrideSorting = true;
    order.sortingOrder = -100;
    // The launch page's own sky, so that its opening is not a flash of another colour.
    GameObject* background = engine::ui::CreateUIObject("Background", &canvas->GetTransform());
    engine::ui::RectOf(background).Stretch();
    auto& sky = background->AddComponent<RoundedBox>();
    sky.radius = 0;
    sky.gradient = true;
    sky.color = engine::Color::FromBytes(112, 214, 255);
    sky.bottomColor = engine::Color::FromBytes(40, 110, 214);
    sky.raycastTarget = false;
    GameObject* title = engine::ui::CreateUIObject("Title", &canvas->GetTransform());
    auto& rect = engine::ui::RectOf(title);
    rect.SetAnchors({0, 0.5f}, {1, 0.5f});
    rect.SetSizeDelta({0, 240});
    rect.SetAnchoredPosition({0, 170});
    auto& text = title->AddComponent<engine::ui::Text>();
    // The game's name from the text tables: blank in the frame before they are in, then filled in.
    title->AddComponent<UITextLocalization>().textId = TextId{50000};
    text.fontSize = 170;
    text.fontStyle = engine::ui::FontStyle::Bold;
    text.alignment = engine::ui::TextAnchor::MiddleCenter;
    text.color = engine::Color::white();
}

// The page-stack screens over the forms, and their pages.
void BuildPageStack(GameObject& uiRoot)
{
    const std::string popup = std::string("UI/") + DWAdFailPopup::TemplateName;
    if (!engine::Templates::Exists(popup))
        engine::ui::RegisterUITemplate(popup,
                                       [](GameObject& root)
                                       {
                                           root.SetLayer(5);
                                           DWAdFailPopup::BuildTemplate(root);
                                       });
    PageStack::Create(uiRoot).AddUI<DWAdFailPopup>(DWAdFailPopup::TemplateName);
}

void BuildEntryScene(const GameHost& host)
{
    AppInfo::Version = host.version;
    GameObject* timer = GameObject::Create("GameStartTimerLogger");
    timer->AddComponent<GameStartTimerLogger>();

    // The framework object: the order of the components is the order they wake in, and the reverse of
    // the order they are destroyed in.
    GameObject* entry = GameObject::Create(GameScenes::FrameworkObjectName);
    engine::DontDestroyOnLoad(entry);
    entry->AddComponent<ResourceLoaderComponent>();
    entry->AddComponent<PrefabPoolManager>();
    entry->AddComponent<ExceptionLogger>();
    entry->AddComponent<BuiltinDataComponent>().m_BuildInfoTextAsset = BuildInfoText(host);
    entry->AddComponent<GameEntry>();
    entry->AddComponent<ServicesComponent>(host.dataFolder, host.servicesScript);
    entry->AddComponent<BridgeHelper>();
    // The features' own components for the whole run.
    GameFeatures::Registry().BuildEntry(*entry);
    auto& framework = entry->AddComponent<FrameworkComponent>(host);
    if (framework.Root())
        if (GameObject* formRoot = framework.Root()->UI().InstanceRoot())
        {
            BuildLaunchCanvas(*formRoot);
            BuildPageStack(*formRoot);
        }
}

// The player's match-3 progress lives on one object for the whole run: the world's level dialogs and the
// level scene read the level chosen last from it (the board boosters unlock by it).
void KeepPuzzleMatchManager()
{
    if (!Pombrel::Game::Common::PuzzleMatchManager::Instance())
        GameObject::Create("PuzzleMatchManager")->AddComponent<Pombrel::Game::Common::PuzzleMatchManager>();
}

GameObject& BuildCamera(engine::Color background)
{
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>().backgroundColor = background;
    return *camera;
}
} // namespace

void GameScenes::Register(GameHost host)
{
    // The joins between features that know nothing of each other (the levels and the world's reports reach
    // the tutorials, the tutorials what they point at).
    AppInfo::DebugPanel = host.debugPanel;
    GameFeatures::Registry().Run(StartupMoment::ScenesRegistered);
    engine::SceneManager::RegisterScene(EntrySceneName, [host](engine::Scene&) { BuildEntryScene(host); });
    engine::SceneManager::RegisterScene(SuccessSceneName,
                                        [host](engine::Scene&)
                                        {
                                            KeepPuzzleMatchManager();
                                            WorldScene::Build(host);
                                        });
    // The level a start straight into a level opens, once; every later entry plays the player's current
    // level.
    auto firstLevel = std::make_shared<int>(host.normalLevel);
    engine::SceneManager::RegisterScene(
        CandyGameSceneName,
        [host, firstLevel](engine::Scene&)
        {
            // The world is not drawn while a level plays: its art lets its pixels go until the world is back.
            WorldArt::LetGoOfPixels();
            KeepPuzzleMatchManager();
            engine::GameObject& cam = BuildCamera(engine::Color::FromBytes(64, 40, 96));
            // The board's controller with its piece pools, its view, its HUD and its forms.
            Pombrel::Game::Scenes::CandyGameSceneTemplate::Register();
            engine::GameObject* root =
                engine::Instantiate(Pombrel::Game::Scenes::CandyGameSceneTemplate::Path);
            auto* scene = root ? root->GetComponent<Pombrel::Game::Scenes::CandyGameScene>() : nullptr;
            if (!scene) return;
            Pombrel::Game::Scenes::CandyLevelScene::Options options;
            options.level = *firstLevel;
            if (std::exchange(*firstLevel, 0) > 0) options.levelFolder = host.levelFolder;
            options.renderer = host.renderer;
            options.audio = host.audio;
            options.seed = host.seed;
            Pombrel::Game::Scenes::CandyLevelScene::Prepare(*scene, *cam.GetComponent<engine::Camera>(),
                                                            options);
            Pombrel::Game::Common::CandyLevelForms::Attach(*scene);
        });
}

} // namespace Quindle
