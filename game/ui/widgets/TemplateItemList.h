// A changing number of UI items of one kind under one parent, all copies of one template: items no longer
// needed are hidden, never destroyed, and the next refresh that needs them shows them again. The template
// must be the root of an object template (engine::Instantiate clones it by building the template again).
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace Quindle
{

template <typename T> class TemplateItemList
{
public:
    // Binds the list to its template and parent and adopts the parent's children that carry T, in child
    // order, inactive ones and the template itself included. Each call starts the list again.
    void Init(T& templateItem, engine::Transform& parent, bool hideTemplate)
    {
        m_template = &templateItem;
        m_parent = &parent;
        if (hideTemplate) templateItem.GetGameObject().SetActive(false);
        m_items.clear();
        m_bound = true;
        for (int i = 0; i < parent.GetChildCount(); ++i)
            if (T* item = parent.GetChild(i)->GetGameObject().template GetComponent<T>())
                m_items.emplace_back(item);
    }

    // Exactly the first `count` items shown, the missing ones made from the template.
    void SetCount(int count)
    {
        if (!m_bound) return;
        for (int i = 0; i < count; ++i)
        {
            T* item = GetItem(i);
            if (!item)
            {
                item = CreateItem();
                if (!item) return; // the template is gone; what exists stays as it is
                m_items.emplace_back(item);
            }
            item->GetGameObject().SetActive(true);
        }
        for (int i = count; i < static_cast<int>(m_items.size()); ++i)
            if (T* item = m_items[i].Get()) item->GetGameObject().SetActive(false);
        m_count = count;
    }

    // The item at `index`, shown or hidden; null before Init or past the end.
    T* GetItem(int index) const
    {
        if (!m_bound || index < 0 || index >= static_cast<int>(m_items.size())) return nullptr;
        return m_items[index].Get();
    }

    int IndexOf(const T* slot) const
    {
        for (int i = 0; i < static_cast<int>(m_items.size()); ++i)
            if (m_items[i].Get() == slot) return i;
        return -1;
    }

    // How many items the last SetCount showed.
    int Count() const { return m_count; }
    int Size() const { return static_cast<int>(m_items.size()); }

private:
    T* CreateItem()
    {
        T* tmpl = m_template.Get();
        engine::Transform* parent = m_parent.Get();
        if (!tmpl || !parent) return nullptr;
        engine::GameObject* copy = engine::Instantiate(tmpl->GetGameObject(), parent);
        if (!copy) return nullptr; // made as the parent's last child
        return copy->template GetComponent<T>();
    }

    engine::Ref<T> m_template;
    engine::Ref<engine::Transform> m_parent;
    std::vector<engine::Ref<T>> m_items;
    bool m_bound = false;
    int m_count = 0;
};

} // namespace Quindle
