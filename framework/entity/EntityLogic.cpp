// Default show, hide and attach steps of entity logic.
#include "framework/entity/EntityLogic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace framework
{

// Showing and hiding switch the object's active state, while attaching and detaching move its
// transform. An override that doesn't call the base version has to do that step itself.
void EntityLogic::OnShow(const UserData&)
{
    GetGameObject().SetActive(true);
}

void EntityLogic::OnHide(bool, const UserData&)
{
    GetGameObject().SetActive(false);
}

void EntityLogic::OnAttachTo(EntityLogic&, engine::Transform& parentTransform, const UserData&)
{
    GetTransform().SetParent(&parentTransform);
}

// m_groupRoot is filled in by EntityManager::Show.
void EntityLogic::OnDetachFrom(EntityLogic&, const UserData&)
{
    GetTransform().SetParent(m_groupRoot.Get());
}

} // namespace framework
