// Template members of GameObject and Component that need both classes complete.
#pragma once

#include "engine/core/Transform.h"

namespace engine
{

template <typename T> T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : m_children)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    if (!includeInactive && !m_activeInHierarchy) return out;
    for (T* t : GetComponents<T>())
        out.push_back(t);
    for (const auto& child : m_children)
        for (T* t : child->GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

template <typename T> T* GameObject::GetComponentInParent() const
{
    for (const Transform* t = m_transform; t; t = t->GetParent())
        if (T* c = t->GetGameObject().GetComponent<T>()) return c;
    return nullptr;
}

template <typename T> T* Component::GetComponent() const
{
    return m_gameObject->GetComponent<T>();
}
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent() const
{
    return m_gameObject->GetComponentInParent<T>();
}

} // namespace engine
