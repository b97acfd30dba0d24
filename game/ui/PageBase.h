// Pages of the page-stack screens: a page binds its child items by name once and fills their texts each time
// it is shown. Dialog is the page kind that lies over the others.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Common
{

// A child of a page found by its name.
struct PageItem
{
    std::string name;
    engine::Ref<engine::Transform> transform;

    engine::GameObject* GameObject() const { return transform ? &transform->GetGameObject() : nullptr; }
    template <typename T> T* Get() const
    {
        engine::GameObject* go = GameObject();
        return go ? go->GetComponent<T>() : nullptr;
    }
};

class PageBase : public engine::Component
{
public:
    // The page's content; the page's own object when not set.
    engine::Ref<engine::Transform> Root;

    virtual std::string GetPageType() const { return "Page"; }
    // The transform of the child of that name anywhere under the root, or null.
    engine::Transform* FindChild(const std::string& name) const;
    PageItem Item(const std::string& name) const { return PageItem{name, FindChild(name)}; }

    // Binds the items the first time, then fills the content and shows the root.
    void Show();
    void Close();
    bool IsShown() const;

protected:
    // Overrides call the base first.
    virtual void InitItems() {}
    virtual void SetContent() {}
    engine::Transform& RootTransform() const;

private:
    bool m_itemsBound = false;
};

class Dialog : public PageBase
{
public:
    std::string GetPageType() const override { return "Dialog"; }
};

} // namespace Common
