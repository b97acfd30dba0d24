// Scene-object helpers shared by the world, the UI and the match-3 screens: clones under a parent with an
// identity pose, destroys and component lookups that take a missing object calmly, sorts by a world axis,
// and the test whether a UI rectangle lies inside an area.
#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine::ui
{
class RectTransform;
}

namespace Quindle::CUtility
{

class Mono
{
public:
    // A copy of the template's object under `parent`, at its origin with no rotation and a scale of one,
    // active; its T, or null for no template.
    template <typename T> static T* Instantiate(const T* t, engine::Transform* parent)
    {
        if (!t) return nullptr;
        engine::GameObject* clone = engine::Instantiate(t->GetGameObject(), parent);
        if (!clone) return nullptr;
        SetIdentity(clone->GetTransform());
        clone->SetActive(true);
        return clone->template GetComponent<T>();
    }
    // Local position zero, no local rotation, local scale one.
    static void SetIdentity(engine::Transform& trans);
    // Destroys the object at the end of the frame; nothing for none.
    static void Destroy(engine::GameObject* go);
    // Destroys the component's object; nothing for none.
    template <typename T> static void Destroy(T* mono) requires std::is_base_of_v<engine::Component, T>
    {
        if (mono) Destroy(&mono->GetGameObject());
    }
    // Destroys every element's object in order, then empties the collection (of pointers or references).
    template <typename C> static void DestoryCollectionMono(C& collect)
    {
        if (collect.empty()) return;
        for (const auto& element : collect)
            Destroy(Pointer(element));
        collect.clear();
    }
    // The object's T, added when it has none; null for no object.
    template <typename T> static T* AddComponent(engine::GameObject* iObject)
    {
        return iObject ? &iObject->GetOrAddComponent<T>() : nullptr;
    }
    template <typename T> static T* GetComponent(engine::GameObject* iObject)
    {
        return iObject ? iObject->GetComponent<T>() : nullptr;
    }
    template <typename T> static T* GetComponentInChildren(engine::GameObject* iObject)
    {
        return iObject ? iObject->GetComponentInChildren<T>() : nullptr;
    }
    // The first T above the object, its own parent first (the object itself is not looked at).
    template <typename T> static T* GetParentFirstComponent(const engine::GameObject* root)
    {
        if (!root) return nullptr;
        for (engine::Transform* t = root->GetTransform().GetParent(); t; t = t->GetParent())
            if (T* found = t->GetGameObject().GetComponent<T>()) return found;
        return nullptr;
    }
    // Sorts by world position on axis 0 (x), 1 (y) or 2 (z); any other axis keeps every pair equal. Equal
    // keys may change places.
    template <typename T> static void SortTransform(std::vector<T*>& collect, int axis, bool ascending)
    {
        std::sort(collect.begin(), collect.end(),
                  [axis, ascending](const T* a, const T* b) {
                      return Before(a->GetTransform().GetPosition(), b->GetTransform().GetPosition(), axis,
                                    ascending);
                  });
    }
    static void SortVector3(std::vector<engine::Vector3>& collect, int axis, bool ascending);
    static bool isApplicationPlaying() { return true; }

private:
    static bool Before(engine::Vector3 a, engine::Vector3 b, int axis, bool ascending);
    template <typename P> static engine::GameObject* Pointer(const P& element)
    {
        if constexpr (std::is_pointer_v<P>)
        {
            if constexpr (std::is_base_of_v<engine::GameObject, std::remove_pointer_t<P>>)
                return element;
            else
                return element ? &element->GetGameObject() : nullptr;
        }
        else
        {
            auto* p = element.Get();
            if constexpr (std::is_base_of_v<engine::GameObject, std::remove_pointer_t<decltype(p)>>)
                return p;
            else
                return p ? &p->GetGameObject() : nullptr;
        }
    }
};

class UGUITools
{
public:
    // Whether the target lies inside the area (in root's space: its left and bottom edges at area.x and
    // area.y, its right and top edges at half its width and height, so an area centred on root's origin),
    // and the shift that would bring it inside.
    static bool UIInScreen(const engine::ui::RectTransform& target, engine::Rect area,
                           const engine::Transform& root, engine::Vector2& offset);
};

} // namespace Quindle::CUtility
