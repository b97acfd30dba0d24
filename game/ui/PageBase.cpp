// Pages of the page-stack screens.
#include "game/ui/PageBase.h"

#include "engine/core/GameObject.h"

namespace Common
{

namespace
{
engine::Transform* FindBelow(const engine::Transform& t, const std::string& name)
{
    for (int i = 0; i < t.GetChildCount(); ++i)
    {
        engine::Transform* child = t.GetChild(i);
        if (child->GetGameObject().GetName() == name) return child;
        if (engine::Transform* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}
} // namespace

engine::Transform& PageBase::RootTransform() const
{
    if (engine::Transform* root = Root.Get()) return *root;
    return GetTransform();
}

engine::Transform* PageBase::FindChild(const std::string& name) const
{
    return FindBelow(RootTransform(), name);
}

void PageBase::Show()
{
    if (!m_itemsBound)
    {
        m_itemsBound = true;
        InitItems();
    }
    SetContent();
    RootTransform().GetGameObject().SetActive(true);
}

void PageBase::Close()
{
    RootTransform().GetGameObject().SetActive(false);
}

bool PageBase::IsShown() const
{
    return RootTransform().GetGameObject().ActiveSelf();
}

} // namespace Common
