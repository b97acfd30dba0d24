// Shorthands for building UI hierarchies in code (form templates, tests).
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui
{

// A new object with a rect transform under `parent` (or at the root of the active scene).
GameObject* CreateUIObject(const std::string& name, Transform* parent = nullptr);
inline RectTransform& RectOf(GameObject& go)
{
    return static_cast<RectTransform&>(go.GetTransform());
}
inline RectTransform& RectOf(GameObject* go)
{
    return RectOf(*go);
}
// Registers a template whose root has a rect transform, as every UI template needs.
void RegisterUITemplate(const std::string& path, std::function<void(GameObject& root)> build);
// A root canvas covering the screen, scaled from the 1080x1920 reference, with its event system.
GameObject* CreateRootCanvas(const std::string& name, int sortingOrder = 0);

} // namespace engine::ui
