// Builders of the entry scene, the idle-world scene and the match-3 scene.
#include "game/core/GameScenes.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/formats/Json.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/core/BuiltinDataComponent.h"
#include "game/core/ExceptionLogger.h"
#include "game/core/FrameworkComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/GameStartTimerLogger.h"
#include "game/resources/PrefabPoolManager.h"
#include "game/resources/ResourceLoaderComponent.h"

namespace Quindle
{

namespace
{
using engine::GameObject;

std::string BuildInfoText(const GameHost& host)
{
    // The nested pairs become one JSON object with two keys. The text is handed to
    // BuiltinDataComponent when the entry scene is built.
    return engine::Json::Dump({{"GameVersion", host.version}, {"InternalGameVersion", 1}});
}

// The splash under the first form root: what the player sees from the first frame until the launch page
// is up. The idle world removes it on its first entry.
void BuildLaunchCanvas(GameObject& uiRoot)
{
    GameObject* canvas = engine::ui::CreateUIObject(GameScenes::LaunchCanvasName, &uiRoot.GetTransform());
    canvas->SetLayer(5);
    // The low order lets canvases with a higher one draw over the splash.
    canvas->AddComponent<engine::ui::Canvas>().sortingOrder = -100;
    canvas->AddComponent<engine::ui::CanvasScaler>();
    GameObject* background = engine::ui::CreateUIObject("Background", &canvas->GetTransform());
    engine::ui::RectOf(background).Stretch();
    background->AddComponent<engine::ui::Image>().color = engine::Color::FromBytes(255, 176, 74);
    GameObject* title = engine::ui::CreateUIObject("Title", &canvas->GetTransform());
    auto& rect = engine::ui::RectOf(title);
    // The anchors span the full width at half height. With a width delta of 0 the title is as wide
    // as the canvas; it is 240 high and moved 220 up from the middle line.
    rect.SetAnchors({0, 0.5f}, {1, 0.5f});
    rect.SetSizeDelta({0, 240});
    rect.SetAnchoredPosition({0, 220});
    auto& text = title->AddComponent<engine::ui::Text>();
    text.text = "Quindle";
    text.fontSize = 150;
    text.fontStyle = engine::ui::FontStyle::Bold;
    text.alignment = engine::ui::TextAnchor::MiddleCenter;
    text.color = engine::Color::white();
}

void BuildEntryScene(const GameHost& host)
{
    // The event system outlives its scene, so building the entry scene again finds the one from
    // before and must not add a second.
    if (!engine::ui::EventSystem::Current())
    {
        GameObject* events = GameObject::Create("EventSystem");
        events->AddComponent<engine::ui::EventSystem>();
        engine::DontDestroyOnLoad(events);
    }
    GameObject* uiRoot = engine::ui::CreateUIObject(GameScenes::UIRootName);
    uiRoot->SetLayer(5);
    // The launch canvas is a child of this root, so it outlives the entry scene with it and needs
    // no call of its own.
    engine::DontDestroyOnLoad(uiRoot);
    BuildLaunchCanvas(*uiRoot);

    GameObject* timer = GameObject::Create("GameStartTimerLogger");
    timer->AddComponent<GameStartTimerLogger>();

    // The framework object: the order of the components is the order they wake in, and the reverse of
    // the order they are destroyed in.
    GameObject* entry = GameObject::Create(GameScenes::FrameworkObjectName);
    // Keeps the object, and with it GameEntry and the components it works with, through the change
    // to the other scenes.
    engine::DontDestroyOnLoad(entry);
    entry->AddComponent<ResourceLoaderComponent>();
    entry->AddComponent<PrefabPoolManager>();
    entry->AddComponent<ExceptionLogger>();
    // Has to be on this object by the time GameEntry starts, because GameEntry looks for it here
    // with GetComponent and caches what it finds.
    entry->AddComponent<BuiltinDataComponent>().m_BuildInfoTextAsset = BuildInfoText(host);
    entry->AddComponent<GameEntry>();
    // Added last, so it wakes after everything above and is destroyed before it: the other
    // components still exist while this one goes down. It gets the UI root directly, which is a
    // separate object and not a child of the entry.
    entry->AddComponent<FrameworkComponent>(host, uiRoot);
}

// The camera is not kept across scene loads, so each scene that needs one builds its own with its
// own background colour. The scene builders below ignore the returned reference.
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
    // The builder holds its own copy of the host, because it runs when the scene loads, after this
    // call has returned and its parameter is gone. The two builders below need nothing from the
    // host.
    engine::SceneManager::RegisterScene(EntrySceneName, [host](engine::Scene&) { BuildEntryScene(host); });
    engine::SceneManager::RegisterScene(SuccessSceneName, [](engine::Scene&) {
        BuildCamera(engine::Color::FromBytes(120, 182, 226));
    });
    engine::SceneManager::RegisterScene(CandyGameSceneName, [](engine::Scene&) {
        BuildCamera(engine::Color::FromBytes(64, 40, 96));
    });
}

} // namespace Quindle
