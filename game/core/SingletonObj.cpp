// Finding a live object by name across the loaded scenes, for the scene-placed singletons.
#include "game/core/SingletonObj.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace Common
{

namespace
{
// Searches the loaded scenes depth first, a parent before its children, and returns the first
// active object whose name matches exactly.
engine::GameObject* FindIn(engine::GameObject& go, const std::string& name)
{
    // An inactive or dying object ends the search of its whole branch, so its children are not
    // visited either.
    if (!go.ActiveInHierarchy() || go.IsDestroying()) return nullptr;
    if (go.GetName() == name) return &go;
    engine::Transform& t = go.GetTransform();
    for (int i = 0; i < t.GetChildCount(); ++i)
        if (engine::GameObject* found = FindIn(t.GetChild(i)->GetGameObject(), name)) return found;
    return nullptr;
}
} // namespace

engine::GameObject* FindActiveObject(const std::string& name)
{
    engine::Engine* e = engine::Engine::Current();
    // With no current engine there are no scenes to search.
    if (!e) return nullptr;
    for (engine::Scene* scene : e->Scenes().AllScenes())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (engine::GameObject* found = FindIn(*root, name)) return found;
    return nullptr;
}

} // namespace Common
