// Pages of the page-stack screens: building one from its template, showing and parking it, its lookups and
// its periodic update.
#include "game/ui/PageBase.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ObjectExtensions.h"
#include "game/core/TypeName.h"

namespace Common
{

namespace
{
// The object of that name anywhere in the loaded scenes.
engine::Transform* SceneObject(const std::string& name)
{
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return nullptr;
    for (engine::Scene* scene : engine->Scenes().AllScenes())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (engine::GameObject* found = Quindle::ObjectExtensions::FindChildByName(root, name))
                return &found->GetTransform();
    return nullptr;
}

// Depth first: a direct child of that name under a node, before the search goes down its children.
engine::Transform* FindBelow(const engine::Transform& node, const std::string& name)
{
    for (int i = 0; i < node.GetChildCount(); ++i)
        if (node.GetChild(i)->GetGameObject().GetName() == name) return node.GetChild(i);
    for (int i = 0; i < node.GetChildCount(); ++i)
        if (engine::Transform* found = FindBelow(*node.GetChild(i), name)) return found;
    return nullptr;
}
} // namespace

std::string PageKey(const std::type_info& type)
{
    return Quindle::FullTypeName(type);
}

void PageBase::SetName(const std::string& name)
{
    Name = name;
    const auto tmpl = engine::Templates::Find("UI/" + Name);
    if (!tmpl) return; // no template: the page stays without a root
    engine::GameObject* root = engine::Instantiate(tmpl, &GetTransform());
    if (!root) return;
    Root = root;
    parent = SceneObject(GetPageType() == "Dialog" ? "WithDrawCanvas" : "ViewCanvas");
    InitItems();
    root->SetActive(false);
}

void PageBase::Show()
{
    engine::GameObject* root = Root.Get();
    if (!root) return;
    root->SetActive(true);
    // Moved under its canvas as the last child, so it draws over its siblings.
    engine::Transform& under = parent ? *parent.Get() : GetTransform();
    root->GetTransform().SetParent(&under, false);
    root->GetTransform().SetSiblingIndex(under.GetChildCount());
    root->GetTransform().SetLocalScale({1, 1, 1});
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&root->GetTransform()))
    {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    SetContent();
}

void PageBase::Close()
{
    engine::GameObject* root = Root.Get();
    if (!root) return;
    root->SetActive(false);
    root->GetTransform().SetParent(&GetTransform(), false);
}

bool PageBase::IsShowing() const
{
    const engine::GameObject* root = Root.Get();
    return root && root->ActiveInHierarchy();
}

void PageBase::RefreshData()
{
    // A copy: a handler may bind further logic while the page refreshes.
    const auto handlers = OnRefreshData;
    for (const auto& handler : handlers)
        if (handler) handler();
}

engine::Transform* PageBase::Find(const std::string& path) const
{
    engine::Transform* t = Root ? Root->GetTransform().Find(path) : nullptr;
    if (!t) engine::Log::Error("ui item is null");
    return t;
}

engine::Transform* PageBase::FindChild(const std::string& name) const
{
    engine::GameObject* root = Root.Get();
    engine::Transform* found = nullptr;
    if (root)
        found = root->GetName() == name + "(Clone)" ? &root->GetTransform()
                                                    : FindBelow(root->GetTransform(), name);
    if (!found) engine::Log::Error("ui item is null");
    return found;
}

void PageBase::LateUpdate()
{
    SecondTimer += engine::Time::DeltaTime();
    if (SecondTimer < SecondUpdataTime) return;
    SecondTimer = 0;
    SecondUpdate();
    if (IsShowing()) SecondUpdateByShowing();
}

} // namespace Common
