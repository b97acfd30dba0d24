// UI object construction helpers.
#include "engine/ui/UIFactory.h"

#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui
{

// Builds UI objects with a RectTransform from the start, which the unchecked cast in RectOf relies
// on; templates and root canvases follow the same rule.
GameObject* CreateUIObject(const std::string& name, Transform* parent)
{
    return GameObject::Create(name, parent, std::make_unique<RectTransform>());
}

void RegisterUITemplate(const std::string& path, std::function<void(GameObject& root)> build)
{
    Templates::Register(path, std::move(build), [] { return std::make_unique<RectTransform>(); });
}

GameObject* CreateRootCanvas(const std::string& name, int sortingOrder)
{
    GameObject* go = CreateUIObject(name);
    go->SetLayer(5);
    go->AddComponent<Canvas>().sortingOrder = sortingOrder;
    go->AddComponent<CanvasScaler>();
    // Created only when no event system is current, so a further root canvas shares the existing
    // one.
    if (!EventSystem::Current()) GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    return go;
}

} // namespace engine::ui
