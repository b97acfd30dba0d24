// The root of the world's screens, handed each level's world as it wakes.
#include "game/world/kernel/WorldScreens.h"

#include "engine/core/GameObject.h"

namespace Quindle
{

void ShowScreensOver(engine::GameObject& root, World& world)
{
    WorldScreens* screens = root.GetComponent<WorldScreens>();
    if (!screens) screens = &root.AddComponent<WorldScreens>();
    screens->EnterWorld(world);
}

World* WorldOverScreens(const engine::GameObject& root)
{
    if (WorldScreens::Alive() == 0) return nullptr;
    const WorldScreens* screens = root.GetComponent<WorldScreens>();
    return screens ? screens->world() : nullptr;
}

WorldScreens* ScreensOf(const engine::Component& part)
{
    return part.GetGameObject().GetComponentInParent<WorldScreens>();
}

} // namespace Quindle
